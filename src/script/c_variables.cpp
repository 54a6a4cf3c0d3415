// The variable store of the interpreter: stacks of variables, the lookup rule (the given stack
// from its start, then the globals; the first variable of a name wins), arrays, and the
// operations by name with their messages.
#include "c_interpreter.h"

#include "c_kinds.h"
#include "c_runtime_error.h"
#include "platform/Codec.h"
#include "platform/MessageService.h"

#include <algorithm>

namespace {

constexpr qsizetype kDeclaredArraySize = 100;
constexpr qsizetype kStringArrayExtra = 10;
constexpr int kDumpedStringElements = 10;

void showVariableMessage(const QString &caption, const QString &text)
{
    showMessage({caption, text, MessageIcon::None, MessageButtons::Ok});
}

// Element k of an array lives in slot k; -1 is the same slot as element 0.
qsizetype slotOf(qint32 subscript)
{
    return subscript < 0 ? 0 : subscript;
}

} // namespace

TCVariable *TCInterpreterEx::findGlobal(int symbol)
{
    if (symbol < 0 || static_cast<size_t>(symbol) >= m_globalFirst.size())
        return nullptr;
    return m_globalFirst[static_cast<size_t>(symbol)];
}

TCVariable *TCInterpreterEx::find(TCVarStack &stack, int symbol)
{
    if (symbol < 0)
        return nullptr;
    if (stack.store != &m_globals) {
        for (size_t i = stack.base; i < stack.base + stack.count; ++i) {
            TCVariable &variable = (*stack.store)[i];
            if (variable.Symbol == symbol)
                return &variable;
        }
    }
    return findGlobal(symbol);
}

// The lookup by name of the host's operations: a call's own few variables are compared by name,
// which costs less than hashing it (names are short: length and bytes compared here, without a
// call); the globals are found through the symbol table.
quint64 TCInterpreterEx::nameKey(const QByteArray &name)
{
    // Built in a register: bytes copied to memory and read back as one number stall the load.
    quint64 key = 0;
    const char *bytes = name.constData();
    const qsizetype size = std::min<qsizetype>(name.size(), sizeof key);
    for (qsizetype k = 0; k < size; ++k)
        key |= quint64(static_cast<unsigned char>(bytes[k])) << (8 * k);
    return key;
}

TCVariable *TCInterpreterEx::findNamed(TCVarStack &stack, const QByteArray &name)
{
    const TCFunction *function = stack.function;
    if (function && !function->Definition && name.size() <= qsizetype(sizeof(quint64)) && stack.store != &m_globals) {
        // A host function's stack holds just its parameters, each the first of its name in its
        // slot: a parameter's name finds its variable there, or, before it is bound, the global.
        const quint64 key = nameKey(name);
        for (size_t i = 0; i < function->paramKeys.size(); ++i) {
            if (function->paramKeys[i] != key)
                continue;
            const int symbol = function->paramSymbols[i];
            if (nameOf(symbol).size() != name.size())
                continue;
            if (TCVariable *variable = stack.frameSlots[function->paramSlots[i]])
                return variable;
            break;
        }
    }
    if (stack.store != &m_globals) {
        const qsizetype size = name.size();
        const char *bytes = name.constData();
        for (size_t i = stack.base; i < stack.base + stack.count; ++i) {
            TCVariable &variable = (*stack.store)[i];
            const QByteArray &own = nameOf(variable.Symbol);
            if (own.size() != size)
                continue;
            const char *ownBytes = own.constData();
            qsizetype k = 0;
            while (k < size && ownBytes[k] == bytes[k])
                ++k;
            if (k == size)
                return &variable;
        }
    }
    return findGlobal(findSymbol(name));
}

