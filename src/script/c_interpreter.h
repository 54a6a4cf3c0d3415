// The interpreter of the install-script language: it runs the program tree directly, keeps the
// variables of every call on its own variable stack, and offers the host its function table,
// the pre-check and the variable operations by name.
#pragma once

#include "c_kinds.h"
#include "c_parser.h"
#include "c_values.h"

#include <QByteArray>
#include <QHash>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// A variable, a parameter or a local. Its name is a symbol of the interpreter.
struct TCVariable {
    int Symbol = -1;
    int VarType = TCType::Int;
    bool IsArray = false;
    bool Unreachable = false;   // a second declaration of a name: listed, never looked up
    int Count = 0;
    qint32 Int = 0;             // scalar int or bool
    QByteArray Str;             // scalar string
    std::unique_ptr<TCArrayStorage> Elements;   // arrays
};

struct TCFunction;

// Variables in chunks, so a variable never moves while it exists (lookups hand out pointers
// that stay valid while further calls push their stacks).
class TCVariableStore {
public:
    TCVariable &operator[](size_t index) { return m_chunks[index >> kChunkBits][index & kChunkMask]; }
    const TCVariable &operator[](size_t index) const { return m_chunks[index >> kChunkBits][index & kChunkMask]; }
    size_t size() const { return m_size; }
    // Makes room for one more variable at the end (a fresh one, or the one left there before).
    TCVariable &extend(size_t index)
    {
        if (index >= m_capacity) {
            m_chunks.push_back(std::make_unique<TCVariable[]>(size_t(1) << kChunkBits));
            m_capacity = m_chunks.size() << kChunkBits;
        }
        if (index >= m_size)
            m_size = index + 1;
        return (*this)[index];
    }
    void clear()
    {
        m_chunks.clear();
        m_size = 0;
        m_capacity = 0;
    }

private:
    static constexpr size_t kChunkBits = 8;
    static constexpr size_t kChunkMask = (size_t(1) << kChunkBits) - 1;
    std::vector<std::unique_ptr<TCVariable[]>> m_chunks;
    size_t m_size = 0;
    size_t m_capacity = 0;   // variables in the chunks
};

// One variable stack ("varStack"): the variables of one call, or the global variables. Stacks of
// calls live on the interpreter's stack of variables and are made and removed by the interpreter.
class TCVarStack {
public:
    TCVarStack() = default;
    TCVarStack(const TCVarStack &) = delete;
    TCVarStack &operator=(const TCVarStack &) = delete;
    size_t size() const { return count; }

private:
    friend class TCInterpreterEx;
    friend class TCLocalStack;
    TCVariableStore *store = nullptr;
    size_t base = 0;
    size_t count = 0;
    size_t slotBase = 0;
    const TCFunction *function = nullptr;   // whose slotBySymbol this stack uses; null: none
};

struct TCParam {
    QByteArray Name;
    int ParamType = TCType::Int;
};

// An entry of the function table: a script function (with its definition) or a host function.
struct TCFunction {
    QByteArray Name;
    TCNode *Definition = nullptr;
    TCNode *Body = nullptr;
    int ParamCount = 0;
    std::vector<TCParam> Params;
    int ResultType = TCType::Void;

    // Where each name of this function's stack is found: slot -> symbol, parameter -> slot.
    std::vector<int> slotSymbols;
    std::vector<int> paramSymbols;
    std::vector<int> paramSlots;
};

class TCInterpreterEx {
public:
    using TOnInitialize = std::function<void(TCInterpreterEx &Sender)>;
    using TOnExecuteCustomFunction = std::function<std::optional<TCValue>(
        TCInterpreterEx &Sender, const QByteArray &name, TCVarStack &localstack)>;

    // The deepest nesting of script calls; one more ends the run with a runtime error.
    static constexpr int kMaxCallDepth = 5000;
    // Subscripts run from -1 (the same slot as element 0) to kMaxElements - 1.
    static constexpr qint32 kMaxElements = 1000000;

