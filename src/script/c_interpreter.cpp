// The interpreter's host side: preparing globals and the function table, registering host
// functions, the pre-check, and calls of script and host functions with a stack per call.
#include "c_interpreter.h"

#include "c_kinds.h"
#include "c_runtime_error.h"
#include "platform/Codec.h"
#include "platform/MessageService.h"

#include <pthread.h>

namespace {

// How close to the end of the thread's stack a call or an operator may come before the run is
// ended with a runtime error instead of overflowing the stack.
constexpr size_t kStackReserve = 512 * 1024;

quintptr stackLimitOfThisThread()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void *low = nullptr;
    size_t size = 0;
    const bool ok = pthread_attr_getstack(&attributes, &low, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!ok || size <= kStackReserve)
        return 0;
    return reinterpret_cast<quintptr>(low) + kStackReserve;
}

void showVariableMessage(const QString &caption, const QString &text)
{
    showMessage({caption, text, MessageIcon::None, MessageButtons::Ok});
}

} // namespace

// Pushes a call's stack on construction and removes it (with every local) on destruction, also
// when a runtime error passes through.
class TCInterpreterEx::CallFrame {
public:
    CallFrame(TCInterpreterEx &interpreter, const TCFunction *function) : m_interpreter(interpreter)
    {
        m_interpreter.pushStack(m_stack, function);
        ++m_interpreter.m_depth;
    }
    ~CallFrame()
    {
        --m_interpreter.m_depth;
        m_interpreter.popStack(m_stack);
    }
    TCVarStack &stack() { return m_stack; }

private:
    TCInterpreterEx &m_interpreter;
    TCVarStack m_stack;
};

TCInterpreterEx::TCInterpreterEx()
{
    m_globalStack.store = &m_globals;
}

TCInterpreterEx::~TCInterpreterEx() = default;

int TCInterpreterEx::symbolOf(const QByteArray &name)
{
    const auto it = m_symbolIds.constFind(name);
    if (it != m_symbolIds.constEnd())
        return it.value();
    const int symbol = static_cast<int>(m_symbolNames.size());
    m_symbolIds.insert(name, symbol);
    m_symbolNames.push_back(name);
    m_globalFirst.push_back(nullptr);
    return symbol;
}

int TCInterpreterEx::findSymbol(const QByteArray &name) const
{
    return m_symbolIds.value(name, -1);
}

void TCInterpreterEx::Prepare(TCSyntaxTree &tree)
{
    m_tree = &tree;
    m_preparing = true;
    FreeGlobals();
    m_symbolIds.clear();
    m_symbolNames.clear();
    m_globalFirst.clear();
    m_functions.clear();
    m_code.clear();

    for (TCNode *item = tree.root()->FirstChild; item; item = item->Next) {
        if (item->Kind == TCKind::Declaration)
            declare(m_globalStack, compile(item, nullptr, {}, m_code));
    }
    for (TCNode *item = tree.root()->FirstChild; item; item = item->Next) {
        if (item->Kind != TCKind::FunctionDefinition)
            continue;
        TCFunction function;
        function.Name = item->Text;
        function.Definition = item;
        function.ResultType = item->FirstChild ? item->FirstChild->Kind : TCType::Void;
        for (TCNode *part = item->FirstChild; part; part = part->Next) {
            if (part->Kind == TCKind::Block && !function.Body)
                function.Body = part;
        }
        TCNode *second = item->child(1);
        if (second && second->Kind == TCKind::ParameterList) {
            for (TCNode *param = second->FirstChild; param; param = param->Next) {
                const TCNode *type = param->child(0);
                const TCNode *name = param->child(1);
                if (type && name)
                    function.Params.push_back({name->Text, type->Kind});
            }
        }
        function.ParamCount = static_cast<int>(function.Params.size());
        m_functions.push_back(std::move(function));
        layOutFunction(m_functions.back());
    }
    struct Done {
        TCInterpreterEx &interpreter;
        ~Done() { interpreter.m_preparing = false; }
    } done{*this};
    if (OnInitialize)
        OnInitialize(*this);
    // The host's functions are in the table now, so calls can be bound to their entries.
    compileFunctions();
}

// Gives every name that a call of the function can hold on its stack (its parameters and every
// name it declares) a slot.
void TCInterpreterEx::layOutFunction(TCFunction &function)
{
    QHash<int, int> slotBySymbol;
    auto addSlot = [&](const QByteArray &name) {
        const int symbol = symbolOf(name);
        if (!slotBySymbol.contains(symbol)) {
            slotBySymbol.insert(symbol, static_cast<int>(function.slotSymbols.size()));
            function.slotSymbols.push_back(symbol);
        }
        return symbol;
    };
    for (const TCParam &param : function.Params) {
        const int symbol = addSlot(param.Name);
        function.paramSymbols.push_back(symbol);
        function.paramSlots.push_back(slotBySymbol.value(symbol));
        function.paramKeys.push_back(nameKey(param.Name));
    }
    if (!function.Definition)
        return;
    std::vector<const TCNode *> pending{function.Definition};
    while (!pending.empty()) {
        const TCNode *node = pending.back();
        pending.pop_back();
        if (node->Kind == TCKind::Declaration) {
            for (const TCNode *name = node->FirstChild; name; name = name->Next) {
                if (name->Kind == TCKind::Identifier)
                    addSlot(name->Text);
            }
        }
        for (const TCNode *child = node->FirstChild; child; child = child->Next)
            pending.push_back(child);
    }
}