TCVariable &TCInterpreterEx::appendVariable(TCVarStack &stack, int symbol, int slot)
{
    TCVariableStore &store = *stack.store;
    const size_t index = stack.base + stack.count;
    TCVariable &variable = store.extend(index);
    if (&store == &m_variables)
        m_variablesTop = index + 1;
    ++stack.count;
    resetVariable(variable, symbol);

    // Remember where the name is first found, for the slots and the globals.
    if (&store == &m_globals) {
        TCVariable *&first = m_globalFirst[static_cast<size_t>(symbol)];
        if (!first)
            first = &variable;
        return variable;
    }
    if (!stack.function)
        return variable;
    if (slot < 0) {
        const std::vector<int> &symbols = stack.function->slotSymbols;
        for (size_t s = 0; s < symbols.size() && slot < 0; ++s) {
            if (symbols[s] == symbol)
                slot = static_cast<int>(s);
        }
    }
    if (slot >= 0) {
        TCVariable *&first = stack.frameSlots[slot];
        if (!first)
            first = &variable;
    }
    return variable;
}

// A name declared again in the same stack gets a variable that lookups never reach; it keeps
// its initial value, so it needs no storage of its own.
void TCInterpreterEx::declareName(TCVarStack &stack, const TCCode *identifier, int type, bool isArray, const TCNode *at)
{
    const int symbol = identifier->Symbol;
    const bool ownSlot = identifier->Access == TCAccess::Slot && stack.function;
    if (ownSlot && !isArray && stack.store == &m_variables) {
        // the common case, a scalar local: its slot tells whether the name is there already
        const size_t slot = static_cast<size_t>(identifier->Slot);
        if (!stack.frameSlots[slot]) {
            newSlotVariable(stack, symbol, slot).VarType = type;
            return;
        }
    }
    bool alreadyThere = false;
    if (stack.store == &m_globals) {
        alreadyThere = findGlobal(symbol) != nullptr;
    } else if (ownSlot) {
        alreadyThere = stack.frameSlots[identifier->Slot] != nullptr;
    } else {
        for (size_t i = stack.base; i < stack.base + stack.count && !alreadyThere; ++i)
            alreadyThere = (*stack.store)[i].Symbol == symbol;
    }
    if (isArray && !alreadyThere) {
        // Counted before the variable exists, so a refused declaration leaves nothing behind.
        auto elements = std::make_unique<TCArrayStorage>();
        chargeElements(*elements, storageBytes(type, kDeclaredArraySize), at);
        elements->resize(type, kDeclaredArraySize);
        TCVariable &variable = appendVariable(stack, symbol, ownSlot ? identifier->Slot : -1);
        variable.VarType = type;
        variable.IsArray = true;
        variable.Count = static_cast<int>(kDeclaredArraySize);
        variable.Elements = std::move(elements);
        return;
    }
    TCVariable &variable = appendVariable(stack, symbol, ownSlot ? identifier->Slot : -1);
    variable.VarType = type;
    variable.IsArray = isArray;
    variable.Unreachable = alreadyThere;
    if (isArray)
        variable.Count = static_cast<int>(kDeclaredArraySize);
}

// A declaration: its type, then the names it declares, in order.
void TCInterpreterEx::declare(TCVarStack &stack, const TCCode *declaration)
{
    const TCCode *type = declaration->First;
    if (!type)
        return;
    const bool isArray = type->First && type->First->Kind == TCKind::ArrayType;
    for (const TCCode *name = type->Next; name; name = name->Next) {
        if (name->Kind == TCKind::Identifier)
            declareName(stack, name, type->Kind, isArray, declaration->Source);
    }
}

// A declaration node of the host's runs in the stack by name.
void TCInterpreterEx::Declare(TCVarStack &stack, const TCNode *declaration)
{
    TCCodeArena arena;
    declare(stack, compile(declaration, nullptr, {}, arena));
}

void TCInterpreterEx::AddVariable(TCVarStack &stack, const QByteArray &name, const TCValue &value)
{
    assignValue(appendVariable(stack, symbolOf(name)), TCValue(value), nullptr);
}

// A variable takes over a whole value (a parameter, a host's variable): its type included.
void TCInterpreterEx::assignValue(TCVariable &variable, TCValue &&value, const TCNode *at)
{
    if (variable.Elements)
        releaseElements(variable);
    std::unique_ptr<TCArrayStorage> elements;
    if (value.IsArray) {
        elements = value.Elements ? std::make_unique<TCArrayStorage>(*value.Elements) : std::make_unique<TCArrayStorage>();
        elements->charged = 0;
        qint64 bytes = storageBytes(value.VarType, elements->size(value.VarType));
        for (const QByteArray &text : elements->strings)
            bytes += text.size();
        chargeElements(*elements, bytes, at);
    }
    variable.VarType = value.VarType;
    variable.IsArray = value.IsArray;
    variable.Count = value.Count;
    variable.Int = value.Int;
    if (value.VarType == TCType::String || !variable.Str.isNull())
        variable.Str = std::move(value.Str);
    variable.Elements = std::move(elements);
}

