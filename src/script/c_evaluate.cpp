// The evaluator: runs the compiled code of statements and expressions. Every statement yields the
// value of what it ran last (that is how a function's value comes about); a return ends only the
// block that directly holds it. The shapes chosen when compiling run here too: when their guard
// fails they do what the general operation of their kind does.
#include "c_interpreter.h"

#include "c_kinds.h"
#include "c_runtime_error.h"

#include <cstring>
#include <type_traits>
#include <utility>
#include <limits>

namespace {

[[noreturn]] void raiseAt(const char *what, const TCNode *node)
{
    raiseRuntimeError(QString::fromUtf8(what), node->Line, node->Column);
}

void requireValue(const TCValue &value, const TCNode *node)
{
    if (!value.hasValue())
        raiseAt(TCRuntimeText::missingValue(), node);
}

int orderOf(qint32 left, qint32 right)
{
    return left < right ? -1 : (left == right ? 0 : 1);
}

// Strings compare byte by byte (unsigned), a shorter prefix first; one pass over the bytes.
int orderOf(const QByteArray &left, const QByteArray &right)
{
    const qsizetype common = std::min(left.size(), right.size());
    const int bytes = common ? std::memcmp(left.constData(), right.constData(), static_cast<size_t>(common)) : 0;
    if (bytes != 0)
        return bytes < 0 ? -1 : 1;
    return orderOf(static_cast<qint32>(left.size()), static_cast<qint32>(right.size()));
}

// A comparison's outcome for an order (-1, 0, 1): the bit of that order in the mask its code
// holds (see TCCode::Int).
bool compareOrder(const TCCode *code, int order)
{
    return (code->Int >> (order + 1)) & 1;
}

// A comparison of two strings. "==" and "!=" need no order: strings of two lengths differ
// without a look at their bytes, and most of one length differ in their first byte.
[[gnu::always_inline]] inline bool compareStrings(const TCCode *code, const QByteArray &left, const QByteArray &right)
{
    if (code->Int == kEqualMask || code->Int == kNotEqualMask) {
        const qsizetype size = left.size();
        bool equal = size == right.size();
        if (equal && size > 0) {
            const char *a = left.constData();
            const char *b = right.constData();
            equal = a[0] == b[0] && std::memcmp(a + 1, b + 1, static_cast<size_t>(size - 1)) == 0;
        }
        return equal == (code->Int == kEqualMask);
    }
    return compareOrder(code, orderOf(left, right));
}

// Arithmetic on two values of one type. Strings know only "+" (joined, cut to 255 bytes); the
// other operators on strings, and all of them on bools, leave the left operand unchanged, as
// the compound assignments leave their target unchanged.
TCValue combine(int kind, const TCValue &left, const TCValue &right, const TCNode *node)
{
    if (left.VarType == TCType::Int)
        return NewIntData(TCInterpreterEx::intArithmetic(kind, left.Int, right.Int, node));
    if (left.VarType == TCType::String && kind == TCKind::Plus)
        return NewStringData(left.Str + right.Str.left(kMaxStringLength - left.Str.size()));
    TCValue unchanged = left;
    unchanged.IsArray = false;
    unchanged.Elements.reset();
    return unchanged;
}

} // namespace

// One evaluator for both uses of a statement: R is TCValue where its value is wanted (the last
// statement of a function, operands, arguments) and TCNoValue where it is dropped, so statements
// whose value nobody needs carry none.
template <class R>
R TCInterpreterEx::evaluate(const TCCode *code, TCVarStack &stack)
{
    if (!code)
        return R();
    switch (code->Op) {
    case TCOp::Block: return evalBlock<R>(code, stack);
    case TCOp::Return: return evaluate<R>(code->First, stack);
    case TCOp::Declaration: declare(stack, code); return R();
    case TCOp::Assign: evalAssign(code, stack); return R();
    case TCOp::AppendString: evalAppendString(code, stack); return R();
    case TCOp::Increment: evalIncrement(code, stack); return R();
    case TCOp::Compound: evalCompound(code, stack); return R();
    case TCOp::If: return evalIf<R>(code, stack);
    case TCOp::While: return evalWhile<R>(code, stack);
    case TCOp::DoWhile: return evalDoWhile<R>(code, stack);
    case TCOp::For: evalFor(code, stack); return R();
    case TCOp::Call: return R(evalCall(code, stack));
    default: break;
    }
    if constexpr (std::is_same_v<R, TCNoValue>) {
        evaluate<TCValue>(code, stack);   // an expression statement: its effects, its errors
        return R();
    } else {
        return evalExpression(code, stack);
    }
}

