// The installer's constants and host functions, in the order they are defined and registered.
// Scripts pass arguments by position; the host reads them by these parameter names.
#include "ScriptHostTable.h"

namespace {

// These helpers build one parameter each with its type, which keeps each table entry on one line.
TCParam s(const char *name) { return {name, TCType::String}; }
TCParam i(const char *name) { return {name, TCType::Int}; }
TCParam b(const char *name) { return {name, TCType::Bool}; }

// The return types as int constants, used in the first field after each function name.
constexpr int kVoid = TCType::Void;
constexpr int kInt = TCType::Int;
constexpr int kBool = TCType::Bool;
constexpr int kString = TCType::String;

} // namespace

const std::vector<ScriptHostConstant> &scriptHostConstants()
{
    // These are names the scripts can use as numbers. setAlign casts the al values to DockSide
    // once isDockSide accepts them.
    static const std::vector<ScriptHostConstant> constants = {
        {"alTop", 1}, {"alRight", 2}, {"alBottom", 5}, {"alLeft", 3}, {"alAll", 4},
        {"vk_lwin", 91}, {"vk_lmenu", 164}, {"vk_up", 38}, {"vk_f4", 115}, {"vk_down", 40},
        {"vk_return", 13}, {"vk_tab", 9},
    };
    // The list is a function-local static, built on the first call and shared by every call after
    // it.
    return constants;
}

const std::vector<ScriptHostFunctionSpec> &scriptHostFunctions()
{
    // Each entry gives the name, the return type and the parameters in call order. Scripts pass
    // arguments by position, and the handlers read them by these names, for example "name" and
    // "caption" for setCaption. So renaming a parameter here breaks the handler that reads it.
    // getStartmenuItems is declared as String, and its handler returns a string array.
    static const std::vector<ScriptHostFunctionSpec> functions = {
        {"messageBox", kVoid, {s("s1")}},
        {"print", kVoid, {s("textfield"), s("s1")}},
        {"chr", kString, {i("i1")}},
        {"inttostr", kString, {i("i1")}},
        {"setChecked", kVoid, {s("name"), b("checked")}},
        {"setListBoxArray", kVoid, {s("name"), s("array")}},
        {"setPanelBorders", kVoid, {s("name"), b("pb")}},
        {"setFontStyle", kVoid, {s("name"), s("style")}},
        {"setDoubleClickHandler", kVoid, {s("name"), s("dch")}},
        {"setClickHandler", kVoid, {s("name"), s("ch")}},
        {"setProgress", kVoid, {s("name"), i("progress")}},
        {"setEnabled", kVoid, {s("name"), b("enabled")}},
        {"gettickcount", kInt, {}},
        {"getTokenNumber", kInt, {s("s1")}},
        {"getStringFromXML", kString, {s("s1")}},
        {"getFileSizeFromXML", kInt, {s("s1")}},
        {"showModal", kVoid, {s("name")}},
        {"showUnmodal", kVoid, {s("name")}},
        {"closeForm", kVoid, {s("name")}},
        {"centerForm", kVoid, {s("name")}},
        {"freeObject", kVoid, {s("name")}},
        {"isChecked", kBool, {s("name")}},
        {"getStartmenuItems", kString, {}},
        {"MD5", kString, {s("text")}},
        {"getCaption", kString, {s("name")}},
        {"createForm", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("c")}},
        {"createProgressBar", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("p")}},
        {"createListBox", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("p")}},
        {"createButton", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("c"), s("e")}},
        {"createHyperLink", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("c"), s("url")}},
        {"createCheckbox", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("c"), s("e")}},
        {"createRadiobutton", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("c"), s("e")}},
        {"createPanel", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("c")}},
        {"createImage", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("e")}},
        {"getListBoxCurrentItem", kString, {s("name")}},
        {"getProgramFilesDir", kString, {}},
        {"getStartmenuDir", kString, {}},
        {"getDesktopDir", kString, {}},
        {"askYesNo", kBool, {s("text")}},
        {"createTextfield", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent")}},
        {"createTextedit", kVoid, {s("name"), b("passwd"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("e")}},
        {"createLabel", kVoid, {s("name"), i("x"), i("y"), i("b"), i("h"), s("parent"), s("c")}},
        {"setAlign", kVoid, {s("name"), i("align")}},
        {"setWordWrap", kVoid, {s("name"), b("ww")}},
        {"repaint", kVoid, {s("name")}},
        {"directoryExists", kBool, {s("dir")}},
        {"extractFileDrive", kString, {s("name")}},
        {"showFolderDialog", kString, {}},
        {"setColor", kVoid, {s("name"), i("color")}},
        {"setArraySize", kVoid, {s("name"), i("arraysize")}},
        {"writeRegistryString", kVoid, {s("s1"), s("s2")}},
        {"installFile", kVoid, {s("s1"), s("s2")}},
        {"replace", kString, {s("s1"), s("s2"), s("s3")}},
        {"setImage", kVoid, {s("name"), s("file")}},
        {"setPictureFromXML", kVoid, {s("name"), s("imagename")}},
        {"createLink", kVoid, {s("s1"), s("s2")}},
        {"setCaption", kVoid, {s("name"), s("caption")}},
        {"addToUninstallData", kVoid, {s("s1"), s("s2")}},
        {"rgb", kInt, {i("r"), i("g"), i("b")}},
        {"shellExecute", kVoid, {s("file"), s("parameters"), s("directory")}},
        {"sleep", kVoid, {i("wait")}},
        {"saveUninstallData", kVoid, {s("s1")}},
        {"random", kInt, {i("i1")}},
    };
    // Registration follows this order, as the opening comment of this file says.
    return functions;
}
