// The evaluator: executes statements and computes expressions of the program tree. Every
// statement yields the value of what it ran last (that is how a function's value comes about);
// a return ends only the block that directly holds it.
#include "c_interpreter.h"

#include "c_kinds.h"
#include "c_runtime_error.h"
#include "platform/Codec.h"
#include "platform/MessageService.h"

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

// A block whose value is always "none": no return directly in it, and a last statement that
// never has a value. Its loop can run without carrying values.
bool yieldsNothing(const TCNode *block)
{
    const TCNode *last = nullptr;
    for (const TCNode *statement = block->FirstChild; statement; statement = statement->Next) {
        if (statement->Kind == TCKind::Return)
            return false;
        last = statement;
    }
    if (!last)
        return true;
    switch (last->Kind) {
    case TCKind::Declaration:
    case TCKind::Assign:
    case TCKind::Increment:
    case TCKind::Decrement:
    case TCKind::PlusAssign:
    case TCKind::MinusAssign:
    case TCKind::StarAssign:
    case TCKind::SlashAssign:
    case TCKind::PercentAssign:
    case TCKind::For:
        return true;
    default:
        return false;
    }
}

bool compareOrder(int kind, int order)
{
    switch (kind) {
    case TCKind::Less: return order < 0;
    case TCKind::Greater: return order > 0;
    case TCKind::LessEqual: return order <= 0;
    case TCKind::GreaterEqual: return order >= 0;
    case TCKind::Equal: return order == 0;
    default: return order != 0;
    }
}

// Ints compare as signed numbers, bools by their byte, strings byte by byte.
bool compare(int kind, const TCValue &left, const TCValue &right)
{
    if (left.VarType == TCType::String)
        return compareOrder(kind, left.Str < right.Str ? -1 : (left.Str == right.Str ? 0 : 1));
    return compareOrder(kind, left.Int < right.Int ? -1 : (left.Int == right.Int ? 0 : 1));
}

// The string operand of an in-place append, when reading it can have no effect: a literal or a
// string variable that exists.
const QByteArray *plainString(const TCNode *node)
{
    return node->Kind == TCKind::StringLiteral ? &node->Text : nullptr;
}

} // namespace

// The fast path of the evaluator: a name of a script function's own stack is found through its
// slot, any other name of that function is a global; other stacks are searched.
TCVariable *TCInterpreterEx::findByNodeSlow(const TCNode *node, TCVarStack &stack)
{
    const TCNodeCache &cache = resolved(node);
    if (cache.owner && cache.owner == stack.function) {
        if (cache.slot >= 0) {
            if (TCVariable *variable = m_slots[stack.slotBase + static_cast<size_t>(cache.slot)])
                return variable;
        }
        return findGlobal(cache.symbol);
    }
    return find(stack, cache.symbol);
}

TCValue TCInterpreterEx::evaluate(const TCNode *node, TCVarStack &stack)
{
    if (!node)
        return {};
    switch (node->Kind) {
    case TCKind::Block: return evalBlock(node, stack);
    case TCKind::Return: return evaluate(node->FirstChild, stack);
    case TCKind::Declaration:
    case TCKind::Assign:
    case TCKind::Increment:
    case TCKind::Decrement:
    case TCKind::PlusAssign:
    case TCKind::MinusAssign:
    case TCKind::StarAssign:
    case TCKind::SlashAssign:
    case TCKind::PercentAssign: execute(node, stack); return {};
    case TCKind::IfStatement: return evalIf(node, stack);
    case TCKind::While: return evalWhile(node, stack);
    case TCKind::Do: return evalDoWhile(node, stack);
    case TCKind::For: return evalFor(node, stack);
    case TCKind::Call: return evalCall(node, stack);
    case TCKind::IntLiteral: return evalIntLiteral(node);
    case TCKind::StringLiteral: {
        TCValue value;   // literals are never longer than 255 bytes
        value.VarType = TCType::String;
        value.Str = node->Text;
        return value;
    }
    case TCKind::True: return NewBoolData(true);
    case TCKind::False: return NewBoolData(false);
    case TCKind::Identifier: {
        qint32 number = 0;
        if (!node->FirstChild && peekInt(node, stack, number))
            return NewIntData(number);
        return evalVariable(node, stack);
    }
    case TCKind::Plus:
    case TCKind::Minus:
    case TCKind::Star:
    case TCKind::Slash:
    case TCKind::Percent: return evalArithmetic(node, stack);
    case TCKind::Less:
    case TCKind::Greater:
    case TCKind::NotEqual:
    case TCKind::Equal:
    case TCKind::LessEqual:
    case TCKind::GreaterEqual: return evalComparison(node, stack);
    case TCKind::And:
    case TCKind::Or: return evalLogic(node, stack);
    case TCKind::Not: return evalNot(node, stack);
    default: return {};
    }
}