// A statement whose value is dropped: the frequent simple ones run right here, inlined into the
// block, loop or branch that holds them, the others through the dispatch.
[[gnu::always_inline]] inline void TCInterpreterEx::runStatement(const TCCode *statement, TCVarStack &stack)
{
    switch (statement->Op) {
    case TCOp::Assign: evalAssign(statement, stack); return;
    case TCOp::Increment: evalIncrement(statement, stack); return;
    case TCOp::AppendString: evalAppendString(statement, stack); return;
    default: evaluate<TCNoValue>(statement, stack); return;
    }
}

// A statement with the value its holder wants.
template <class R>
[[gnu::always_inline]] inline R TCInterpreterEx::runStatementFor(const TCCode *statement, TCVarStack &stack)
{
    if constexpr (std::is_same_v<R, TCNoValue>) {
        if (statement)
            runStatement(statement, stack);
        return R();
    } else {
        return evaluate<R>(statement, stack);
    }
}

// The expressions, inlined into the evaluator (one native frame less for every operand).
[[gnu::always_inline]] inline TCValue TCInterpreterEx::evalExpression(const TCCode *code, TCVarStack &stack)
{
    switch (code->Op) {
    case TCOp::IntLiteral: return NewIntData(code->Int);
    case TCOp::BadIntLiteral:
        raiseRuntimeError(TCRuntimeText::numberOutOfRange(code->Source->Text), code->Source->Line, code->Source->Column);
    case TCOp::StringLiteral: {
        TCValue value;   // literals are never longer than 255 bytes
        value.VarType = TCType::String;
        value.Str = code->Source->Text;
        return value;
    }
    case TCOp::BoolLiteral: return NewBoolData(code->Int != 0);
    case TCOp::Variable: return evalVariable(code, stack);
    case TCOp::ArithmeticPlain: {
        qint32 number = 0;
        if (arithmeticPlain(code, stack, number))
            return NewIntData(number);
        return evalArithmetic(code, stack);
    }
    case TCOp::Arithmetic: return evalArithmetic(code, stack);
    case TCOp::ComparisonPlain: {
        bool result = false;
        if (comparePlain(code, stack, result))
            return NewBoolData(result);
        return evalComparison(code, stack);
    }
    case TCOp::Comparison: return evalComparison(code, stack);
    case TCOp::Logic: return evalLogic(code, stack);
    case TCOp::Not: return evalNot(code, stack);
    default: return {};
    }
}

// Two plain operands of one type, compared where they are; false when the guard fails (a missing
// variable, an array, two types), which the general comparison then reports.
[[gnu::always_inline]] inline bool TCInterpreterEx::comparePlain(const TCCode *code, TCVarStack &stack, bool &result)
{
    Plain left;
    Plain right;
    if (!readPlain(code->First, stack, left) || !readPlain(code->First->Next, stack, right) || left.type != right.type)
        return false;
    result = left.type == TCType::String ? compareStrings(code, *left.text, *right.text)
                                         : compareOrder(code, orderOf(left.number, right.number));
    return true;
}

// block -> its statements in order; a return statement directly in it ends it. Only the value
// of the statement that runs last can become the block's value.
template <class R>
[[gnu::always_inline]] inline R TCInterpreterEx::evalBlock(const TCCode *code, TCVarStack &stack)
{
    for (const TCCode *statement = code->First; statement; statement = statement->Next) {
        if (statement->Op == TCOp::Return)
            return evaluate<R>(statement->First, stack);
        if (!statement->Next)
            return runStatementFor<R>(statement, stack);
        runStatement(statement, stack);
    }
    return R();
}

// Division and remainder of two ints: truncating toward zero; by zero, and the one quotient that
// does not fit, end the run.
qint32 TCInterpreterEx::intDivision(int kind, qint32 left, qint32 right, const TCNode *node)
{
    if (right == 0)
        raiseAt(TCRuntimeText::divisionByZero(), node);
    if (left == std::numeric_limits<qint32>::min() && right == -1)
        raiseAt(TCRuntimeText::divisionOverflow(), node);
    if (kind == TCKind::Slash || kind == TCKind::SlashAssign)
        return left / right;
    return left % right;
}