    TCInterpreterEx();
    ~TCInterpreterEx();
    TCInterpreterEx(const TCInterpreterEx &) = delete;
    TCInterpreterEx &operator=(const TCInterpreterEx &) = delete;

    TOnInitialize OnInitialize;
    TOnExecuteCustomFunction OnExecuteCustomFunction;

    // A limit on the work of what runs from now on, for hosts that run scripts nobody wrote by
    // hand (the fuzz targets): every loop iteration and every call of a script function takes a
    // step, and the step after the last ends the run with a runtime error. Unlimited by default.
    void setStepBudget(qint64 steps) { m_stepsLeft = steps; }
    void clearStepBudget() { m_stepsLeft = std::numeric_limits<qint64>::max(); }
    qint64 stepsLeft() const { return m_stepsLeft; }

    // Builds the globals and the script part of the function table from the tree, then raises
    // OnInitialize. The tree must outlive the interpreter's use of it.
    void Prepare(TCSyntaxTree &tree);
    void DefineConstant(const QByteArray &name, qint32 value);
    static TCParam MakeParam(const QByteArray &name, int type);
    void RegisterFunction(const QByteArray &name, int resultType, const std::vector<TCParam> &params);
    bool PreCheck();
    TCNode *FindFunction(const QByteArray &name) const;
    // Calls the function a call node or a definition node names. Runtime errors leave as
    // TCRuntimeError; the caller owns the result.
    TCValue CallFunction(const TCNode *node, TCVarStack &stack);
    void FreeGlobals();

    const std::deque<TCFunction> &FunctionTable() const { return m_functions; }
    TCVarStack &Globals() { return m_globalStack; }