// block -> its statements in order; a return statement directly in it ends it. Only the value
// of the statement that runs last can become the block's value.
TCValue TCInterpreterEx::evalBlock(const TCNode *node, TCVarStack &stack)
{
    for (const TCNode *statement = node->FirstChild; statement; statement = statement->Next) {
        if (!statement->Next || statement->Kind == TCKind::Return)
            return evaluate(statement, stack);
        execute(statement, stack);
    }
    return {};
}

// A statement whose value nobody uses.
void TCInterpreterEx::execute(const TCNode *node, TCVarStack &stack)
{
    switch (node->Kind) {
    case TCKind::Declaration: Declare(stack, node); return;
    case TCKind::Assign: evalAssign(node, stack); return;
    case TCKind::Increment:
    case TCKind::Decrement: evalIncrement(node, stack); return;
    case TCKind::PlusAssign:
    case TCKind::MinusAssign:
    case TCKind::StarAssign:
    case TCKind::SlashAssign:
    case TCKind::PercentAssign: evalCompound(node, stack); return;
    case TCKind::For: evalFor(node, stack); return;
    case TCKind::Block: executeBlock(node, stack); return;
    case TCKind::While: executeWhile(node, stack); return;
    case TCKind::Call: evalCall(node, stack); return;
    case TCKind::IfStatement: executeIf(node, stack); return;
    default: evaluate(node, stack); return;
    }
}

void TCInterpreterEx::executeBlock(const TCNode *node, TCVarStack &stack)
{
    for (const TCNode *statement = node->FirstChild; statement; statement = statement->Next) {
        execute(statement, stack);
        if (statement->Kind == TCKind::Return)
            return;
    }
}

void TCInterpreterEx::executeWhile(const TCNode *node, TCVarStack &stack)
{
    while (condition(node->FirstChild, node, stack)) {
        takeStep(node);
        execute(node->FirstChild->Next, stack);
    }
}

void TCInterpreterEx::executeIf(const TCNode *node, TCVarStack &stack)
{
    const TCNode *test = node->FirstChild;
    if (condition(test, node, stack))
        execute(test->Next, stack);
    else if (test->Next->Next)
        execute(test->Next->Next, stack);
}