// The truth of a condition; a comparison of plain operands is decided without values.
[[gnu::always_inline]] inline bool TCInterpreterEx::truth(const TCCode *expression, const TCCode *statement, TCVarStack &stack)
{
    bool result = false;
    if (expression && expression->Op == TCOp::ComparisonPlain && comparePlain(expression, stack, result))
        return result;
    const TCValue value = evaluate<TCValue>(expression, stack);
    requireValue(value, expression ? expression->Source : statement->Source);
    return truthOf(value);
}

template <class R>
R TCInterpreterEx::evalIf(const TCCode *code, TCVarStack &stack)
{
    // An "else if" chain runs in this loop, one step a link, instead of one native call each.
    for (;;) {
        const TCCode *test = code->First;
        if (truth(test, code, stack))
            return evaluate<R>(test->Next, stack);
        const TCCode *otherwise = test->Next ? test->Next->Next : nullptr;
        if (!otherwise || otherwise->Op != TCOp::If)
            return evaluate<R>(otherwise, stack);
        code = otherwise;
    }
}

// A loop's value is that of the last run of its body.
template <class R>
R TCInterpreterEx::evalWhile(const TCCode *code, TCVarStack &stack)
{
    const TCCode *test = code->First;
    R result{};
    while (truth(test, code, stack)) {
        takeStep(code->Source);
        const TCCode *body = test->Next;
        result = body && body->Op == TCOp::Block ? evalBlock<R>(body, stack) : evaluate<R>(body, stack);
    }
    return result;
}

template <class R>
R TCInterpreterEx::evalDoWhile(const TCCode *code, TCVarStack &stack)
{
    const TCCode *body = code->First;
    R result{};
    do {
        takeStep(code->Source);
        result = evaluate<R>(body, stack);
    } while (truth(body->Next, code, stack));
    return result;
}

void TCInterpreterEx::evalFor(const TCCode *code, TCVarStack &stack)
{
    const TCCode *start = code->First;
    const TCCode *test = start->Next;
    const TCCode *step = test->Next;
    const TCCode *body = step->Next;
    evaluate<TCNoValue>(start, stack);
    while (truth(test, code, stack)) {
        takeStep(code->Source);
        if (body && body->Op == TCOp::Block)
            evalBlock<TCNoValue>(body, stack);
        else
            runStatementFor<TCNoValue>(body, stack);
        runStatementFor<TCNoValue>(step, stack);
    }
}

[[gnu::always_inline]] inline TCValue TCInterpreterEx::evalCall(const TCCode *code, TCVarStack &stack)
{
    if (!code->Function)
        return callHost(code->Source->Text, stack);
    return callWithArguments(*code->Function, code, stack);
}

// The subscript of a variable or an assignment target as an int.
[[gnu::always_inline]] inline qint32 TCInterpreterEx::evalSubscript(const TCCode *target, TCVarStack &stack)
{
    const TCCode *index = target->First;
    qint32 subscript = 0;
    if (!plainInt(index, stack, subscript)) {
        const TCValue value = evaluate<TCValue>(index, stack);
        requireValue(value, index->Source);
        subscript = intFrom(value.VarType, value.Int, value.Str);
    }
    if (subscript < -1 || subscript >= kMaxElements)
        raiseRuntimeError(TCRuntimeText::indexOutOfRange(subscript), target->Source->Line, target->Source->Column);
    return subscript;
}

[[gnu::always_inline]] inline TCValue TCInterpreterEx::evalVariable(const TCCode *code, TCVarStack &stack)
{
    const qint32 subscript = subscriptOf(code, stack);
    if (const TCVariable *variable = lookup(code, stack)) {
        if (!variable->IsArray && variable->VarType != TCType::String) {
            TCValue value;   // ints and bools need no copy of anything else
            value.VarType = variable->VarType;
            value.Int = variable->Int;
            return value;
        }
        return valueOf(*variable, subscript);
    }
    return CopyVariable(stack, code->Source->Text, subscript);
}