    // The variable operations by name: they look in the stack, then in the globals.
    void Declare(TCVarStack &stack, const TCNode *declaration);
    TCValue CopyVariable(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    qint32 GetVarInt(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    bool GetVarBool(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    QByteArray GetVarString(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    void SetVarInt(TCVarStack &stack, const QByteArray &name, qint32 subscript, qint32 value);
    void SetVarBool(TCVarStack &stack, const QByteArray &name, qint32 subscript, bool value);
    void SetVarString(TCVarStack &stack, const QByteArray &name, qint32 subscript, const QByteArray &value);
    int GetArraySize(TCVarStack &stack, const QByteArray &name);
    void SetArraySize(TCVarStack &stack, const QByteArray &name, qint32 count);
    void DumpStack(TCVarStack &stack);
    // The text that DumpStack shows.
    QByteArray DumpText(TCVarStack &stack);

    // Adds a variable holding a value to a stack (the host's own stacks, TCLocalStack).
    void AddVariable(TCVarStack &stack, const QByteArray &name, const TCValue &value);

    // The two-int arithmetic (also of the compound assignments): wrapping in 32 bits.
    static qint32 intArithmetic(int kind, qint32 left, qint32 right, const TCNode *node)
    {
        const quint32 a = static_cast<quint32>(left);
        const quint32 b = static_cast<quint32>(right);
        switch (kind) {
        case TCKind::Plus:
        case TCKind::PlusAssign: return static_cast<qint32>(a + b);
        case TCKind::Minus:
        case TCKind::MinusAssign: return static_cast<qint32>(a - b);
        case TCKind::Star:
        case TCKind::StarAssign: return static_cast<qint32>(a * b);
        default: return intDivision(kind, left, right, node);
        }
    }
    static qint32 intDivision(int kind, qint32 left, qint32 right, const TCNode *node);

private:
    friend class TCLocalStack;
    class CallFrame;

    // Evaluation of the tree (c_evaluate.cpp).
    TCValue evaluate(const TCNode *node, TCVarStack &stack);
    TCValue evalBlock(const TCNode *node, TCVarStack &stack);
    void execute(const TCNode *node, TCVarStack &stack);
    void executeBlock(const TCNode *node, TCVarStack &stack);
    void executeWhile(const TCNode *node, TCVarStack &stack);
    void executeIf(const TCNode *node, TCVarStack &stack);
    // The value of an int literal or an int variable or element, read without any effect; false
    // for anything else (the caller then evaluates the node).
    bool peekInt(const TCNode *node, TCVarStack &stack, qint32 &out)
    {
        const TCNodeCache &cache = node->cache;
        if (cache.preparation == m_preparation) {
            if (node->Kind == TCKind::IntLiteral) {
                out = cache.intValue;
                return cache.intValid;
            }
            if (node->Kind == TCKind::Identifier && !node->FirstChild && cache.owner == stack.function && cache.owner) {
                const TCVariable *variable = cache.slot >= 0 ? m_slots[stack.slotBase + static_cast<size_t>(cache.slot)] : nullptr;
                if (!variable)
                    variable = m_globalFirst[static_cast<size_t>(cache.symbol)];
                if (!variable || variable->VarType != TCType::Int || variable->IsArray)
                    return false;
                out = variable->Int;
                return true;
            }
            if (node->Kind != TCKind::Identifier)
                return false;
        }
        return peekIntSlow(node, stack, out);
    }
    bool peekIntSlow(const TCNode *node, TCVarStack &stack, qint32 &out);
    // An int expression of literals, int variables and arithmetic, computed without values; false
    // (with nothing evaluated) when the node is not of that shape.
    bool tryIntExpression(const TCNode *node, TCVarStack &stack, qint32 &out)
    {
        switch (node->Kind) {
        case TCKind::Plus:
        case TCKind::Minus:
        case TCKind::Star:
        case TCKind::Slash:
        case TCKind::Percent: {
            qint32 left = 0;
            qint32 right = 0;
            if (!peekInt(node->FirstChild, stack, left) || !peekInt(node->FirstChild->Next, stack, right))
                return false;
            out = intArithmetic(node->Kind, left, right, node);
            return true;
        }
        default:
            return peekInt(node, stack, out);
        }
    }
    TCValue evalIf(const TCNode *node, TCVarStack &stack);
    TCValue evalWhile(const TCNode *node, TCVarStack &stack);
    TCValue evalDoWhile(const TCNode *node, TCVarStack &stack);
    TCValue evalFor(const TCNode *node, TCVarStack &stack);
    void evalAssign(const TCNode *node, TCVarStack &stack);
    void evalAssignValue(const TCNode *node, TCVarStack &stack);
    void evalIncrement(const TCNode *node, TCVarStack &stack);
    void evalIncrementElement(const TCNode *node, TCVarStack &stack);
    void evalCompound(const TCNode *node, TCVarStack &stack);
    void storeInto(const TCNode *target, qint32 subscript, const TCValue &value, TCVarStack &stack);
    bool appendInPlace(const TCNode *target, const TCNode *value, TCVarStack &stack);
    TCValue evalArithmetic(const TCNode *node, TCVarStack &stack);
    TCValue evalComparison(const TCNode *node, TCVarStack &stack);
    TCValue evalLogic(const TCNode *node, TCVarStack &stack);
    TCValue evalNot(const TCNode *node, TCVarStack &stack);
    TCValue evalVariable(const TCNode *node, TCVarStack &stack);
    TCValue evalIntLiteral(const TCNode *node);
    TCValue evalCall(const TCNode *node, TCVarStack &stack);
    bool condition(const TCNode *expression, const TCNode *statement, TCVarStack &stack);
    bool evaluatedCondition(const TCNode *expression, const TCNode *statement, TCVarStack &stack);
    qint32 subscriptOf(const TCNode *target, TCVarStack &stack)
    {
        return target->FirstChild ? evalSubscript(target, stack) : -1;
    }
    qint32 evalSubscript(const TCNode *target, TCVarStack &stack);
    qint32 evaluatedSubscript(const TCNode *target, TCVarStack &stack);
    void assignArray(const TCNode *target, const TCValue &value, TCVarStack &stack);

    // A call's stack starts empty at the top of the variables, with a cleared slot for every name
    // its function can hold.
    void pushStack(TCVarStack &stack, const TCFunction *function)
    {
        stack.store = &m_variables;
        stack.base = m_variablesTop;
        stack.count = 0;
        stack.function = function;
        stack.slotBase = m_slotsTop;
        const size_t slotCount = function ? function->slotSymbols.size() : 0;
        if (m_slots.size() < m_slotsTop + slotCount)
            m_slots.resize(m_slotsTop + slotCount + 64);
        TCVariable **cleared = m_slots.data() + m_slotsTop;
        for (size_t i = 0; i < slotCount; ++i)
            cleared[i] = nullptr;
        m_slotsTop += slotCount;
    }
    // Removes the stack with its variables; their strings and elements are released.
    void popStack(TCVarStack &stack)
    {
        for (size_t i = stack.base, end = stack.base + stack.count; i < end; ++i) {
            TCVariable &variable = m_variables[i];
            if (!variable.Str.isNull())
                variable.Str = QByteArray();
            if (variable.Elements)
                variable.Elements.reset();
        }
        m_variablesTop = stack.base;
        m_slotsTop = stack.slotBase;
        stack.count = 0;
    }
    void bindArgument(TCVarStack &stack, const TCFunction &function, int index, const TCValue &value);

    int symbolOf(const QByteArray &name);
    int findSymbol(const QByteArray &name) const;
    const QByteArray &nameOf(int symbol) const { return m_symbolNames[static_cast<size_t>(symbol)]; }
    void layOutFunction(TCFunction &function);
    void resolveTree(TCNode *node, const TCFunction *owner, const QHash<int, int> &slotBySymbol);
    const TCNodeCache &resolved(const TCNode *node)
    {
        if (node->cache.preparation != m_preparation)
            resolveLate(node);
        return node->cache;
    }
    void resolveLate(const TCNode *node);
    const TCFunction *functionFor(const TCNode *node);
    const TCFunction *lookUpFunction(const QByteArray &name) const;

    TCVariable *find(TCVarStack &stack, int symbol);
    TCVariable *findGlobal(int symbol);
    // The variable a name node refers to: through its slot in a script function's own stack,
    // else the globals; nodes of other stacks are searched for by name.
    TCVariable *findByNode(const TCNode *node, TCVarStack &stack)
    {
        const TCNodeCache &cache = node->cache;
        if (cache.preparation == m_preparation && cache.owner == stack.function && cache.owner) {
            if (cache.slot >= 0) {
                if (TCVariable *variable = m_slots[stack.slotBase + static_cast<size_t>(cache.slot)])
                    return variable;
            }
            return m_globalFirst[static_cast<size_t>(cache.symbol)];
        }
        return findByNodeSlow(node, stack);
    }
    TCVariable *findByNodeSlow(const TCNode *node, TCVarStack &stack);
    // `slot`: the name's slot in the stack's function when known, -1 to look it up.
    TCVariable &appendVariable(TCVarStack &stack, int symbol, int slot = -1);
    // A new int variable at the end of a call's stack, for a name with a slot in its function.
    // Variables above the top of the call stacks hold no storage (popStack released it).
    TCVariable &appendLocal(TCVarStack &stack, int symbol, int slot)
    {
        const size_t index = stack.base + stack.count++;
        TCVariable &variable = m_variables.extend(index);
        m_variablesTop = index + 1;
        variable.Symbol = symbol;
        variable.VarType = TCType::Int;
        variable.IsArray = false;
        variable.Unreachable = false;
        variable.Count = 0;
        variable.Int = 0;
        TCVariable *&first = m_slots[stack.slotBase + static_cast<size_t>(slot)];
        if (!first)
            first = &variable;
        return variable;
    }
    // The common declaration: one scalar int, first declared in its own function's stack. False
    // (with nothing done) for any other.
    bool declareSingleInt(TCVarStack &stack, const TCNode *declaration)
    {
        const TCNode *type = declaration->FirstChild;
        const TCNode *single = type ? type->Next : nullptr;
        if (!single || single->Next || type->Kind != TCType::Int || type->FirstChild)
            return false;
        const TCNodeCache &cache = single->cache;
        if (cache.preparation != m_preparation || !cache.owner || cache.owner != stack.function || cache.slot < 0 ||
            m_slots[stack.slotBase + static_cast<size_t>(cache.slot)])
            return false;
        appendLocal(stack, cache.symbol, cache.slot);
        return true;
    }
    void bindIntArgument(TCVarStack &stack, const TCFunction &function, int index, qint32 value)
    {
        const int slot = function.paramSlots[static_cast<size_t>(index)];
        if (TCVariable *variable = m_slots[stack.slotBase + static_cast<size_t>(slot)]) {
            rebindIntArgument(*variable, value);
            return;
        }
        appendLocal(stack, function.paramSymbols[static_cast<size_t>(index)], slot).Int = value;
    }
    void rebindIntArgument(TCVariable &variable, qint32 value);
    void declareName(TCVarStack &stack, const TCNode *identifier, int type, bool isArray);
    void assignValue(TCVariable &variable, const TCValue &value);
    TCValue valueOf(const TCVariable &variable, qint32 subscript) const;
    void store(TCVariable &variable, qint32 subscript, const TCValue &value);
    void resizeArray(TCVariable &variable, qint32 count);

    TCValue callWithArguments(const TCFunction &function, const TCNode *arguments, int argumentCount,
                              TCVarStack &caller);
    TCValue callHost(const QByteArray &name, TCVarStack &localstack);
    void checkStackRoom(const TCNode *node, bool call)
    {
        const char probe = 0;
        if (reinterpret_cast<quintptr>(&probe) < m_stackLimit)
            stackExhausted(node, call);
    }
    [[noreturn]] void stackExhausted(const TCNode *node, bool call);
    // One step of the budget; without a budget the count never gets near zero.
    void takeStep(const TCNode *node)
    {
        if (--m_stepsLeft < 0)
            stepBudgetExhausted(node);
    }
    [[noreturn]] void stepBudgetExhausted(const TCNode *node);

    TCSyntaxTree *m_tree = nullptr;
    quint64 m_preparation = 0;
    quint64 m_functionVersion = 0;
    std::deque<TCFunction> m_functions;
    QHash<QByteArray, int> m_symbolIds;
    std::vector<QByteArray> m_symbolNames;

    TCVariableStore m_globals;
    std::vector<TCVariable *> m_globalFirst;   // symbol -> its first global, null for none
    TCVarStack m_globalStack;

    TCVariableStore m_variables;          // the stacks of all active calls, innermost last
    size_t m_variablesTop = 0;
    std::vector<TCVariable *> m_slots;    // per active call: slot -> the first variable of its name
    size_t m_slotsTop = 0;
    int m_depth = 0;
    const TCNode *m_hostCall = nullptr;   // the call node of the running host function
    quintptr m_stackLimit = 0;   // lowest address the evaluator may use on this thread's stack
    qint64 m_stepsLeft = std::numeric_limits<qint64>::max();
};

// A variable stack of the host's own (the stack an event's call is evaluated in). It lives on
// the interpreter's stack of variables, so it must end before any stack made after it.
class TCLocalStack {
public:
    explicit TCLocalStack(TCInterpreterEx &interpreter);
    ~TCLocalStack();
    TCLocalStack(const TCLocalStack &) = delete;
    TCLocalStack &operator=(const TCLocalStack &) = delete;

    TCVarStack &stack() { return m_stack; }
    void add(const QByteArray &name, const TCValue &value) { m_interpreter.AddVariable(m_stack, name, value); }

private:
    TCInterpreterEx &m_interpreter;
    TCVarStack m_stack;
};
