// The compiled form of the program the interpreter runs: one TCCode per tree node, with the
// names resolved to slots and the shape of each operation chosen once, when it is compiled.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <deque>

struct TCNode;
struct TCFunction;

// How a name is found at run time.
namespace TCAccess {
enum : unsigned char {
    Slot,     // a name its function declares: the first variable in the call's slot, else the global
    Global,   // a name its function never declares: the first global of that name
    Search,   // code run in a stack of no script function: that stack from its start, then the globals
};
}

// What a node does; the specialised shapes check their guard (the types the shape needs) when
// they run and otherwise do what their kind's general operation does.
namespace TCOp {
enum : unsigned char {
    Nothing,            // no value (an empty statement, an unknown node)
    Block,
    Return,
    Declaration,
    Assign,
    AppendString,       // s = s + literal or string variable, in place when s is a string scalar
    Increment,          // ++ / -- on a variable or element
    Compound,           // += -= *= /= %=
    If,
    While,
    DoWhile,
    For,
    Call,
    IntLiteral,
    BadIntLiteral,      // a literal beyond 32 bits: an error when evaluated
    StringLiteral,
    BoolLiteral,
    Variable,           // a name, with or without subscript
    Arithmetic,
    ArithmeticPlain,    // both operands literals, variables without subscript or such arithmetic
                        // (three levels at most): ints are computed without values
    Comparison,
    ComparisonPlain,    // both operands literals or variables without subscript: operands of one
                        // type are compared where they are (strings in place)
    Logic,
    Not,
};
}

// The masks of the comparisons "==" and "!=" (see TCCode::Int).
constexpr qint32 kEqualMask = 0b010;
constexpr qint32 kNotEqualMask = 0b101;

struct TCCode {
    unsigned char Op = TCOp::Nothing;
    unsigned char Access = TCAccess::Search;   // variables and assignment targets
    int Kind = 0;                 // the node's kind
    int Symbol = -1;              // variables, declared names: the interned name
    int Slot = -1;                // TCAccess::Slot: the slot in the function's stack
    qint32 Int = 0;               // int literals; bool literals as 0 or 1; comparisons: the
                                  // orders that make them true (bit 0 less, 1 equal, 2 greater)
    const TCNode *Source = nullptr;   // position and text for messages
    TCCode *First = nullptr;      // children in order
    TCCode *Next = nullptr;
    int ChildCount = 0;
    const TCFunction *Function = nullptr;   // calls: their entry of the function table, if any

    const TCCode *second() const { return First ? First->Next : nullptr; }
};

// The storage of compiled code; nodes never move while the arena lives.
class TCCodeArena {
public:
    TCCode *make()
    {
        m_codes.emplace_back();
        return &m_codes.back();
    }
    void clear() { m_codes.clear(); }

private:
    std::deque<TCCode> m_codes;
};