// target = value: the value first, then the target's subscript; an array value resizes the
// target and copies its elements 1 to Count.
[[gnu::always_inline]] inline void TCInterpreterEx::evalAssign(const TCCode *code, TCVarStack &stack)
{
    const TCCode *target = code->First;
    qint32 number = 0;
    if (plainInt(target->Next, stack, number)) {
        // an int of the plain shapes: no value is made unless the target needs a conversion
        const qint32 subscript = subscriptOf(target, stack);
        TCVariable *variable = lookup(target, stack);
        if (!storeInt(variable, subscript, number))
            storeInto(target, subscript, NewIntData(number), stack);
        return;
    }
    TCValue value = evaluate<TCValue>(target->Next, stack);
    requireValue(value, code->Source);
    const qint32 subscript = subscriptOf(target, stack);
    if (value.IsArray) {
        assignArray(target, value, stack);
        return;
    }
    TCVariable *variable = lookup(target, stack);
    if (variable && value.VarType == TCType::String && variable->VarType == TCType::String && !variable->IsArray &&
        value.Str.size() <= kMaxStringLength) {
        variable->Str = std::move(value.Str);
        return;
    }
    if (value.VarType == TCType::Int && storeInt(variable, subscript, value.Int))
        return;
    storeInto(target, subscript, value, stack);
}

// An int stored into an int scalar or an existing element of an int array; false for anything
// that needs the general store (a conversion, growth, a missing variable).
[[gnu::always_inline]] inline bool TCInterpreterEx::storeInt(TCVariable *variable, qint32 subscript, qint32 number)
{
    if (!variable || variable->VarType != TCType::Int)
        return false;
    if (!variable->IsArray) {
        variable->Int = number;
        return true;
    }
    const size_t slot = static_cast<size_t>(subscript < 0 ? 0 : subscript);
    if (!variable->Elements || slot >= variable->Elements->numbers.size())
        return false;
    variable->Elements->numbers[slot] = number;
    return true;
}

// 's = s + x' appends x to s where it is, as the copy, the join and the store would; any other
// types (or a missing variable) take the general assignment.
[[gnu::always_inline]] inline void TCInterpreterEx::evalAppendString(const TCCode *code, TCVarStack &stack)
{
    const TCCode *target = code->First;
    const TCCode *sum = target->Next;
    TCVariable *variable = lookup(target, stack);
    Plain right;
    if (!variable || variable->IsArray || variable->VarType != TCType::String ||
        lookup(sum->First, stack) != variable || !readPlain(sum->First->Next, stack, right) ||
        right.type != TCType::String) {
        evalAssign(code, stack);
        return;
    }
    const qsizetype room = kMaxStringLength - variable->Str.size();
    if (room <= 0 || right.text->isEmpty())
        return;
    if (right.text == &variable->Str) {
        const QByteArray own = variable->Str;
        variable->Str.append(own.constData(), std::min(room, own.size()));
    } else {
        variable->Str.append(right.text->constData(), std::min(room, right.text->size()));
    }
}

// Stores a scalar value into the target's variable or element, or reports the missing name
// through the set operation of the value's type.
void TCInterpreterEx::storeInto(const TCCode *target, qint32 subscript, const TCValue &value, TCVarStack &stack)
{
    if (TCVariable *variable = lookup(target, stack)) {
        store(*variable, subscript, value, target->Source);
        return;
    }
    const QByteArray &name = target->Source->Text;
    if (value.VarType == TCType::String)
        SetVarString(stack, name, subscript, value.Str);
    else if (value.VarType == TCType::Bool)
        SetVarBool(stack, name, subscript, value.Int != 0);
    else
        SetVarInt(stack, name, subscript, value.Int);
}

void TCInterpreterEx::assignArray(const TCCode *target, const TCValue &value, TCVarStack &stack)
{
    const QByteArray &name = target->Source->Text;
    const TCNode *outerHostCall = m_hostCall;
    m_hostCall = target->Source;   // where a budget or size error is reported
    struct Restore {
        const TCNode *&current;
        const TCNode *previous;
        ~Restore() { current = previous; }
    } restore{m_hostCall, outerHostCall};
    SetArraySize(stack, name, value.Count);
    for (qint32 k = 1; k <= value.Count; ++k) {
        const size_t slot = static_cast<size_t>(k);
        if (value.VarType == TCType::String)
            SetVarString(stack, name, k, value.Elements->strings[slot]);
        else if (value.VarType == TCType::Bool)
            SetVarBool(stack, name, k, value.Elements->numbers[slot] != 0);
        else
            SetVarInt(stack, name, k, value.Elements->numbers[slot]);
    }
}

