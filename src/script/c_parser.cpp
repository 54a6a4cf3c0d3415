// Parser of the install-script language. Every rule remembers the cursor on entry and puts it
// back when it fails, so the caller can try its next alternative; messages are recorded even in
// alternatives that are later abandoned, and only the one at the furthest token is kept.
#include "c_parser.h"

#include "c_kinds.h"
#include "platform/MessageService.h"

#include <initializer_list>

namespace {

// A linear scan of the listed kinds; an empty list matches nothing.
bool isOneOf(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// Nodes are made in the tree as rules go; nodes of abandoned alternatives are never unlinked from
// storage, they merely stay unattached until the tree is reset.
class Parser {
public:
    Parser(TCToken *first, TCSyntaxTree &tree) : m_cursor(first), m_tree(tree) {}

    bool program();
    const TCParseError &error() const { return m_error; }

private:
    // One saved cursor position; failing rules go back to it.
    struct Mark {
        TCTokenCursor &cursor;
        TCToken *saved;
        // Saves the token the cursor would hand out next; restore makes it the next one again,
        // undoing every take since.
        explicit Mark(TCTokenCursor &c) : cursor(c), saved(c.look()) {}
        void restore() const { cursor.set(saved); }
    };

    void record(const char *message, const TCToken *token);
    // Takes the next token; when it is not of the kind, records the message at it (or at `at`)
    // and returns null.
    TCToken *expect(int kind, const char *message, const TCToken *at = nullptr);
    // Rewinds to the mark and yields null, so `return fail(mark);` both undoes the rule's takes
    // and reports failure.
    TCNode *fail(const Mark &mark)
    {
        mark.restore();
        return nullptr;
    }

    TCNode *functionDefinition();
    bool parameterList(TCNode *function);
    TCNode *parameter();
    TCNode *declaration();
    TCNode *block();
    TCNode *statement();
    TCNode *terminated(TCNode *node, const Mark &mark);
    TCNode *assignment();
    TCNode *ifStatement();
    TCNode *call();
    TCNode *returnStatement();
    TCNode *whileStatement();
    TCNode *doWhileStatement();
    TCNode *forStatement();
    TCNode *expression();
    TCNode *binaryLevel(int level);
    TCNode *factor();
    TCNode *subscriptedName(TCToken *name);

    TCTokenCursor m_cursor;
    TCSyntaxTree &m_tree;
    TCParseError m_error;
    // Set by every record, also inside alternatives that are given up while another one succeeds;
    // program clears it after each accepted item.
    bool m_failed = false;
    // The current depth, shared by blocks and factors and kept by Nesting guards.
    int m_nesting = 0;

    // Counts how deeply blocks and parenthesised or negated expressions nest, so an absurdly
    // nested script is reported instead of overflowing the stack.
    class Nesting {
    public:
        explicit Nesting(Parser &parser) : m_parser(parser) { ++m_parser.m_nesting; }
        ~Nesting() { --m_parser.m_nesting; }
        // True from the 501st open guard on, blocks and factors counted together; the destructor
        // still gives the level back on the early return.
        bool tooDeep() const { return m_parser.m_nesting > kMaxNesting; }

    private:
        Parser &m_parser;
    };
    static constexpr int kMaxNesting = 500;
};

TCToken *Parser::expect(int kind, const char *message, const TCToken *at)
{
    // The token is taken even when it does not match; callers undo that with their own mark.
    TCToken *token = m_cursor.take();
    if (token->Kind == kind)
        return token;
    // When `at` is given the message points there instead: doWhile passes its `while` keyword for
    // a missing `(`.
    record(message, at ? at : token);
    return nullptr;
}

void Parser::record(const char *message, const TCToken *token)
{
    m_failed = true;
    // Only a strictly further token replaces the message, so among messages at one token the first
    // recorded stays. Example: for a top-level `int x;` functionDefinition records at `x` (token
    // 1); a later failure at token 2 would replace it, another at token 1 would not.
    if (token->Index > m_error.tokenIndex) {
        m_error.message = QString::fromUtf8(message);
        m_error.tokenIndex = token->Index;
        m_error.line = token->Line;
        m_error.column = token->Column;
    }
}

// program -> { functionDefinition | declaration ";" } END
bool Parser::program()
{
    // The `!m_failed` test matters only before the first item, since the flag is cleared after
    // every accepted one.
    while (m_cursor.look()->Kind != TCKind::End && !m_failed) {
        const Mark mark(m_cursor);
        TCNode *item = functionDefinition();
        // A top-level declaration is tried only after functionDefinition has failed; both begin
        // with a type keyword, and the function attempt fails at the name unless it is a function
        // name.
        if (!item) {
            item = declaration();
            if (item) {
                // The `;` is checked here rather than in declaration, because declaration is also
                // used for statements, where terminated reads it.
                TCToken *semicolon = m_cursor.take();
                if (semicolon->Kind != TCKind::Semicolon) {
                    record("Semikolon erwartet", semicolon);
                    item = fail(mark);
                }
            }
        }
        if (!item) {
            m_failed = true;   // every failing item has recorded a message; stop in any case
            break;
        }
        m_tree.root()->append(item);
        // Abandoned alternatives inside the accepted item may have set the flag through record;
        // clearing it lets the loop go on, while m_error keeps their message.
        m_failed = false;
    }
    // An empty program (End first) yields true.
    return !m_failed;
}

// functionDefinition -> type FUNCTIONNAME parameterList block
TCNode *Parser::functionDefinition()
{
    const Mark mark(m_cursor);
    TCToken *type = m_cursor.take();
    // Void is accepted only as a result type; parameter and declaration reject it.
    if (!isOneOf(type->Kind, {TCKind::Int, TCKind::Bool, TCKind::String, TCKind::Void})) {
        record("Rückgabetyp erwartet", type);
        return fail(mark);
    }
    TCToken *name = expect(TCKind::FunctionName, "Funktionsbezeichner erwartet");
    if (!name)
        return fail(mark);
    // The definition node carries the function's name as text; its children are the result type,
    // the ParameterList only when there are parameters, and the body, so the body is child 1 or 2.
    TCNode *function = m_tree.newNode(TCKind::FunctionDefinition, name, name->Text);
    function->append(m_tree.newNode(type->Kind, type));
    if (!parameterList(function))
        return fail(mark);
    TCNode *body = block();
    if (!body)
        return fail(mark);
    function->append(body);
    return function;
}

// parameterList -> "(" ")" | "(" parameter { "," parameter } ")"
bool Parser::parameterList(TCNode *function)
{
    TCToken *open = expect(TCKind::OpenParen, "Klammer auf erwartet");
    if (!open)
        return false;
    // Empty parentheses add no ParameterList node at all.
    if (m_cursor.look()->Kind == TCKind::CloseParen) {
        m_cursor.take();
        return true;
    }
    TCNode *list = m_tree.newNode(TCKind::ParameterList, open);
    for (;;) {
        TCNode *param = parameter();
        if (!param)
            return false;
        list->append(param);
        // After each parameter only `)` or `,` may follow; `(int a,)` fails inside parameter at
        // the `)`.
        TCToken *separator = m_cursor.take();
        if (separator->Kind == TCKind::CloseParen)
            break;
        if (separator->Kind != TCKind::Comma) {
            record("Klammer zu erwartet nach parameter-def-list", separator);
            return false;
        }
    }
    // The list is attached only once complete; on failure functionDefinition rewinds to its own
    // mark.
    function->append(list);
    return true;
}

// parameter -> ("INT" | "BOOL" | "STRING") IDENTIFIER
TCNode *Parser::parameter()
{
    const Mark mark(m_cursor);
    TCToken *type = m_cursor.take();
    if (!isOneOf(type->Kind, {TCKind::Int, TCKind::Bool, TCKind::String})) {
        record("Datentyp erwartet", type);
        return fail(mark);
    }
    TCToken *name = expect(TCKind::Identifier, "Bezeichner erwaret");
    if (!name)
        return fail(mark);
    // A parameter has the shape of a one-name declaration: a Declaration with a type node and one
    // Identifier, never an array mark.
    TCNode *param = m_tree.newNode(TCKind::Declaration, type);
    param->append(m_tree.newNode(type->Kind, type));
    param->append(m_tree.newNode(TCKind::Identifier, name, name->Text));
    return param;
}

// declaration -> ("INT" | "BOOL" | "STRING") IDENTIFIER [ "[]" ] { "," IDENTIFIER }
TCNode *Parser::declaration()
{
    const Mark mark(m_cursor);
    TCToken *type = m_cursor.take();
    if (!isOneOf(type->Kind, {TCKind::Int, TCKind::Bool, TCKind::String})) {
        record("Datentyp erwartet", type);
        return fail(mark);
    }
    // The Declaration's children are the type node followed by one Identifier per declared name.
    TCNode *node = m_tree.newNode(TCKind::Declaration, type);
    TCNode *typeNode = m_tree.newNode(type->Kind, type);
    node->append(typeNode);
    TCToken *name = expect(TCKind::Identifier, "Bezeichner erwartet");
    if (!name)
        return fail(mark);
    node->append(m_tree.newNode(TCKind::Identifier, name, name->Text));
    // The array mark is accepted only right after the first name and hangs under the shared type
    // node, not under a name; a `[]` after a later name is left for the caller, which then fails
    // expecting `;`.
    if (m_cursor.look()->Kind == TCKind::ArrayMark)
        typeNode->append(m_tree.newNode(TCKind::ArrayType, m_cursor.take()));
    while (m_cursor.look()->Kind == TCKind::Comma) {
        m_cursor.take();
        name = m_cursor.take();
        // A comma must be followed by a name, else the whole declaration is rewound.
        if (name->Kind != TCKind::Identifier) {
            record("Bezeichner erwartet", name);
            return fail(mark);
        }
        node->append(m_tree.newNode(TCKind::Identifier, name, name->Text));
    }
    return node;
}

// block -> "{" { statement } "}" | statement
TCNode *Parser::block()
{
    const Mark mark(m_cursor);
    TCToken *first = m_cursor.look();
    // The guard is taken before the depth test so the level is given back on every return path.
    const Nesting nesting(*this);
    if (nesting.tooDeep()) {
        record("Zu tief verschachtelt", first);
        // Nothing has been taken yet, so returning null needs no rewind.
        return nullptr;
    }
    TCNode *node = m_tree.newNode(TCKind::Block, first);
    // Without a brace the block is exactly one statement, still wrapped in a Block node, so every
    // if, else, loop and function body has the same shape.
    if (first->Kind != TCKind::OpenBrace) {
        TCNode *single = statement();
        if (!single)
            return fail(mark);
        node->append(single);
        return node;
    }
    m_cursor.take();
    // Statements are read until `}`; when End comes first, statement fails on it and the whole
    // block is rewound.
    while (m_cursor.look()->Kind != TCKind::CloseBrace) {
        TCNode *inner = statement();
        if (!inner)
            return fail(mark);
        node->append(inner);
    }
    m_cursor.take();
    return node;
}

// The ";" after an assignment, a call or a declaration statement.
TCNode *Parser::terminated(TCNode *node, const Mark &mark)
{
    // The mark passed in is the statement's entry mark, so a missing `;` rewinds the whole
    // statement, not just the semicolon.
    TCToken *semicolon = m_cursor.take();
    if (semicolon->Kind == TCKind::Semicolon)
        return node;
    record("Semikolon erwartet", semicolon);
    return fail(mark);
}

// statement -> assignment ";" | if | call ";" | return | while | doWhile | for | declaration ";"
TCNode *Parser::statement()
{
    const Mark mark(m_cursor);
    // Alternatives are tried in order; an assignment or call that parses but lacks its `;` makes
    // the statement fail at once, without trying the ones after it.
    if (TCNode *node = assignment())
        return terminated(node, mark);
    if (TCNode *node = ifStatement())
        return node;
    if (TCNode *node = call())
        return terminated(node, mark);
    if (TCNode *node = returnStatement())
        return node;
    if (TCNode *node = whileStatement())
        return node;
    if (TCNode *node = doWhileStatement())
        return node;
    if (TCNode *node = forStatement())
        return node;
    if (TCNode *node = declaration())
        return terminated(node, mark);
    return fail(mark);
}

// assignment -> IDENTIFIER [ "[" expression "]" ] ( assignOp expression | "++" | "--" )
TCNode *Parser::assignment()
{
    const Mark mark(m_cursor);
    TCToken *name = m_cursor.take();
    // No message for a token that is not a name: later statement alternatives may still match, and
    // their messages decide what is shown.
    if (name->Kind != TCKind::Identifier)
        return fail(mark);
    // The target is an Identifier node whose optional child is the subscript expression.
    TCNode *target = m_tree.newNode(TCKind::Identifier, name, name->Text);
    TCToken *bracket = nullptr;
    if (m_cursor.look()->Kind == TCKind::OpenBracket) {
        bracket = m_cursor.take();
        TCNode *index = expression();
        if (!index) {
            record("Ausdruck erwartet", bracket);
            return fail(mark);
        }
        TCToken *close = expect(TCKind::CloseBracket, "Eckige Klammer zu erwartet");
        if (!close)
            return fail(mark);
        target->append(index);
    }
    TCToken *op = m_cursor.take();
    // `++` and `--` make a node of their own kind with the target as its only child; every other
    // assignment node has the target and then the value.
    if (isOneOf(op->Kind, {TCKind::Increment, TCKind::Decrement})) {
        TCNode *node = m_tree.newNode(op->Kind, op);
        node->append(target);
        return node;
    }
    if (!isOneOf(op->Kind, {TCKind::Assign, TCKind::PlusAssign, TCKind::MinusAssign,
                            TCKind::StarAssign, TCKind::SlashAssign, TCKind::PercentAssign})) {
        record("Zuweisungsoperator erwartet", op);
        return fail(mark);
    }
    TCNode *value = expression();
    if (!value) {
        // For a subscripted target the message points at its `[`, otherwise at the operator.
        record("Ausdruck erwartet", bracket ? bracket : op);
        return fail(mark);
    }
    TCNode *node = m_tree.newNode(op->Kind, op);
    node->append(target);
    node->append(value);
    return node;
}

// if -> "IF" "(" expression ")" block [ "ELSE" block ]
TCNode *Parser::ifStatement()
{
    const Mark mark(m_cursor);
    TCToken *keyword = m_cursor.take();
    if (keyword->Kind != TCKind::If)
        return fail(mark);
    TCToken *open = expect(TCKind::OpenParen, "Klammer auf erwartet");
    if (!open)
        return fail(mark);
    TCNode *condition = expression();
    if (!condition)
        return fail(mark);
    TCToken *close = expect(TCKind::CloseParen, "Klammer zu erwartet nach if-cond");
    if (!close)
        return fail(mark);
    TCNode *thenBlock = block();
    if (!thenBlock)
        return fail(mark);
    // Children: condition, then-block, and the else-block when present; an `else` binds to the
    // innermost open if, since that one looks for it first.
    TCNode *node = m_tree.newNode(TCKind::IfStatement, keyword);
    node->append(condition);
    node->append(thenBlock);
    if (m_cursor.look()->Kind == TCKind::Else) {
        m_cursor.take();
        TCNode *elseBlock = block();
        if (!elseBlock)
            return fail(mark);
        node->append(elseBlock);
    }
    return node;
}

// call -> FUNCTIONNAME "(" [ expression { "," expression } ] ")"; a "," without an expression
// after it ends the arguments
TCNode *Parser::call()
{
    const Mark mark(m_cursor);
    TCToken *name = m_cursor.take();
    if (name->Kind != TCKind::FunctionName)
        return fail(mark);
    // Neither a non-function token nor a missing `(` records a message, leaving the message to
    // other alternatives.
    if (m_cursor.take()->Kind != TCKind::OpenParen)
        return fail(mark);
    TCNode *node = m_tree.newNode(TCKind::Call, name, name->Text);
    // Without arguments the node stays childless. A `,` not followed by an expression is consumed
    // and ends the list, so `f(a,)` parses as `f(a)`, while `f(,)` fails at the `,` for want of
    // `)`.
    if (TCNode *argument = expression()) {
        node->append(argument);
        while (m_cursor.look()->Kind == TCKind::Comma) {
            m_cursor.take();
            argument = expression();
            if (!argument)
                break;
            node->append(argument);
        }
    }
    TCToken *close = expect(TCKind::CloseParen, "Klammer zu erwartet nach funktionsaufruf");
    if (!close)
        return fail(mark);
    return node;
}

// return -> "RETURN" expression ";"
TCNode *Parser::returnStatement()
{
    const Mark mark(m_cursor);
    TCToken *keyword = m_cursor.take();
    if (keyword->Kind != TCKind::Return)
        return fail(mark);
    // The value is required, so `return;` fails with the message at the keyword; this statement
    // reads its own `;` instead of going through terminated.
    TCNode *value = expression();
    if (!value) {
        record("Ausdruck erwartet", keyword);
        return fail(mark);
    }
    TCToken *semicolon = expect(TCKind::Semicolon, "Semikolon erwartet");
    if (!semicolon)
        return fail(mark);
    TCNode *node = m_tree.newNode(TCKind::Return, keyword);
    node->append(value);
    return node;
}

// while -> "WHILE" "(" expression ")" block
TCNode *Parser::whileStatement()
{
    const Mark mark(m_cursor);
    TCToken *keyword = m_cursor.take();
    if (keyword->Kind != TCKind::While)
        return fail(mark);
    TCToken *open = expect(TCKind::OpenParen, "Klammer Auf erwartet");
    if (!open)
        return fail(mark);
    TCNode *condition = expression();
    if (!condition)
        return fail(mark);
    TCToken *close = expect(TCKind::CloseParen, "Klammer zu erwartet nach prewhile");
    if (!close)
        return fail(mark);
    TCNode *body = block();
    if (!body)
        return fail(mark);
    // Children: condition, then body.
    TCNode *node = m_tree.newNode(TCKind::While, keyword);
    node->append(condition);
    node->append(body);
    return node;
}

// doWhile -> "DO" block "WHILE" "(" expression ")"   (no ";" after it)
TCNode *Parser::doWhileStatement()
{
    const Mark mark(m_cursor);
    TCToken *keyword = m_cursor.take();
    if (keyword->Kind != TCKind::Do)
        return fail(mark);
    TCNode *body = block();
    if (!body) {
        record("Anweisung(en) erwartet", keyword);
        return fail(mark);
    }
    TCToken *whileKeyword = m_cursor.take();
    if (whileKeyword->Kind != TCKind::While) {
        record("\"while\" erwartet", whileKeyword);
        return fail(mark);
    }
    TCToken *open = expect(TCKind::OpenParen, "Klammer Auf erwartet", whileKeyword);
    if (!open)
        return fail(mark);
    TCNode *condition = expression();
    if (!condition) {
        record("Bedingung erwartet", open);
        return fail(mark);
    }
    TCToken *close = expect(TCKind::CloseParen, "Klammer zu erwartet nach postwhile cond");
    if (!close)
        return fail(mark);
    // Children are the body first and then the condition, the reverse of a While node; no `;` is
    // read after the closing parenthesis.
    TCNode *node = m_tree.newNode(TCKind::Do, keyword);
    node->append(body);
    node->append(condition);
    return node;
}

// for -> "FOR" "(" assignment ";" expression ";" assignment ")" block
TCNode *Parser::forStatement()
{
    const Mark mark(m_cursor);
    TCToken *keyword = m_cursor.take();
    if (keyword->Kind != TCKind::For)
        return fail(mark);
    TCToken *open = expect(TCKind::OpenParen, "Klammer auf erwartet");
    if (!open)
        return fail(mark);
    // Start and step are assignments, `++` and `--` included; a declaration is not accepted in
    // either place.
    TCNode *start = assignment();
    if (!start) {
        record("Startbedingung erwartet", open);
        return fail(mark);
    }
    TCToken *first = expect(TCKind::Semicolon, "Semikolon erwartet");
    if (!first)
        return fail(mark);
    TCNode *condition = expression();
    if (!condition) {
        record("Abbruchbedinung erwartet", first);
        return fail(mark);
    }
    TCToken *second = expect(TCKind::Semicolon, "Semikolon erwartet");
    if (!second)
        return fail(mark);
    TCNode *step = assignment();
    if (!step) {
        record("Schleifenzähl-Anweisung erwartet", second);
        return fail(mark);
    }
    TCToken *close = expect(TCKind::CloseParen, "Klammer zu erwartet nach for-dekl");
    if (!close)
        return fail(mark);
    TCNode *body = block();
    if (!body) {
        record("Anweisungsblock erwartet", close);
        return fail(mark);
    }
    // Children: start, condition, step, body.
    TCNode *node = m_tree.newNode(TCKind::For, keyword);
    node->append(start);
    node->append(condition);
    node->append(step);
    node->append(body);
    return node;
}

// The two-operand levels, loosest first. The order is the language's own: the arithmetic and
// logical levels bind the reverse of the usual way ('i < n + 1' is '(i < n) + 1').
struct Level {
    // Six entries fit the largest level, the comparisons; count tells how many are used.
    int operators[6];
    int count;
    bool has(int kind) const
    {
        for (int i = 0; i < count; ++i) {
            if (operators[i] == kind)
                return true;
        }
        return false;
    }
};
// Index 0 binds loosest, index 4 tightest. So `a + b * c` is `a + (b * c)` and `a && b || c` is
// `(a && b) || c`, but `a < b + 1` is `(a < b) + 1` and `a || b + c` is `(a || b) + c`.
const Level kLevels[] = {
    {{TCKind::Plus, TCKind::Minus}, 2},
    {{TCKind::Star, TCKind::Slash, TCKind::Percent}, 3},
    {{TCKind::Or}, 1},
    {{TCKind::And}, 1},
    {{TCKind::Less, TCKind::Greater, TCKind::NotEqual, TCKind::Equal, TCKind::LessEqual,
      TCKind::GreaterEqual}, 6},
};
constexpr int kLevelCount = sizeof(kLevels) / sizeof(kLevels[0]);

// expression -> level2 { ("+" | "-") level2 }
TCNode *Parser::expression()
{
    // Starts at the loosest level, index 0.
    return binaryLevel(0);
}

// level N -> level N+1 { operator(N) level N+1 }; the last level's operands are factors. A right
// operand that fails ends the level before its operator; only the loosest level records it.
TCNode *Parser::binaryLevel(int level)
{
    // A level's operands come from the next tighter level; the comparisons, the last of the five,
    // take factors.
    auto operand = [this, level]() { return level + 1 < kLevelCount ? binaryLevel(level + 1) : factor(); };
    TCNode *left = operand();
    if (!left)
        return nullptr;
    // Looping at one level makes its operators left-associative: `a - b - c` is `(a - b) - c`.
    while (kLevels[level].has(m_cursor.look()->Kind)) {
        const Mark beforeOperator(m_cursor);
        TCToken *op = m_cursor.take();
        TCNode *right = operand();
        if (!right) {
            if (level == 0)
                record("T1 erwartet", op);
            // The operator is put back, so `a + )` yields `a` with `+` still next, and the caller
            // then fails on it; at tighter levels the looser ones do not claim the operator
            // either.
            beforeOperator.restore();
            break;
        }
        TCNode *node = m_tree.newNode(op->Kind, op);
        node->append(left);
        node->append(right);
        left = node;
    }
    return left;
}

// IDENTIFIER [ "[" expression "]" ]
TCNode *Parser::subscriptedName(TCToken *name)
{
    // Returns null without rewinding on a bad subscript; factor rewinds to its own mark.
    TCNode *node = m_tree.newNode(TCKind::Identifier, name, name->Text);
    if (m_cursor.look()->Kind != TCKind::OpenBracket)
        return node;
    TCToken *bracket = m_cursor.take();
    TCNode *index = expression();
    if (!index) {
        record("Ausdruck erwartet", bracket);
        return nullptr;
    }
    TCToken *close = expect(TCKind::CloseBracket, "Eckige Klammer zu erwartet");
    if (!close)
        return nullptr;
    node->append(index);
    return node;
}

// factor -> INTEGER | STRING | "TRUE" | "FALSE" | call | IDENTIFIER [ "[" expression "]" ]
//         | "(" expression ")" | "!" expression
TCNode *Parser::factor()
{
    const Mark mark(m_cursor);
    TCToken *token = m_cursor.take();
    // Each factor on the recursion path holds a guard, so deeply parenthesised or negated
    // expressions meet the same limit as nested blocks.
    const Nesting nesting(*this);
    if (nesting.tooDeep()) {
        record("Zu tief verschachtelt", token);
        return fail(mark);
    }
    switch (token->Kind) {
    case TCKind::IntLiteral:
    case TCKind::StringLiteral:
        // Literals keep their token's text; True and False carry only their kind.
        return m_tree.newNode(token->Kind, token, token->Text);
    case TCKind::True:
    case TCKind::False:
        return m_tree.newNode(token->Kind, token);
    case TCKind::FunctionName:
        // The name is put back because call takes it itself.
        mark.restore();
        if (TCNode *node = call())
            return node;
        return fail(mark);
    case TCKind::Identifier:
        if (TCNode *node = subscriptedName(token))
            return node;
        return fail(mark);
    case TCKind::OpenParen: {
        TCNode *inner = expression();
        if (!inner)
            return fail(mark);
        TCToken *close = expect(TCKind::CloseParen, "Klammer zu erwartet bei t5");
        if (!close)
            return fail(mark);
        // Parentheses leave no node of their own; the inner expression is returned as it is.
        return inner;
    }
    case TCKind::Not: {
        // The operand of `!` is a whole expression, reaching to the end of it: `!a + b` is `!(a +
        // b)` and `!a && b` is `!(a && b)`.
        TCNode *operand = expression();
        if (!operand)
            return fail(mark);
        TCNode *node = m_tree.newNode(TCKind::Not, token);
        node->append(operand);
        return node;
    }
    default:
        return fail(mark);
    }
}

} // namespace

void TCNode::append(TCNode *child)
{
    // The child's Next is overwritten, so a node must be in no other child list when appended;
    // LastChild keeps appending constant-time.
    child->Next = nullptr;
    if (LastChild)
        LastChild->Next = child;
    else
        FirstChild = child;
    LastChild = child;
}

TCNode *TCNode::child(int index) const
{
    TCNode *c = FirstChild;
    // Walks the sibling chain; an index past the last child gives null, and an index of zero or
    // less gives the first child.
    for (int i = 0; c && i < index; ++i)
        c = c->Next;
    return c;
}

TCSyntaxTree::TCSyntaxTree()
{
    reset();
}

TCNode *TCSyntaxTree::newNode(int kind, const TCToken *token, const QByteArray &text)
{
    m_nodes.emplace_back();
    TCNode *node = &m_nodes.back();
    node->Kind = kind;
    node->Text = text;
    // Nodes made without a token, such as the root, keep the default position.
    if (token) {
        node->Line = token->Line;
        node->Column = token->Column;
    }
    return node;
}

void TCSyntaxTree::reset()
{
    // Drops every node, so no node pointer from before may be used; a fresh Program root is made
    // each time.
    m_nodes.clear();
    m_root = newNode(TCKind::Program);
}

QString TCParseError::text() const
{
    // The position follows the message after a carriage return.
    return message + QStringLiteral("\rZeile: %1, Spalte: %2").arg(line).arg(column);
}

TCParseResult parseProgram(TCToken *first, TCSyntaxTree &tree)
{
    // The tree is reset first, so the nodes of an earlier parse are gone.
    tree.reset();
    Parser parser(first, tree);
    TCParseResult result;
    result.ok = parser.program();
    // The error is copied even on success, when it may still hold a message from an abandoned
    // alternative, such as the function-name message recorded for a top-level declaration.
    result.error = parser.error();
    return result;
}

bool Parse(TCToken *first, TCSyntaxTree &tree, TCParseError *error)
{
    const TCParseResult result = parseProgram(first, tree);
    // The error is filled whether or not the parse succeeded; a null pointer skips it.
    if (error)
        *error = result.error;
    if (!result.ok) {
        // Only a failed parse shows the message box.
        showMessage({QStringLiteral("Fehler"),
                     QStringLiteral("Es ist ein Fehler aufgetreten:\r\r") + result.error.text(),
                     MessageIcon::Error, MessageButtons::Ok});
    }
    return result.ok;
}
