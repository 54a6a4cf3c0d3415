// The script functions that make and drive windows and controls.
#include "ScriptHostControls.h"

#include "ScriptControlsHost.h"
#include "ScriptHost.h"

#include <memory>

void installControlScriptFunctions(ScriptHost &host, const TXML &package, ObjectTable &objects,
                                   TKVOrdnerDialog &folderDialog)
{
    auto controls = std::make_shared<ControlsHost>(host.interpreter(), package, objects, folderDialog);
    installCreationFunctions(host, *controls);
    installObjectFunctions(host, *controls);
    installFormFunctions(host, *controls);
    // Every host call may have run events (a modal form, a message box, setCaption on an edit);
    // an error one of them left behind ends the call. The hook also keeps the shared state alive
    // for as long as the host's handlers that refer to it.
    host.addAfterCall([controls] { controls->raisePendingError(); });
}
