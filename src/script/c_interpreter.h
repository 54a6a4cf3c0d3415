// The interpreter of the install-script language: it compiles each function once into its own
// code (c_compiled.h), runs that code, keeps the variables of every call on its own variable
// stack, and offers the host its function table, the pre-check and the variable operations by name.
#pragma once

#include "c_compiled.h"
#include "c_kinds.h"
#include "c_parser.h"
#include "c_values.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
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

// A string read by name for a look during a host call (GetVarText): the variable's own text in
// place when it holds a string, else the converted text held here. It does not copy the
// variable's text, so it must not outlive the host call nor be kept across script code that
// may assign the variable.
class TCVarText {
public:
    explicit TCVarText(const QByteArray *inPlace) : m_inPlace(inPlace) {}
    explicit TCVarText(QByteArray converted) : m_converted(std::move(converted)) {}
    const QByteArray &text() const { return m_inPlace ? *m_inPlace : m_converted; }
    operator const QByteArray &() const { return text(); }
    operator QByteArrayView() const { return text(); }

private:
    const QByteArray *m_inPlace = nullptr;
    QByteArray m_converted;
};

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
    TCVariable **frameSlots = nullptr;   // the slots of `function`'s names in this call
    size_t slotChunk = 0;           // where the interpreter's slots stood before this stack
    size_t slotMark = 0;
    const TCFunction *function = nullptr;   // whose slots this stack uses; null: none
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
    const TCCode *Code = nullptr;   // the compiled body (script functions)
    // A host function's own handler, called directly instead of OnExecuteCustomFunction.
    std::function<std::optional<TCValue>(TCVarStack &localstack)> Handler;
    std::vector<int> paramSymbols;
    std::vector<int> paramSlots;
    // Each parameter's name as a number (its first 8 bytes), so a host function's handler finds
    // its arguments by name with a comparison of numbers.
    std::vector<quint64> paramKeys;
};

// What a statement yields where nobody uses its value: nothing, at no cost.
struct TCNoValue {
    TCNoValue() = default;
    TCNoValue(const TCValue &) {}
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
    // The array storage a run may hold at once before it ends with a runtime error.
    static constexpr qint64 kDefaultMemoryBudget = qint64(512) << 20;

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

    // Builds the globals and the script part of the function table from the tree, raises
    // OnInitialize, then compiles every script function. The tree must outlive the
    // interpreter's use of it.
    void Prepare(TCSyntaxTree &tree);
    void DefineConstant(const QByteArray &name, qint32 value);
    static TCParam MakeParam(const QByteArray &name, int type);
    void RegisterFunction(const QByteArray &name, int resultType, const std::vector<TCParam> &params);
    // The same with the function's handler, found here once instead of by name at every call.
    using THostHandler = std::function<std::optional<TCValue>(TCVarStack &localstack)>;
    void RegisterFunction(const QByteArray &name, int resultType, const std::vector<TCParam> &params,
                          THostHandler handler);
    bool PreCheck();
    TCNode *FindFunction(const QByteArray &name) const;
    // Calls the function a call node or a definition node names. Runtime errors leave as
    // TCRuntimeError; the caller owns the result.
    TCValue CallFunction(const TCNode *node, TCVarStack &stack);
    void FreeGlobals();

    const std::deque<TCFunction> &FunctionTable() const { return m_functions; }
    TCVarStack &Globals() { return m_globalStack; }

    // The bytes of array storage a run may hold; passing it ends the run with a runtime error.
    void setMemoryBudget(qint64 bytes) { m_memoryBudget = bytes; }
    qint64 memoryBudget() const { return m_memoryBudget; }
    qint64 memoryInUse() const { return m_memoryInUse; }