// A copy of the variable, or of one element when it is an array and a subscript is given.
// Elements beyond the storage read as their type's initial value.
TCValue TCInterpreterEx::valueOf(const TCVariable &variable, qint32 subscript) const
{
    TCValue value;
    value.VarType = variable.VarType;
    if (!variable.IsArray) {
        value.Int = variable.Int;
        if (variable.VarType == TCType::String)
            value.Str = variable.Str;
        return value;
    }
    const TCArrayStorage *elements = variable.Elements.get();
    const int type = variable.VarType;
    auto number = [&](qsizetype k) {
        return elements && k < static_cast<qsizetype>(elements->numbers.size()) ? elements->numbers[static_cast<size_t>(k)] : 0;
    };
    auto text = [&](qsizetype k) {
        return elements && k < static_cast<qsizetype>(elements->strings.size()) ? elements->strings[static_cast<size_t>(k)] : QByteArray();
    };
    if (subscript >= 0) {
        value.Int = type == TCType::String ? 0 : number(subscript);
        value.Str = type == TCType::String ? text(subscript) : QByteArray();
        return value;
    }
    value.IsArray = true;
    value.Count = variable.Count;
    auto copy = std::make_shared<TCArrayStorage>();
    const qsizetype size = static_cast<qsizetype>(std::max(variable.Count, 0)) + 1;
    copy->resize(type, size);
    for (qsizetype k = 0; k < size; ++k) {
        if (type == TCType::String)
            copy->strings[static_cast<size_t>(k)] = text(k);
        else
            copy->numbers[static_cast<size_t>(k)] = number(k);
    }
    value.Int = type == TCType::String ? 0 : copy->numbers[0];
    value.Str = type == TCType::String ? copy->strings[0] : QByteArray();
    value.Elements = std::move(copy);
    return value;
}

// Stores a scalar value, converted to the variable's type, into the variable or (for an array)
// into the element; writing beyond the storage makes it grow. A scalar ignores the subscript.
void TCInterpreterEx::store(TCVariable &variable, qint32 subscript, const TCValue &value, const TCNode *at)
{
    const int type = variable.VarType;
    if (!variable.IsArray) {
        if (type == TCType::String && value.VarType == TCType::String && value.Str.size() <= kMaxStringLength)
            variable.Str = value.Str;
        else if (type == TCType::String)
            variable.Str = cutString(stringFrom(value.VarType, value.Int, value.Str));
        else if (type == TCType::Bool)
            variable.Int = boolFrom(value.VarType, value.Int, value.Str) ? 1 : 0;
        else
            variable.Int = intFrom(value.VarType, value.Int, value.Str);
        return;
    }
    if (subscript < -1 || subscript >= kMaxElements)
        return;
    const qsizetype k = slotOf(subscript);
    if (!variable.Elements)
        variable.Elements = std::make_unique<TCArrayStorage>();
    TCArrayStorage &elements = *variable.Elements;
    if (k >= elements.size(type)) {
        chargeElements(elements, storageBytes(type, k + 1) - storageBytes(type, elements.size(type)), at);
        elements.resize(type, k + 1);
    }
    if (type == TCType::String) {
        QByteArray text = cutString(stringFrom(value.VarType, value.Int, value.Str));
        QByteArray &element = elements.strings[static_cast<size_t>(k)];
        chargeElements(elements, text.size() - element.size(), at);
        element = std::move(text);
    } else if (type == TCType::Bool)
        elements.numbers[static_cast<size_t>(k)] = boolFrom(value.VarType, value.Int, value.Str) ? 1 : 0;
    else
        elements.numbers[static_cast<size_t>(k)] = intFrom(value.VarType, value.Int, value.Str);
}

