// The numbers the script language shares between token kinds, tree node kinds and value types.
#pragma once

namespace TCKind {
enum : int {
    Unclassified = 0,
    IntLiteral = 1,
    Call = 4,
    While = 6,
    For = 7,
    Return = 8,
    OpenParen = 9,
    CloseParen = 10,
    OpenBrace = 11,
    CloseBrace = 12,
    Comma = 14,
    Semicolon = 15,
    Plus = 16,
    Minus = 17,
    Star = 18,
    Slash = 19,
    Less = 20,
    Greater = 21,
    NotEqual = 22,
    Assign = 23,
    Equal = 24,
    And = 25,
    Or = 26,
    Not = 27,
    If = 28,
    Else = 29,
    LessEqual = 30,
    GreaterEqual = 31,
    Increment = 32,
    PlusAssign = 33,
    Decrement = 34,
    MinusAssign = 35,
    StarAssign = 36,
    SlashAssign = 37,
    Program = 38,
    StringLiteral = 39,
    Int = 40,
    Bool = 41,
    String = 42,
    ParameterList = 43,
    Declaration = 44,
    FunctionDefinition = 45,
    End = 46,
    Block = 47,
    IfStatement = 49,
    FunctionName = 50,
    Identifier = 51,
    Void = 52,
    Percent = 53,
    PercentAssign = 54,
    OpenBracket = 55,
    CloseBracket = 56,
    ArrayMark = 57,
    ArrayType = 58,
    Do = 59,
    True = 60,
    False = 61,
    CharCode = 62,
};
}

// Type codes of values: the kinds of the type keywords.
namespace TCType {
enum : int {
    None = 0,   // no value (a void call, a failed read)
    Int = 40,
    Bool = 41,
    String = 42,
    Void = 52,  // result type only
};
}