    // The variable operations by name: they look in the stack, then in the globals. The
    // `const char *` forms read a name the host spells out without copying it.
    void Declare(TCVarStack &stack, const TCNode *declaration);
    TCValue CopyVariable(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    qint32 GetVarInt(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    qint32 GetVarInt(TCVarStack &stack, const char *name, qint32 subscript)
    {
        return GetVarInt(stack, QByteArray::fromRawData(name, qstrlen(name)), subscript);
    }
    bool GetVarBool(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    bool GetVarBool(TCVarStack &stack, const char *name, qint32 subscript)
    {
        return GetVarBool(stack, QByteArray::fromRawData(name, qstrlen(name)), subscript);
    }
    QByteArray GetVarString(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    QByteArray GetVarString(TCVarStack &stack, const char *name, qint32 subscript)
    {
        return GetVarString(stack, QByteArray::fromRawData(name, qstrlen(name)), subscript);
    }
    // GetVarString without the copy (and its reference count) for a text only looked at during a
    // host call: the same lookup, messages and conversions.
    TCVarText GetVarText(TCVarStack &stack, const QByteArray &name, qint32 subscript);
    TCVarText GetVarText(TCVarStack &stack, const char *name, qint32 subscript)
    {
        return GetVarText(stack, QByteArray::fromRawData(name, qstrlen(name)), subscript);
    }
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

    // Compiling (c_compile.cpp): the code of a node for a function's stack (owner) or for a
    // stack of no script function (owner null).
    TCCode *compile(const TCNode *node, const TCFunction *owner, const QHash<int, int> &slotBySymbol,
                    TCCodeArena &arena);
    void compileFunctions();
    static unsigned char shapeOf(const TCNode *node, const TCCode *code);

    // The evaluator (c_evaluate.cpp); R: TCValue, or TCNoValue where the value is dropped.
    template <class R> R evaluate(const TCCode *code, TCVarStack &stack);
    TCValue evalExpression(const TCCode *code, TCVarStack &stack);
    void runStatement(const TCCode *statement, TCVarStack &stack);
    template <class R> R runStatementFor(const TCCode *statement, TCVarStack &stack);
    template <class R> R evalBlock(const TCCode *code, TCVarStack &stack);
    bool truth(const TCCode *expression, const TCCode *statement, TCVarStack &stack);
    template <class R> R evalIf(const TCCode *code, TCVarStack &stack);
    template <class R> R evalWhile(const TCCode *code, TCVarStack &stack);
    template <class R> R evalDoWhile(const TCCode *code, TCVarStack &stack);
    void evalFor(const TCCode *code, TCVarStack &stack);
    void evalAssign(const TCCode *code, TCVarStack &stack);
    void evalAppendString(const TCCode *code, TCVarStack &stack);
    void evalIncrement(const TCCode *code, TCVarStack &stack);
    void evalCompound(const TCCode *code, TCVarStack &stack);
    void storeInto(const TCCode *target, qint32 subscript, const TCValue &value, TCVarStack &stack);
    void assignArray(const TCCode *target, const TCValue &value, TCVarStack &stack);
    std::pair<TCValue, TCValue> operandsOf(const TCCode *code, TCVarStack &stack);
    TCValue evalArithmetic(const TCCode *code, TCVarStack &stack);
    TCValue evalComparison(const TCCode *code, TCVarStack &stack);
    TCValue evalLogic(const TCCode *code, TCVarStack &stack);
    TCValue evalNot(const TCCode *code, TCVarStack &stack);
    TCValue evalVariable(const TCCode *code, TCVarStack &stack);
    TCValue evalCall(const TCCode *code, TCVarStack &stack);
    [[gnu::always_inline]] qint32 subscriptOf(const TCCode *target, TCVarStack &stack)
    {
        return target->First ? evalSubscript(target, stack) : -1;
    }
    qint32 evalSubscript(const TCCode *target, TCVarStack &stack);
    // An operand of the plain shapes read where it is: a valid literal, or a variable without
    // subscript that exists and is a scalar. False when the guard fails.
    struct Plain {
        int type;
        qint32 number;
        const QByteArray *text;
    };
    // Tests in the order of their frequency, not a switch: a jump through a table costs more
    // here than the comparisons.
    [[gnu::always_inline]] bool readPlain(const TCCode *operand, TCVarStack &stack, Plain &out)
    {
        const unsigned char op = operand->Op;
        if (op == TCOp::Variable) {
            const TCVariable *variable = lookup(operand, stack);
            if (!variable || variable->IsArray)
                return false;
            out = {variable->VarType, variable->Int, &variable->Str};
            return true;
        }
        if (op == TCOp::IntLiteral) {
            out = {TCType::Int, operand->Int, nullptr};
            return true;
        }
        if (op == TCOp::StringLiteral) {
            out = {TCType::String, 0, &operand->Source->Text};
            return true;
        }
        if (op == TCOp::BoolLiteral) {
            out = {TCType::Bool, operand->Int, nullptr};
            return true;
        }
        if (op == TCOp::ArithmeticPlain) {   // only inside plain arithmetic (see TCOp)
            qint32 number = 0;
            if (!nestedArithmetic(operand, stack, number))
                return false;
            out = {TCType::Int, number, nullptr};
            return true;
        }
        return false;
    }
    bool comparePlain(const TCCode *code, TCVarStack &stack, bool &result);
    [[gnu::noinline]] bool nestedArithmetic(const TCCode *code, TCVarStack &stack, qint32 &result)
    {
        return arithmeticPlain(code, stack, result);
    }
    // Two plain int operands computed without values; false when the guard fails.
    [[gnu::always_inline]] bool arithmeticPlain(const TCCode *code, TCVarStack &stack, qint32 &result)
    {
        Plain left;
        Plain right;
        if (!readPlain(code->First, stack, left) || !readPlain(code->First->Next, stack, right) ||
            left.type != TCType::Int || right.type != TCType::Int)
            return false;
        result = intArithmetic(code->Kind, left.number, right.number, code->Source);
        return true;
    }

    // The int shapes: an int literal, a plain int variable, arithmetic of two of them. False (with
    // nothing evaluated) when the code is of another shape or its guard fails.
    [[gnu::always_inline]] bool plainInt(const TCCode *code, TCVarStack &stack, qint32 &out)
    {
        switch (code->Op) {
        case TCOp::IntLiteral: out = code->Int; return true;
        case TCOp::Variable: {
            if (code->First)
                return false;
            Plain plain;
            if (!readPlain(code, stack, plain) || plain.type != TCType::Int)
                return false;
            out = plain.number;
            return true;
        }
        case TCOp::ArithmeticPlain: return arithmeticPlain(code, stack, out);
        default: return false;
        }
    }

    bool storeInt(TCVariable *variable, qint32 subscript, qint32 number);
    // The variable a name refers to, found the way its code was compiled for.
    [[gnu::always_inline]] TCVariable *lookup(const TCCode *code, TCVarStack &stack)
    {
        if (code->Access == TCAccess::Slot) {
            if (TCVariable *variable = stack.frameSlots[code->Slot])
                return variable;
            return m_globalFirst[static_cast<size_t>(code->Symbol)];
        }
        if (code->Access == TCAccess::Global)
            return m_globalFirst[static_cast<size_t>(code->Symbol)];
        return find(stack, code->Symbol);
    }

    // A call's stack starts empty at the top of the variables, with a cleared slot for every name
    // its function can hold.
    void pushStack(TCVarStack &stack, const TCFunction *function)
    {
        stack.store = &m_variables;
        stack.base = m_variablesTop;
        stack.count = 0;
        stack.function = function;
        stack.slotChunk = m_slotChunk;
        stack.slotMark = m_slotsTop;
        const size_t slotCount = function ? function->slotSymbols.size() : 0;
        if (m_slotChunks.empty() || m_slotsTop + slotCount > m_slotChunks[m_slotChunk].size)
            nextSlotChunk(slotCount);
        TCVariable **cleared = m_slotChunks[m_slotChunk].entries.get() + m_slotsTop;
        for (size_t i = 0; i < slotCount; ++i)
            cleared[i] = nullptr;
        m_slotsTop += slotCount;
        stack.frameSlots = cleared;
    }
    void nextSlotChunk(size_t slotCount);
    // Removes the stack with its variables; their strings and elements are released.
    void popStack(TCVarStack &stack)
    {
        for (size_t i = stack.base, end = stack.base + stack.count; i < end; ++i) {
            TCVariable &variable = m_variables[i];
            if (!variable.Str.isNull())
                variable.Str = QByteArray();
            if (variable.Elements)
                releaseElements(variable);
        }
        m_variablesTop = stack.base;
        m_slotChunk = stack.slotChunk;
        m_slotsTop = stack.slotMark;
        stack.count = 0;
    }
    void bindArgument(TCVarStack &stack, const TCFunction &function, int index, TCValue &&value);
    void bindString(TCVarStack &stack, const TCFunction &function, int index, const QByteArray &text);
    TCVariable *parameterVariable(TCVarStack &stack, const TCFunction &function, int index);
    // The first variable of a slot's name in the innermost call's stack (its slot is empty): an
    // int scalar until it is given its type. The general appendVariable without its searches.
    TCVariable &newSlotVariable(TCVarStack &stack, int symbol, size_t slot)
    {
        const size_t index = stack.base + stack.count;
        TCVariable &variable = m_variables.extend(index);
        m_variablesTop = index + 1;
        ++stack.count;
        resetVariable(variable, symbol);
        stack.frameSlots[slot] = &variable;
        return variable;
    }
    // A variable taken into use: an int scalar 0 of the name, without storage.
    void resetVariable(TCVariable &variable, int symbol)
    {
        variable.Symbol = symbol;
        variable.VarType = TCType::Int;
        variable.IsArray = false;
        variable.Unreachable = false;
        variable.Count = 0;
        variable.Int = 0;
        if (!variable.Str.isNull())
            variable.Str = QByteArray();
        if (variable.Elements)
            releaseElements(variable);
    }

    int symbolOf(const QByteArray &name);
    int findSymbol(const QByteArray &name) const;
    const QByteArray &nameOf(int symbol) const { return m_symbolNames[static_cast<size_t>(symbol)]; }
    void layOutFunction(TCFunction &function);
    const TCFunction *lookUpFunction(const QByteArray &name) const;

    TCVariable *find(TCVarStack &stack, int symbol);
    TCVariable *findNamed(TCVarStack &stack, const QByteArray &name);
    static quint64 nameKey(const QByteArray &name);
    TCVariable *findGlobal(int symbol);
    // A new variable at the end of a stack; `slot`: the name's slot in the stack's function when
    // known, -1 to look it up.
    TCVariable &appendVariable(TCVarStack &stack, int symbol, int slot = -1);
    void declare(TCVarStack &stack, const TCCode *declaration);
    void declareName(TCVarStack &stack, const TCCode *identifier, int type, bool isArray, const TCNode *at);
    void assignValue(TCVariable &variable, TCValue &&value, const TCNode *at);
    TCValue valueOf(const TCVariable &variable, qint32 subscript) const;
    void store(TCVariable &variable, qint32 subscript, const TCValue &value, const TCNode *at);
    void resizeArray(TCVariable &variable, qint32 count, const TCNode *at);

    // The memory budget: storage is counted before it is taken, and given back on release.
    void chargeElements(TCArrayStorage &elements, qint64 bytes, const TCNode *at);
    void releaseElements(TCVariable &variable);
    qint64 storageBytes(int type, qsizetype size) const;

    TCValue callWithArguments(const TCFunction &function, const TCCode *call, TCVarStack &caller);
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
    bool m_preparing = false;                 // functions are compiled when Prepare ends
    std::deque<TCFunction> m_functions;
    TCCodeArena m_code;                       // the code of every script function
    QHash<QByteArray, int> m_symbolIds;
    std::vector<QByteArray> m_symbolNames;

    TCVariableStore m_globals;
    std::vector<TCVariable *> m_globalFirst;   // symbol -> its first global, null for none
    TCVarStack m_globalStack;

    TCVariableStore m_variables;          // the stacks of all active calls, innermost last
    size_t m_variablesTop = 0;
    // Per active call: slot -> the first variable of its name. A call's slots lie in one chunk
    // and never move while it runs, so its stack keeps a pointer to them.
    struct SlotChunk {
        std::unique_ptr<TCVariable *[]> entries;
        size_t size = 0;
    };
    std::vector<SlotChunk> m_slotChunks;
    size_t m_slotChunk = 0;   // the chunk in use
    size_t m_slotsTop = 0;    // slots used in it
    int m_depth = 0;
    const TCNode *m_hostCall = nullptr;   // the call node of the running host function
    quintptr m_stackLimit = 0;   // lowest address the evaluator may use on this thread's stack
    qint64 m_memoryBudget = kDefaultMemoryBudget;
    qint64 m_memoryInUse = 0;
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