// The count changes; a string array gets count + 10 empty elements, an int or bool array keeps
// its elements and grows when it has fewer than count + 1 slots. A scalar only keeps the count.
void TCInterpreterEx::resizeArray(TCVariable &variable, qint32 count, const TCNode *at)
{
    count = std::max(count, 0);
    if (!variable.IsArray) {
        variable.Count = count;
        return;
    }
    if (variable.VarType == TCType::String) {
        if (variable.Elements)
            releaseElements(variable);
        auto elements = std::make_unique<TCArrayStorage>();
        chargeElements(*elements, storageBytes(TCType::String, count + kStringArrayExtra), at);
        elements->resize(TCType::String, count + kStringArrayExtra);
        variable.Elements = std::move(elements);
        variable.Count = count;
        return;
    }
    if (!variable.Elements)
        variable.Elements = std::make_unique<TCArrayStorage>();
    TCArrayStorage &elements = *variable.Elements;
    const qsizetype size = elements.size(variable.VarType);
    if (size < count + 1) {
        chargeElements(elements, storageBytes(variable.VarType, count + 1) - storageBytes(variable.VarType, size), at);
        elements.resize(variable.VarType, count + 1);
    }
    variable.Count = count;
}

qint64 TCInterpreterEx::storageBytes(int type, qsizetype size) const
{
    return static_cast<qint64>(size) * (type == TCType::String ? qint64(sizeof(QByteArray)) : qint64(sizeof(qint32)));
}

// Counts storage an array is about to take (its slots, and the bytes of the strings stored in
// them); past the budget the run ends instead, where `at`
// is (or the running host call).
void TCInterpreterEx::chargeElements(TCArrayStorage &elements, qint64 bytes, const TCNode *at)
{
    if (bytes > 0 && m_memoryInUse + bytes > m_memoryBudget) {
        const TCNode *where = at ? at : m_hostCall;
        raiseRuntimeError(TCRuntimeText::memoryBudget(m_memoryBudget >> 20), where ? where->Line : 0,
                          where ? where->Column : 0);
    }
    m_memoryInUse += bytes;
    elements.charged += bytes;
}

// Gives back what an array holds (the slots and the text of its strings).
void TCInterpreterEx::releaseElements(TCVariable &variable)
{
    m_memoryInUse -= variable.Elements->charged;
    variable.Elements.reset();
}

TCValue TCInterpreterEx::CopyVariable(TCVarStack &stack, const QByteArray &name, qint32 subscript)
{
    TCVariable *variable = findNamed(stack, name);
    if (!variable) {
        showVariableMessage(QString(), QStringLiteral("Konnte Var ") + decodeWindows1252(name) + QStringLiteral(" nicht kopieren!"));
        return {};
    }
    return valueOf(*variable, subscript);
}

namespace {

QString notFoundText(const QByteArray &name)
{
    return QStringLiteral("FEHLER: Konnte variable ") + decodeWindows1252(name) + QStringLiteral(" nicht finden!");
}

QString notSetText(const QByteArray &name)
{
    return QStringLiteral("Konnte Var ") + decodeWindows1252(name) + QStringLiteral(" nicht setzen!");
}

} // namespace

qint32 TCInterpreterEx::GetVarInt(TCVarStack &stack, const QByteArray &name, qint32 subscript)
{
    TCVariable *variable = findNamed(stack, name);
    if (!variable) {
        showVariableMessage(QString(), notFoundText(name));
        return 0;
    }
    if (!variable->IsArray)
        return variable->VarType == TCType::Int ? variable->Int : intFrom(variable->VarType, variable->Int, variable->Str);
    const TCValue value = valueOf(*variable, subscript < -1 ? -1 : subscript);
    return intFrom(value.VarType, value.Int, value.Str);
}

bool TCInterpreterEx::GetVarBool(TCVarStack &stack, const QByteArray &name, qint32 subscript)
{
    TCVariable *variable = findNamed(stack, name);
    if (!variable) {
        showVariableMessage(QString(), notFoundText(name));
        return false;
    }
    if (!variable->IsArray)
        return boolFrom(variable->VarType, variable->Int, variable->Str);
    const TCValue value = valueOf(*variable, subscript < -1 ? -1 : subscript);
    return boolFrom(value.VarType, value.Int, value.Str);
}

