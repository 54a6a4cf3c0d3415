// Compiling the program tree into the interpreter's code: names become slots of their function's
// stack (or globals, or names searched for in a stack of no script function), literals their
// values, calls their entry of the function table, and each operation gets its shape.
#include "c_interpreter.h"

#include "c_kinds.h"

#include <utility>

namespace {

bool isIntLiteral(const TCNode *node, qint32 &value)
{
    bool ok = false;
    const qlonglong number = node->Text.toLongLong(&ok, 10);
    if (!ok || number < -2147483648LL || number > 2147483647LL)
        return false;
    value = static_cast<qint32>(number);
    return true;
}

// A literal or a variable without subscript: reading it has no effect and needs no value.
bool isPlain(const TCNode *node)
{
    return node && (node->Kind == TCKind::IntLiteral || node->Kind == TCKind::StringLiteral ||
                    node->Kind == TCKind::True || node->Kind == TCKind::False ||
                    (node->Kind == TCKind::Identifier && !node->FirstChild));
}

// The orders (bit 0: less, bit 1: equal, bit 2: greater) for which a comparison holds.
qint32 comparisonMask(int kind)
{
    switch (kind) {
    case TCKind::Less: return 0b001;
    case TCKind::Greater: return 0b100;
    case TCKind::LessEqual: return 0b011;
    case TCKind::GreaterEqual: return 0b110;
    case TCKind::Equal: return kEqualMask;
    default: return kNotEqualMask;
    }
}

bool isArithmetic(int kind)
{
    return kind == TCKind::Plus || kind == TCKind::Minus || kind == TCKind::Star || kind == TCKind::Slash ||
           kind == TCKind::Percent;
}

// A plain operand, or arithmetic of such operands a few levels deep (`65 + i % 26`): computed
// without values when all of it is int. The depth bounds the native recursion of that path.
bool isPlainArithmetic(const TCNode *node, int depth)
{
    if (isPlain(node))
        return true;
    if (!node || depth == 0 || !isArithmetic(node->Kind) || !node->FirstChild)
        return false;
    return isPlainArithmetic(node->FirstChild, depth - 1) && isPlainArithmetic(node->FirstChild->Next, depth - 1);
}

bool isPlainVariable(const TCNode *node)
{
    return node && node->Kind == TCKind::Identifier && !node->FirstChild;
}

} // namespace

// The operation a node compiles to; the shapes depend on the syntax only, their guards on the
// types at run time.
unsigned char TCInterpreterEx::shapeOf(const TCNode *node, const TCCode *code)
{
    const TCNode *first = node->FirstChild;
    const TCNode *second = first ? first->Next : nullptr;
    switch (node->Kind) {
    case TCKind::Block: return TCOp::Block;
    case TCKind::Return: return TCOp::Return;
    case TCKind::Declaration: return TCOp::Declaration;
    case TCKind::Assign: {
        // s = s + x with x a literal or a plain variable
        if (isPlainVariable(first) && second && second->Kind == TCKind::Plus) {
            const TCNode *left = second->FirstChild;
            const TCNode *right = left ? left->Next : nullptr;
            if (isPlainVariable(left) && left->Text == first->Text && right &&
                (right->Kind == TCKind::StringLiteral || isPlainVariable(right)))
                return TCOp::AppendString;
        }
        return TCOp::Assign;
    }
    case TCKind::Increment:
    case TCKind::Decrement: return TCOp::Increment;
    case TCKind::PlusAssign:
    case TCKind::MinusAssign:
    case TCKind::StarAssign:
    case TCKind::SlashAssign:
    case TCKind::PercentAssign: return TCOp::Compound;
    case TCKind::IfStatement: return TCOp::If;
    case TCKind::While: return TCOp::While;
    case TCKind::Do: return TCOp::DoWhile;
    case TCKind::For: return TCOp::For;
    case TCKind::Call: return TCOp::Call;
    case TCKind::IntLiteral: return code->Op;   // decided with its value
    case TCKind::StringLiteral: return TCOp::StringLiteral;
    case TCKind::True:
    case TCKind::False: return TCOp::BoolLiteral;
    case TCKind::Identifier: return TCOp::Variable;
    case TCKind::Plus:
    case TCKind::Minus:
    case TCKind::Star:
    case TCKind::Slash:
    case TCKind::Percent:
        return isPlainArithmetic(first, 3) && isPlainArithmetic(second, 3) ? TCOp::ArithmeticPlain : TCOp::Arithmetic;
    case TCKind::Less:
    case TCKind::Greater:
    case TCKind::NotEqual:
    case TCKind::Equal:
    case TCKind::LessEqual:
    case TCKind::GreaterEqual: return isPlain(first) && isPlain(second) ? TCOp::ComparisonPlain : TCOp::Comparison;
    case TCKind::And:
    case TCKind::Or: return TCOp::Logic;
    case TCKind::Not: return TCOp::Not;
    default: return TCOp::Nothing;
    }
}

// Builds the code of a node and everything below it. Trees of long operator chains are deep, so
// this walks with its own list instead of recursing.
TCCode *TCInterpreterEx::compile(const TCNode *top, const TCFunction *owner, const QHash<int, int> &slotBySymbol,
                                 TCCodeArena &arena)
{
    if (!top)
        return nullptr;
    TCCode *root = arena.make();
    std::vector<std::pair<const TCNode *, TCCode *>> pending{{top, root}};
    while (!pending.empty()) {
        const auto [node, code] = pending.back();
        pending.pop_back();
        code->Kind = node->Kind;
        code->Source = node;
        if (node->Kind == TCKind::Identifier) {
            code->Symbol = symbolOf(node->Text);
            if (owner) {
                code->Slot = slotBySymbol.value(code->Symbol, -1);
                code->Access = code->Slot >= 0 ? TCAccess::Slot : TCAccess::Global;
            } else {
                code->Access = TCAccess::Search;
            }
        } else if (node->Kind == TCKind::IntLiteral) {
            code->Op = isIntLiteral(node, code->Int) ? TCOp::IntLiteral : TCOp::BadIntLiteral;
        } else if (node->Kind == TCKind::True || node->Kind == TCKind::False) {
            code->Int = node->Kind == TCKind::True ? 1 : 0;
        } else if (node->Kind == TCKind::Call) {
            code->Function = lookUpFunction(node->Text);
        }
        code->Op = shapeOf(node, code);
        if (code->Op == TCOp::Comparison || code->Op == TCOp::ComparisonPlain)
            code->Int = comparisonMask(node->Kind);
        TCCode **link = &code->First;
        for (const TCNode *child = node->FirstChild; child; child = child->Next) {
            TCCode *made = arena.make();
            *link = made;
            link = &made->Next;
            ++code->ChildCount;
            pending.emplace_back(child, made);
        }
    }
    return root;
}

// Every script function gets its code; calls are bound to the function table as it is now, so
// this runs again when the table changes later. Code that may still run is kept.
void TCInterpreterEx::compileFunctions()
{
    for (TCFunction &function : m_functions) {
        if (!function.Definition)
            continue;
        QHash<int, int> slotBySymbol;
        for (size_t slot = 0; slot < function.slotSymbols.size(); ++slot)
            slotBySymbol.insert(function.slotSymbols[slot], static_cast<int>(slot));
        function.Code = compile(function.Body, &function, slotBySymbol, m_code);
    }
}