void TCInterpreterEx::DefineConstant(const QByteArray &name, qint32 value)
{
    TCVariable &variable = appendVariable(m_globalStack, symbolOf(name));
    variable.VarType = TCType::Int;
    variable.Int = value;
}

TCParam TCInterpreterEx::MakeParam(const QByteArray &name, int type)
{
    return {name, type};
}

void TCInterpreterEx::RegisterFunction(const QByteArray &name, int resultType, const std::vector<TCParam> &params)
{
    RegisterFunction(name, resultType, params, nullptr);
}

void TCInterpreterEx::RegisterFunction(const QByteArray &name, int resultType, const std::vector<TCParam> &params,
                                       THostHandler handler)
{
    TCFunction function;
    function.Name = name;
    function.ResultType = resultType;
    function.Params = params;
    function.ParamCount = static_cast<int>(params.size());
    function.Handler = std::move(handler);
    m_functions.push_back(std::move(function));
    layOutFunction(m_functions.back());
    // Registered after the preparation: calls compiled before may name this function now.
    if (!m_preparing && m_tree)
        compileFunctions();
}

const TCFunction *TCInterpreterEx::lookUpFunction(const QByteArray &name) const
{
    for (const TCFunction &function : m_functions) {
        if (function.Name == name)
            return &function;
    }
    return nullptr;
}

bool TCInterpreterEx::PreCheck()
{
    if (!m_tree)
        return true;
    std::vector<const TCNode *> pending;
    if (m_tree->root()->FirstChild)
        pending.push_back(m_tree->root()->FirstChild);
    // depth first: a node, then its children, then its next sibling
    while (!pending.empty()) {
        const TCNode *node = pending.back();
        pending.pop_back();
        if (node->Kind == TCKind::Call && !lookUpFunction(node->Text)) {
            showMessage({QStringLiteral("Vorprüfung"),
                         QStringLiteral("Funktion ") + decodeWindows1252(node->Text) + QStringLiteral(" nicht gefunden!"),
                         MessageIcon::None, MessageButtons::Ok});
            return false;
        }
        if (node->Next)
            pending.push_back(node->Next);
        if (node->FirstChild)
            pending.push_back(node->FirstChild);
    }
    return true;
}

TCNode *TCInterpreterEx::FindFunction(const QByteArray &name) const
{
    if (!m_tree)
        return nullptr;
    for (TCNode *item = m_tree->root()->FirstChild; item; item = item->Next) {
        if (item->Kind == TCKind::FunctionDefinition && item->Text == name)
            return item;
    }
    return nullptr;
}

void TCInterpreterEx::FreeGlobals()
{
    for (size_t i = 0; i < m_globals.size(); ++i) {
        if (m_globals[i].Elements)
            releaseElements(m_globals[i]);
    }
    m_globals.clear();
    m_globalStack.count = 0;
    std::fill(m_globalFirst.begin(), m_globalFirst.end(), nullptr);
}

void TCInterpreterEx::stackExhausted(const TCNode *node, bool call)
{
    raiseRuntimeError(QString::fromUtf8(call ? TCRuntimeText::callDepth() : TCRuntimeText::expressionDepth()),
                      node->Line, node->Column);
}

void TCInterpreterEx::stepBudgetExhausted(const TCNode *node)
{
    m_stepsLeft = 0;   // stays used up: a host that catches the error cannot run on
    raiseRuntimeError(QString::fromUtf8(TCRuntimeText::stepBudget()), node->Line, node->Column);
}

TCValue TCInterpreterEx::CallFunction(const TCNode *node, TCVarStack &stack)
{
    if (m_depth == 0) {
        static thread_local const quintptr limitOfThisThread = stackLimitOfThisThread();
        m_stackLimit = limitOfThisThread;
    }
    if (node->Kind == TCKind::FunctionDefinition) {
        const TCFunction *function = lookUpFunction(node->Text);
        if (!function)
            return callHost(node->Text, stack);
        return callWithArguments(*function, nullptr, stack);
    }
    // A call node of the host's (an event's handler): its arguments are found by name in the
    // given stack, so its code is made for no function's slots.
    TCCodeArena arena;
    return evaluate<TCValue>(compile(node, nullptr, {}, arena), stack);
}

// A call of a function without an entry: the host is asked with an empty stack.
TCValue TCInterpreterEx::callHost(const QByteArray &name, TCVarStack &)
{
    CallFrame frame(*this, nullptr);
    if (!OnExecuteCustomFunction)
        return {};
    return OnExecuteCustomFunction(*this, name, frame.stack()).value_or(TCValue());
}