// The value of an int literal or an int variable or element without evaluating anything that
// could have an effect; false when the node is anything else (the caller then evaluates it).
bool TCInterpreterEx::peekIntSlow(const TCNode *node, TCVarStack &stack, qint32 &out)
{
    if (node->Kind == TCKind::IntLiteral) {
        const TCNodeCache &cache = resolved(node);
        out = cache.intValue;
        return cache.intValid;
    }
    if (node->Kind != TCKind::Identifier)
        return false;
    const TCVariable *variable = findByNode(node, stack);
    if (!variable || variable->VarType != TCType::Int)
        return false;
    if (!node->FirstChild) {
        if (variable->IsArray)
            return false;
        out = variable->Int;
        return true;
    }
    qint32 subscript = 0;
    if (!variable->IsArray || !peekInt(node->FirstChild, stack, subscript) || subscript < -1 || subscript >= kMaxElements)
        return false;
    const size_t slot = subscript < 0 ? 0 : static_cast<size_t>(subscript);
    const std::vector<qint32> *numbers = variable->Elements ? &variable->Elements->numbers : nullptr;
    out = numbers && slot < numbers->size() ? (*numbers)[slot] : 0;
    return true;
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

// Comparisons of two ints are decided without values; anything else is evaluated.
inline bool TCInterpreterEx::condition(const TCNode *expression, const TCNode *statement, TCVarStack &stack)
{
    switch (expression ? expression->Kind : 0) {
    case TCKind::Less:
    case TCKind::Greater:
    case TCKind::NotEqual:
    case TCKind::Equal:
    case TCKind::LessEqual:
    case TCKind::GreaterEqual: {
        qint32 left = 0;
        qint32 right = 0;
        if (peekInt(expression->FirstChild, stack, left) && peekInt(expression->FirstChild->Next, stack, right))
            return compareOrder(expression->Kind, left < right ? -1 : (left == right ? 0 : 1));
        break;
    }
    default:
        break;
    }
    return evaluatedCondition(expression, statement, stack);
}

bool TCInterpreterEx::evaluatedCondition(const TCNode *expression, const TCNode *statement, TCVarStack &stack)
{
    const TCValue value = evaluate(expression, stack);
    requireValue(value, expression ? expression : statement);
    return truthOf(value);
}

TCValue TCInterpreterEx::evalIf(const TCNode *node, TCVarStack &stack)
{
    const TCNode *test = node->FirstChild;
    if (condition(test, node, stack))
        return evaluate(test->Next, stack);
    return test->Next ? evaluate(test->Next->Next, stack) : TCValue();
}

TCValue TCInterpreterEx::evalWhile(const TCNode *node, TCVarStack &stack)
{
    const TCNode *test = node->FirstChild;
    if (yieldsNothing(test->Next)) {
        executeWhile(node, stack);
        return {};
    }
    TCValue result;
    while (condition(test, node, stack)) {
        takeStep(node);
        result = evaluate(test->Next, stack);
    }
    return result;
}

TCValue TCInterpreterEx::evalDoWhile(const TCNode *node, TCVarStack &stack)
{
    const TCNode *body = node->FirstChild;
    TCValue result;
    do {
        takeStep(node);
        result = evaluate(body, stack);
    } while (condition(body->Next, node, stack));
    return result;
}

TCValue TCInterpreterEx::evalFor(const TCNode *node, TCVarStack &stack)
{
    const TCNode *start = node->FirstChild;
    const TCNode *test = start->Next;
    const TCNode *step = test->Next;
    const TCNode *body = step->Next;
    execute(start, stack);
    while (condition(test, node, stack)) {
        takeStep(node);
        execute(body, stack);
        execute(step, stack);
    }
    return {};
}

TCValue TCInterpreterEx::evalCall(const TCNode *node, TCVarStack &stack)
{
    const TCFunction *function = functionFor(node);
    if (!function)
        return callHost(node->Text, stack);
    int argumentCount = 0;
    for (const TCNode *argument = node->FirstChild; argument; argument = argument->Next)
        ++argumentCount;
    return callWithArguments(*function, node, argumentCount, stack);
}

TCValue TCInterpreterEx::evalIntLiteral(const TCNode *node)
{
    const TCNodeCache &cache = resolved(node);
    if (!cache.intValid)
        raiseRuntimeError(TCRuntimeText::numberOutOfRange(node->Text), node->Line, node->Column);
    return NewIntData(cache.intValue);
}

// The subscript of a variable node or an assignment target as an int.
inline qint32 TCInterpreterEx::evalSubscript(const TCNode *target, TCVarStack &stack)
{
    qint32 subscript = 0;
    if (peekInt(target->FirstChild, stack, subscript) && subscript >= -1 && subscript < kMaxElements)
        return subscript;
    return evaluatedSubscript(target, stack);
}

qint32 TCInterpreterEx::evaluatedSubscript(const TCNode *target, TCVarStack &stack)
{
    const TCNode *index = target->FirstChild;
    qint32 subscript = 0;
    if (!peekInt(index, stack, subscript)) {
        const TCValue value = evaluate(index, stack);
        requireValue(value, index);
        subscript = intFrom(value.VarType, value.Int, value.Str);
    }
    if (subscript < -1 || subscript >= kMaxElements)
        raiseRuntimeError(TCRuntimeText::indexOutOfRange(subscript), target->Line, target->Column);
    return subscript;
}

TCValue TCInterpreterEx::evalVariable(const TCNode *node, TCVarStack &stack)
{
    qint32 number = 0;
    if (!node->FirstChild && peekInt(node, stack, number))
        return NewIntData(number);
    const qint32 subscript = subscriptOf(node, stack);
    if (const TCVariable *variable = findByNode(node, stack))
        return valueOf(*variable, subscript);
    return CopyVariable(stack, node->Text, subscript);
}

// target = value: the value first, then the target's subscript; an array value resizes the
// target and copies its elements 1 to Count.
void TCInterpreterEx::evalAssign(const TCNode *node, TCVarStack &stack)
{
    const TCNode *target = node->FirstChild;
    qint32 number = 0;
    if (tryIntExpression(target->Next, stack, number)) {
        const qint32 subscript = subscriptOf(target, stack);
        TCVariable *variable = findByNode(target, stack);
        if (variable && variable->VarType == TCType::Int && !variable->IsArray)
            variable->Int = number;
        else if (variable && variable->VarType == TCType::Int && variable->Elements &&
                 static_cast<size_t>(subscript < 0 ? 0 : subscript) < variable->Elements->numbers.size())
            variable->Elements->numbers[static_cast<size_t>(subscript < 0 ? 0 : subscript)] = number;
        else
            storeInto(target, subscript, NewIntData(number), stack);
        return;
    }
    evalAssignValue(node, stack);
}

void TCInterpreterEx::evalAssignValue(const TCNode *node, TCVarStack &stack)
{
    const TCNode *target = node->FirstChild;
    if (appendInPlace(target, target->Next, stack))
        return;
    const TCValue value = evaluate(target->Next, stack);
    requireValue(value, node);
    const qint32 subscript = subscriptOf(target, stack);
    if (value.VarType == TCType::Int && !value.IsArray) {
        TCVariable *variable = findByNode(target, stack);
        if (variable && variable->VarType == TCType::Int && !variable->IsArray) {
            variable->Int = value.Int;
            return;
        }
    }
    if (value.IsArray)
        assignArray(target, value, stack);
    else
        storeInto(target, subscript, value, stack);
}

// 's = s + x' for a string variable s and a literal or string variable x appends to s where it
// is, as the copy, the join and the store would; false when the statement is not of that shape.
bool TCInterpreterEx::appendInPlace(const TCNode *target, const TCNode *value, TCVarStack &stack)
{
    if (target->FirstChild || value->Kind != TCKind::Plus)
        return false;
    const TCNode *left = value->FirstChild;
    const TCNode *right = left->Next;
    if (left->Kind != TCKind::Identifier || left->FirstChild || left->Text != target->Text)
        return false;
    TCVariable *variable = findByNode(target, stack);
    if (!variable || variable->IsArray || variable->VarType != TCType::String || findByNode(left, stack) != variable)
        return false;
    const QByteArray *text = plainString(right);
    const TCVariable *other = nullptr;
    if (!text && right->Kind == TCKind::Identifier && !right->FirstChild) {
        other = findByNode(right, stack);
        if (!other || other->IsArray || other->VarType != TCType::String)
            return false;
        text = &other->Str;
    }
    if (!text)
        return false;
    const QByteArray own = other == variable ? variable->Str : QByteArray();
    if (other == variable)
        text = &own;
    const qsizetype room = kMaxStringLength - variable->Str.size();
    if (room > 0 && !text->isEmpty())
        variable->Str.append(text->constData(), std::min(room, text->size()));
    return true;
}

// Stores a scalar value into the target's variable or element, or reports the missing name
// through the set operation of the value's type.
void TCInterpreterEx::storeInto(const TCNode *target, qint32 subscript, const TCValue &value, TCVarStack &stack)
{
    if (TCVariable *variable = findByNode(target, stack)) {
        store(*variable, subscript, value);
        return;
    }
    if (value.VarType == TCType::String)
        SetVarString(stack, target->Text, subscript, value.Str);
    else if (value.VarType == TCType::Bool)
        SetVarBool(stack, target->Text, subscript, value.Int != 0);
    else
        SetVarInt(stack, target->Text, subscript, value.Int);
}

void TCInterpreterEx::assignArray(const TCNode *target, const TCValue &value, TCVarStack &stack)
{
    SetArraySize(stack, target->Text, value.Count);
    for (qint32 k = 1; k <= value.Count; ++k) {
        const size_t slot = static_cast<size_t>(k);
        if (value.VarType == TCType::String)
            SetVarString(stack, target->Text, k, value.Elements->strings[slot]);
        else if (value.VarType == TCType::Bool)
            SetVarBool(stack, target->Text, k, value.Elements->numbers[slot] != 0);
        else
            SetVarInt(stack, target->Text, k, value.Elements->numbers[slot]);
    }
}

// target++ / target--: int variables and elements only; a bool or string is left unchanged.
void TCInterpreterEx::evalIncrement(const TCNode *node, TCVarStack &stack)
{
    const TCNode *target = node->FirstChild;
    if (!target->FirstChild) {
        TCVariable *variable = findByNode(target, stack);
        if (variable && variable->VarType == TCType::Int && !variable->IsArray) {
            const quint32 step = node->Kind == TCKind::Increment ? 1u : static_cast<quint32>(-1);
            variable->Int = static_cast<qint32>(static_cast<quint32>(variable->Int) + step);
            return;
        }
    }
    evalIncrementElement(node, stack);
}

void TCInterpreterEx::evalIncrementElement(const TCNode *node, TCVarStack &stack)
{
    const TCNode *target = node->FirstChild;
    const qint32 subscript = subscriptOf(target, stack);
    const quint32 step = node->Kind == TCKind::Increment ? 1u : static_cast<quint32>(-1);
    TCVariable *variable = findByNode(target, stack);
    if (!variable) {
        const qint32 current = GetVarInt(stack, target->Text, subscript);
        SetVarInt(stack, target->Text, subscript, static_cast<qint32>(static_cast<quint32>(current) + step));
        return;
    }
    if (variable->VarType != TCType::Int)
        return;
    if (!variable->IsArray) {
        variable->Int = static_cast<qint32>(static_cast<quint32>(variable->Int) + step);
        return;
    }
    const qint32 current = valueOf(*variable, subscript < 0 ? 0 : subscript).Int;
    store(*variable, subscript, NewIntData(static_cast<qint32>(static_cast<quint32>(current) + step)));
}

// target op= value: the target is read first (its subscript evaluated once), then the value.
void TCInterpreterEx::evalCompound(const TCNode *node, TCVarStack &stack)
{
    const TCNode *target = node->FirstChild;
    const qint32 subscript = subscriptOf(target, stack);
    TCVariable *variable = findByNode(target, stack);
    const TCValue current = variable ? valueOf(*variable, subscript) : CopyVariable(stack, target->Text, subscript);
    const TCValue value = evaluate(target->Next, stack);
    requireValue(current, node);
    requireValue(value, node);
    if (current.VarType != value.VarType)
        raiseAt(TCRuntimeText::arithmetic(), node);
    if (current.VarType == TCType::Int)
        storeInto(target, subscript, NewIntData(intArithmetic(node->Kind, current.Int, value.Int, node)), stack);
    else if (current.VarType == TCType::String && node->Kind == TCKind::PlusAssign)
        storeInto(target, subscript, combine(TCKind::Plus, current, value, node), stack);
}

TCValue TCInterpreterEx::evalArithmetic(const TCNode *node, TCVarStack &stack)
{
    checkStackRoom(node, false);
    qint32 number = 0;
    if (peekInt(node->FirstChild, stack, number)) {
        qint32 other = 0;
        if (!peekInt(node->FirstChild->Next, stack, other)) {
            const TCValue right = evaluate(node->FirstChild->Next, stack);
            requireValue(right, node);
            if (right.VarType != TCType::Int)
                raiseAt(TCRuntimeText::arithmetic(), node);
            other = right.Int;
        }
        return NewIntData(intArithmetic(node->Kind, number, other, node));
    }
    const TCValue left = evaluate(node->FirstChild, stack);
    const TCValue right = evaluate(node->FirstChild->Next, stack);
    requireValue(left, node);
    requireValue(right, node);
    if (left.VarType != right.VarType)
        raiseAt(TCRuntimeText::arithmetic(), node);
    return combine(node->Kind, left, right, node);
}

TCValue TCInterpreterEx::evalComparison(const TCNode *node, TCVarStack &stack)
{
    checkStackRoom(node, false);
    const TCValue left = evaluate(node->FirstChild, stack);
    const TCValue right = evaluate(node->FirstChild->Next, stack);
    requireValue(left, node);
    requireValue(right, node);
    if (left.VarType != right.VarType)
        raiseAt(TCRuntimeText::comparison(), node);
    return NewBoolData(compare(node->Kind, left, right));
}

// "&&" and the or operator evaluate both operands and combine their truth.
TCValue TCInterpreterEx::evalLogic(const TCNode *node, TCVarStack &stack)
{
    checkStackRoom(node, false);
    const TCValue left = evaluate(node->FirstChild, stack);
    const TCValue right = evaluate(node->FirstChild->Next, stack);
    requireValue(left, node);
    requireValue(right, node);
    const bool a = truthOf(left);
    const bool b = truthOf(right);
    return NewBoolData(node->Kind == TCKind::And ? (a && b) : (a || b));
}

TCValue TCInterpreterEx::evalNot(const TCNode *node, TCVarStack &stack)
{
    checkStackRoom(node, false);
    const TCValue operand = evaluate(node->FirstChild, stack);
    requireValue(operand, node);
    return NewBoolData(!truthOf(operand));
}