QByteArray TCInterpreterEx::GetVarString(TCVarStack &stack, const QByteArray &name, qint32 subscript)
{
    TCVariable *variable = findNamed(stack, name);
    if (!variable) {
        showVariableMessage(QString(), notFoundText(name));
        return QByteArray();
    }
    if (!variable->IsArray)
        return variable->VarType == TCType::String ? variable->Str : stringFrom(variable->VarType, variable->Int, variable->Str);
    const TCValue value = valueOf(*variable, subscript < -1 ? -1 : subscript);
    return stringFrom(value.VarType, value.Int, value.Str);
}

TCVarText TCInterpreterEx::GetVarText(TCVarStack &stack, const QByteArray &name, qint32 subscript)
{
    TCVariable *variable = findNamed(stack, name);
    if (variable && !variable->IsArray && variable->VarType == TCType::String)
        return TCVarText(&variable->Str);
    return TCVarText(GetVarString(stack, name, subscript));
}

void TCInterpreterEx::SetVarInt(TCVarStack &stack, const QByteArray &name, qint32 subscript, qint32 value)
{
    if (TCVariable *variable = findNamed(stack, name))
        store(*variable, subscript, NewIntData(value), nullptr);
    else
        showVariableMessage(QString(), notSetText(name));
}

void TCInterpreterEx::SetVarBool(TCVarStack &stack, const QByteArray &name, qint32 subscript, bool value)
{
    if (TCVariable *variable = findNamed(stack, name))
        store(*variable, subscript, NewBoolData(value), nullptr);
    else
        showVariableMessage(QString(), notSetText(name));
}

void TCInterpreterEx::SetVarString(TCVarStack &stack, const QByteArray &name, qint32 subscript, const QByteArray &value)
{
    if (TCVariable *variable = findNamed(stack, name))
        store(*variable, subscript, NewStringData(value), nullptr);
    else
        showVariableMessage(QString(), notSetText(name));
}

int TCInterpreterEx::GetArraySize(TCVarStack &stack, const QByteArray &name)
{
    if (TCVariable *variable = findNamed(stack, name))
        return variable->Count;
    showVariableMessage(QStringLiteral("getarraysize"),
                        QStringLiteral("variable ") + decodeWindows1252(name) + QStringLiteral(" nicht gefunden"));
    return 0;
}

void TCInterpreterEx::SetArraySize(TCVarStack &stack, const QByteArray &name, qint32 count)
{
    if (count >= kMaxElements) {
        raiseRuntimeError(TCRuntimeText::arraySizeOutOfRange(count), m_hostCall ? m_hostCall->Line : 0,
                          m_hostCall ? m_hostCall->Column : 0);
    }
    if (TCVariable *variable = findNamed(stack, name)) {
        resizeArray(*variable, count, nullptr);
        return;
    }
    showVariableMessage(QStringLiteral("setarraysize"),
                        QStringLiteral("Variable ") + decodeWindows1252(name) + QStringLiteral(" nicht gefunden!"));
    DumpStack(stack);
    DumpStack(m_globalStack);
}

QByteArray TCInterpreterEx::DumpText(TCVarStack &stack)
{
    QByteArray text = "varStack-Dump\r\r";
    for (size_t i = stack.base; i < stack.base + stack.count; ++i) {
        const TCVariable &variable = (*stack.store)[i];
        text += nameOf(variable.Symbol) + " (Wert: ";
        if (variable.VarType == TCType::String && variable.IsArray) {
            for (int k = 1; k <= kDumpedStringElements; ++k)
                text += valueOf(variable, k).Str + '\r';
        } else if (variable.VarType == TCType::String) {
            text += variable.Str;
        } else if (variable.VarType == TCType::Int) {
            text += QByteArray::number(valueOf(variable, 0).Int);
        }
        text += ")\r";
    }
    return text;
}

void TCInterpreterEx::DumpStack(TCVarStack &stack)
{
    showVariableMessage(QStringLiteral("Dump"), decodeWindows1252(DumpText(stack)));
}