// Binds the arguments (evaluated in the caller's stack, never beyond the parameter count) to a
// new stack and runs the body or the host function.
TCValue TCInterpreterEx::callWithArguments(const TCFunction &function, const TCCode *call, TCVarStack &caller)
{
    const TCNode *at = call ? call->Source : function.Definition;
    if (m_depth >= kMaxCallDepth && at)
        raiseRuntimeError(QString::fromUtf8(TCRuntimeText::callDepth()), at->Line, at->Column);
    if (at) {
        checkStackRoom(at, true);
        takeStep(at);
    }
    CallFrame frame(*this, &function);
    const int argumentCount = call ? call->ChildCount : 0;
    const TCCode *argument = call ? call->First : nullptr;
    for (int i = 0; i < function.ParamCount; ++i, argument = argument->Next) {
        if (i >= argumentCount) {
            // The call is not carried out: its parameters have no values.
            showVariableMessage(QString(), QStringLiteral("Anzahl der Parameter falsch!"));
            return {};
        }
        qint32 number = 0;
        if (plainInt(argument, caller, number)) {
            // a literal, an int variable or plain arithmetic: no evaluation of its own
            bindArgument(frame.stack(), function, i, NewIntData(number));
            continue;
        }
        Plain text;
        if ((argument->Op == TCOp::StringLiteral || (argument->Op == TCOp::Variable && !argument->First)) &&
            readPlain(argument, caller, text) && text.type == TCType::String) {
            // a string literal or string variable: its text is shared with the parameter
            bindString(frame.stack(), function, i, *text.text);
            continue;
        }
        TCValue value = evaluate<TCValue>(argument, caller);
        if (!value.hasValue())
            raiseRuntimeError(QString::fromUtf8(TCRuntimeText::missingValue()), argument->Source->Line,
                              argument->Source->Column);
        bindArgument(frame.stack(), function, i, std::move(value));
    }
    if (function.Definition)
        return evaluate<TCValue>(function.Code, frame.stack());
    if (!function.Handler && !OnExecuteCustomFunction)
        return {};
    const TCNode *outerHostCall = m_hostCall;
    m_hostCall = at;
    struct Restore {
        const TCNode *&current;
        const TCNode *previous;
        ~Restore() { current = previous; }
    } restore{m_hostCall, outerHostCall};
    if (function.Handler)
        return function.Handler(frame.stack()).value_or(TCValue());
    return OnExecuteCustomFunction(*this, function.Name, frame.stack()).value_or(TCValue());
}

// Moves the slots on to the next chunk (made, or made larger, when needed); the chunks before
// stay where they are for the calls that use them.
void TCInterpreterEx::nextSlotChunk(size_t slotCount)
{
    constexpr size_t kSlotChunk = 4096;
    const size_t next = m_slotChunks.empty() ? 0 : m_slotChunk + 1;
    const size_t size = std::max(kSlotChunk, slotCount);
    if (next >= m_slotChunks.size())
        m_slotChunks.push_back({std::make_unique<TCVariable *[]>(size), size});
    else if (m_slotChunks[next].size < size)
        m_slotChunks[next] = {std::make_unique<TCVariable *[]>(size), size};
    m_slotChunk = next;
    m_slotsTop = 0;
}

// The variable of a parameter: the first of its name in the call's stack.
TCVariable *TCInterpreterEx::parameterVariable(TCVarStack &stack, const TCFunction &function, int index)
{
    const size_t slot = static_cast<size_t>(function.paramSlots[static_cast<size_t>(index)]);
    TCVariable *variable = stack.frameSlots[slot];
    if (!variable)
        variable = &newSlotVariable(stack, function.paramSymbols[static_cast<size_t>(index)], slot);
    return variable;
}

// bindArgument for a string scalar, without a value in between.
void TCInterpreterEx::bindString(TCVarStack &stack, const TCFunction &function, int index, const QByteArray &text)
{
    TCVariable *variable = parameterVariable(stack, function, index);
    if (variable->Elements) {
        assignValue(*variable, NewStringData(text), nullptr);
        return;
    }
    variable->VarType = TCType::String;
    variable->IsArray = false;
    variable->Count = 0;
    variable->Int = 0;
    variable->Str = text;
}

// A parameter takes the value with its type; one named twice in the list is overwritten.
void TCInterpreterEx::bindArgument(TCVarStack &stack, const TCFunction &function, int index, TCValue &&value)
{
    TCVariable *variable = parameterVariable(stack, function, index);
    if (!value.IsArray && !variable->Elements) {
        // a scalar: its type, number and text, nothing to count against the budget
        variable->VarType = value.VarType;
        variable->IsArray = false;
        variable->Count = value.Count;
        variable->Int = value.Int;
        if (value.VarType == TCType::String || !variable->Str.isNull())
            variable->Str = std::move(value.Str);
        return;
    }
    assignValue(*variable, std::move(value), nullptr);
}

TCLocalStack::TCLocalStack(TCInterpreterEx &interpreter) : m_interpreter(interpreter)
{
    m_interpreter.pushStack(m_stack, nullptr);
}

TCLocalStack::~TCLocalStack()
{
    m_interpreter.popStack(m_stack);
}