// target++ / target--: int variables and elements only; a bool or string is left unchanged.
[[gnu::always_inline]] inline void TCInterpreterEx::evalIncrement(const TCCode *code, TCVarStack &stack)
{
    const TCCode *target = code->First;
    const qint32 subscript = subscriptOf(target, stack);
    const quint32 step = code->Kind == TCKind::Increment ? 1u : static_cast<quint32>(-1);
    TCVariable *variable = lookup(target, stack);
    if (!variable) {
        const QByteArray &name = target->Source->Text;
        const qint32 current = GetVarInt(stack, name, subscript);
        SetVarInt(stack, name, subscript, static_cast<qint32>(static_cast<quint32>(current) + step));
        return;
    }
    if (variable->VarType != TCType::Int)
        return;
    if (!variable->IsArray) {
        variable->Int = static_cast<qint32>(static_cast<quint32>(variable->Int) + step);
        return;
    }
    const qint32 current = valueOf(*variable, subscript < 0 ? 0 : subscript).Int;
    store(*variable, subscript, NewIntData(static_cast<qint32>(static_cast<quint32>(current) + step)), target->Source);
}

// target op= value: the target is read first (its subscript evaluated once), then the value.
void TCInterpreterEx::evalCompound(const TCCode *code, TCVarStack &stack)
{
    const TCCode *target = code->First;
    const qint32 subscript = subscriptOf(target, stack);
    TCVariable *variable = lookup(target, stack);
    const TCValue current = variable ? valueOf(*variable, subscript) : CopyVariable(stack, target->Source->Text, subscript);
    const TCValue value = evaluate<TCValue>(target->Next, stack);
    requireValue(current, code->Source);
    requireValue(value, code->Source);
    if (current.VarType != value.VarType)
        raiseAt(TCRuntimeText::arithmetic(), code->Source);
    if (current.VarType == TCType::Int)
        storeInto(target, subscript, NewIntData(intArithmetic(code->Kind, current.Int, value.Int, code->Source)), stack);
    else if (current.VarType == TCType::String && code->Kind == TCKind::PlusAssign)
        storeInto(target, subscript, combine(TCKind::Plus, current, value, code->Source), stack);
}

// The two operands of a binary operator: both evaluated, left first, then both must have a value.
[[gnu::always_inline]] inline std::pair<TCValue, TCValue> TCInterpreterEx::operandsOf(const TCCode *code, TCVarStack &stack)
{
    checkStackRoom(code->Source, false);
    std::pair<TCValue, TCValue> operands{evaluate<TCValue>(code->First, stack), TCValue()};
    operands.second = evaluate<TCValue>(code->First->Next, stack);
    requireValue(operands.first, code->Source);
    requireValue(operands.second, code->Source);
    return operands;
}

TCValue TCInterpreterEx::evalArithmetic(const TCCode *code, TCVarStack &stack)
{
    const auto [left, right] = operandsOf(code, stack);
    if (left.VarType != right.VarType)
        raiseAt(TCRuntimeText::arithmetic(), code->Source);
    return combine(code->Kind, left, right, code->Source);
}

TCValue TCInterpreterEx::evalComparison(const TCCode *code, TCVarStack &stack)
{
    const auto [left, right] = operandsOf(code, stack);
    if (left.VarType != right.VarType)
        raiseAt(TCRuntimeText::comparison(), code->Source);
    return NewBoolData(left.VarType == TCType::String ? compareStrings(code, left.Str, right.Str)
                                                      : compareOrder(code, orderOf(left.Int, right.Int)));
}

// "&&" and the or operator evaluate both operands and combine their truth.
TCValue TCInterpreterEx::evalLogic(const TCCode *code, TCVarStack &stack)
{
    const auto [left, right] = operandsOf(code, stack);
    const bool a = truthOf(left);
    const bool b = truthOf(right);
    return NewBoolData(code->Kind == TCKind::And ? (a && b) : (a || b));
}

TCValue TCInterpreterEx::evalNot(const TCCode *code, TCVarStack &stack)
{
    checkStackRoom(code->Source, false);
    const TCValue operand = evaluate<TCValue>(code->First, stack);
    requireValue(operand, code->Source);
    return NewBoolData(!truthOf(operand));
}

template TCValue TCInterpreterEx::evaluate<TCValue>(const TCCode *, TCVarStack &);
template TCNoValue TCInterpreterEx::evaluate<TCNoValue>(const TCCode *, TCVarStack &);
