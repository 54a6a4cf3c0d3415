// The parser: the trees it builds (precedence, associativity, statements, declarations) and the
// error record at the furthest token.
#include "platform/MessageRecorder.h"
#include "script/c_kinds.h"
#include "script/c_parser.h"
#include "script/c_scanner.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// kind[:text][(children)]
QString treeText(const TCNode *node)
{
    // Example: x = a + b * c; prints as 23(51:x 16(51:a 18(51:b 51:c))), with children visited in
    // sibling order through Next and text read as Latin-1.
    QString text = QString::number(node->Kind);
    if (!node->Text.isEmpty())
        text += QLatin1Char(':') + QString::fromLatin1(node->Text);
    if (node->FirstChild) {
        QStringList children;
        for (const TCNode *child = node->FirstChild; child; child = child->Next)
            children << treeText(child);
        text += QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return text;
}

// Tokens, tree and result are kept together in one heap object, so the token list lives as long as
// the tree that was built from it.
struct Parsed {
    TCTokenList tokens;
    TCSyntaxTree tree;
    TCParseResult result;
};

std::unique_ptr<Parsed> parse(const QList<QByteArray> &lines)
{
    auto parsed = std::make_unique<Parsed>();
    parsed->tokens = Scan(lines);
    // parseProgram reports success and any error in the result instead of showing it, unlike Parse
    // used further down.
    parsed->result = parseProgram(parsed->tokens.head(), parsed->tree);
    return parsed;
}

// The tree of the single statement in 'void main() { <statement> }'.
std::string statementTree(const char *statement)
{
    // The statement is wrapped in a one-line main function, so columns in trees and errors count
    // from the start of this wrapper.
    const auto parsed = parse({QByteArray("void main() { ") + statement + " }"});
    if (!parsed->result.ok)
        return "parse failed: " + parsed->result.error.text().toStdString();
    // The root's first child is main. For a function without parameters, its children are the
    // return type and then the block, as the FunctionsGlobalsAndParameters tree shows. So child(1)
    // is the block, and its first child is the statement.
    const TCNode *body = parsed->tree.root()->FirstChild->child(1);
    return treeText(body->FirstChild).toStdString();
}

std::string errorOf(const char *source)
{
    const auto parsed = parse({source});
    if (parsed->result.ok)
        return "parsed";
    const TCParseError &error = parsed->result.error;
    // Formats as message@line:column, for example Semikolon erwartet@1:21, so one string compare
    // checks all three.
    return QStringLiteral("%1@%2:%3").arg(error.message).arg(error.line).arg(error.column).toStdString();
}

struct TreeCase {
    const char *statement;
    const char *tree;
};

class ParserTrees : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ParserTrees, BuildTheTree)
{
    EXPECT_EQ(statementTree(GetParam().statement), GetParam().tree) << GetParam().statement;
}

// A worked example of the reversed levels: in a * b == c the comparison is the product's second
// operand, so a is multiplied by the result of b == c. An if without else has just two children,
// and in string a[], b the brackets become a child of the type node that both names share.
const TreeCase kTreeCases[] = {
    // the levels bind the reverse of the usual way for arithmetic and logic
    {"x = i < n + 1;", "23(51:x 16(20(51:i 51:n) 1:1))"},
    {"x = a * b == c;", "23(51:x 18(51:a 24(51:b 51:c)))"},
    {"x = a + b * c;", "23(51:x 16(51:a 18(51:b 51:c)))"},
    {"x = a || b && c;", "23(51:x 26(51:a 25(51:b 51:c)))"},
    {"x = a && b || c;", "23(51:x 26(25(51:a 51:b) 51:c))"},
    {"x = a * b || c;", "23(51:x 18(51:a 26(51:b 51:c)))"},
    // left associative
    {"x = a - b - c;", "23(51:x 17(17(51:a 51:b) 51:c))"},
    {"x = a < b < c;", "23(51:x 20(20(51:a 51:b) 51:c))"},
    // "!" takes a whole expression
    {"x = !a && b;", "23(51:x 27(25(51:a 51:b)))"},
    {"x = !x == 1;", "23(51:x 27(24(51:x 1:1)))"},
    {"x = (a + b) * c;", "23(51:x 18(16(51:a 51:b) 51:c))"},
    // subscripts, compound assignments, increments
    {"a[i + 1] = s[2];", "23(51:a(16(51:i 1:1)) 51:s(1:2))"},
    {"a[2]++;", "32(51:a(1:2))"},
    {"n--;", "34(51:n)"},
    {"s += \"x\";", "33(51:s 39:x)"},
    {"n %= 3;", "54(51:n 1:3)"},
    // calls: a trailing comma ends the arguments
    {"f(1, 2,);", "4:f(1:1 1:2)"},
    {"f(a,);", "4:f(51:a)"},
    {"f();", "4:f"},
    {"x = g(TRUE, FALSE, \"s\");", "23(51:x 4:g(60 61 39:s))"},
    // statements
    {"if (a) x = 1; else x = 2;", "49(51:a 47(23(51:x 1:1)) 47(23(51:x 1:2)))"},
    {"if (a) { }", "49(51:a 47)"},
    {"while (i < 3) i++;", "6(20(51:i 1:3) 47(32(51:i)))"},
    {"do { i++; } while (i < 3)", "59(47(32(51:i)) 20(51:i 1:3))"},
    {"for (i = 0; i < 3; i++) { x += i; }", "7(23(51:i 1:0) 20(51:i 1:3) 32(51:i) 47(33(51:x 51:i)))"},
    {"return a + 1;", "8(16(51:a 1:1))"},
    {"string a[], b;", "44(42(58) 51:a 51:b)"},
    {"int x, y;", "44(40 51:x 51:y)"},
};

// Each table entry runs as its own test case.
INSTANTIATE_TEST_SUITE_P(Parser, ParserTrees, ::testing::ValuesIn(kTreeCases));

TEST(Parser, FunctionsGlobalsAndParameters)
{
    // Bodies written without braces, as in f and main, still come out wrapped in a block node of
    // the same kind as the empty braces of e. Each parameter is its own declaration node inside
    // the parameter list.
    const auto parsed = parse({"int g;", "int f(int a, string b) return a;", "void main() messageBox(\"hi\");",
                               "int e() {}"});
    ASSERT_TRUE(parsed->result.ok);
    EXPECT_EQ(treeText(parsed->tree.root()).toStdString(),
              "38(44(40 51:g) 45:f(40 43(44(40 51:a) 44(42 51:b)) 47(8(51:a))) "
              "45:main(52 47(4:messageBox(39:hi))) 45:e(40 47))");
}

TEST(Parser, EmptyScriptIsAnEmptyProgram)
{
    // No lines at all still gives ok and a bare program root, because the scanner yields only the
    // end token.
    const auto parsed = parse({});
    EXPECT_TRUE(parsed->result.ok);
    EXPECT_EQ(parsed->tree.root()->Kind, TCKind::Program);
    EXPECT_EQ(parsed->tree.root()->FirstChild, nullptr);
}

TEST(Parser, OperatorNodesCarryTheirTokensPosition)
{
    const auto parsed = parse({"void main()", "{", "  x = a +", "  b * c;", "}"});
    ASSERT_TRUE(parsed->result.ok);
    const TCNode *assign = parsed->tree.root()->FirstChild->child(1)->FirstChild;
    EXPECT_EQ(assign->Kind, TCKind::Assign);
    EXPECT_EQ(assign->Line, 3);
    EXPECT_EQ(assign->Column, 3);
    const TCNode *plus = assign->child(1);
    EXPECT_EQ(plus->Line, 3);
    EXPECT_EQ(plus->Column, 7);
    EXPECT_EQ(plus->child(1)->Line, 4);
    EXPECT_EQ(plus->child(1)->Column, 3);
}

struct ErrorCase {
    const char *source;
    const char *error;
};

class ParserErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ParserErrors, RecordTheMessageAtTheFurthestToken)
{
    EXPECT_EQ(errorOf(GetParam().source), GetParam().error) << GetParam().source;
}

// Errors found at the end token report 0:0, because the end token carries line and column 0. Where
// a statement is required, a token that cannot start one gets Datentyp erwartet: the semicolon
// after do ... while (...) at column 40, and the closing brace after for (...) at column 39.
const ErrorCase kErrorCases[] = {
    {"int x; int y", "Semikolon erwartet@0:0"},
    {"void main() { x = 1 }", "Semikolon erwartet@1:21"},
    {"void main() { return; }", "Ausdruck erwartet@1:15"},
    {"void main() { x = a + ; }", "T1 erwartet@1:21"},
    {"void main() { x = -1; }", "Ausdruck erwartet@1:17"},
    {"int f(int a b) {}", "Klammer zu erwartet nach parameter-def-list@1:14"},
    {"void f(void) {}", "Datentyp erwartet@1:8"},
    {"int f(int) {}", "Bezeichner erwaret@1:10"},
    {"void main() { do { i++; } while (i < 3); }", "Datentyp erwartet@1:40"},
    {"int a[10];", "Semikolon erwartet@1:6"},
    {"string a, b[];", "Semikolon erwartet@1:12"},
    {"int x,;", "Bezeichner erwartet@1:7"},
    {"main() {}", "Rückgabetyp erwartet@1:5"},
    {"void x;", "Funktionsbezeichner erwartet@1:7"},
    {"void main {}", "Funktionsbezeichner erwartet@1:10"},
    {"void main() { if x }", "Klammer auf erwartet@1:19"},
    {"void main() { if (a x = 1; }", "Klammer zu erwartet nach if-cond@1:22"},
    {"void main() { f(1; }", "Klammer zu erwartet nach funktionsaufruf@1:18"},
    {"void main() { while x }", "Klammer Auf erwartet@1:22"},
    {"void main() { while (a x }", "Klammer zu erwartet nach prewhile@1:25"},
    {"void main() { do }", "Datentyp erwartet@1:18"},
    {"void main() { do x = 1; until }", "\"while\" erwartet@1:30"},
    {"void main() { do x = 1; while x }", "Klammer Auf erwartet@1:25"},
    {"void main() { do x = 1; while () }", "Bedingung erwartet@1:31"},
    {"void main() { do x = 1; while (a b }", "Klammer zu erwartet nach postwhile cond@1:35"},
    {"void main() { for x }", "Klammer auf erwartet@1:20"},
    {"void main() { for (1; }", "Startbedingung erwartet@1:19"},
    {"void main() { for (i = 0, }", "Semikolon erwartet@1:25"},
    {"void main() { for (i = 0; ; }", "Abbruchbedinung erwartet@1:25"},
    {"void main() { for (i = 0; i < 3; ) x = 1; }", "Schleifenzähl-Anweisung erwartet@1:32"},
    {"void main() { for (i = 0; i < 3; i++ x }", "Klammer zu erwartet nach for-dekl@1:39"},
    {"void main() { for (i = 0; i < 3; i++) }", "Datentyp erwartet@1:39"},
    {"void main() { y = (1 + 2; }", "Klammer zu erwartet bei t5@1:25"},
    {"void main() { y = a[1; }", "Eckige Klammer zu erwartet@1:22"},
    {"void main() { y = a[]; }", "Semikolon erwartet@1:20"},
    {"void main() { a[ ] = 1; }", "Zuweisungsoperator erwartet@1:16"},
    {"void main() { a[1] 2; }", "Zuweisungsoperator erwartet@1:21"},
    {"void main() { a[1] = ; }", "Ausdruck erwartet@1:16"},
    {"void main() { x = 1;", "Datentyp erwartet@0:0"},
};

INSTANTIATE_TEST_SUITE_P(Parser, ParserErrors, ::testing::ValuesIn(kErrorCases));

TEST(Parser, FailureShowsOneBoxWithLineAndColumn)
{
    QList<QByteArray> lines{"void main()", "{"};
    // Nine filler lines, numbered 3 to 11, put the bad line at 12.
    for (int i = 3; i <= 11; ++i)
        lines << "   y = 2;";
    // In a = 1 bc; the word bc takes the column of the semicolon that ends it, 9, so the report
    // reads Zeile: 12, Spalte: 9.
    lines << "a = 1 bc;" << "}";
    MessageRecorder recorder;
    TCTokenList tokens = Scan(lines);
    TCSyntaxTree tree;
    // Parse, unlike parseProgram, shows the error itself as a message box, which the recorder
    // captures.
    EXPECT_FALSE(Parse(tokens.head(), tree));
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages()[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(recorder.messages()[0].text.toStdString(),
              "Es ist ein Fehler aufgetreten:\r\rSemikolon erwartet\rZeile: 12, Spalte: 9");
    EXPECT_EQ(recorder.messages()[0].buttons, MessageButtons::Ok);
}

TEST(Parser, AbsurdNestingIsReportedInsteadOfOverflowingTheStack)
{
    // 5000 nested parentheses must end in the Zu tief verschachtelt error rather than a crash,
    // while 100 still parse, so the depth limit lies between the two.
    const QByteArray deep = "void main() { x = " + QByteArray(5000, '(') + "1" + QByteArray(5000, ')') + "; }";
    const auto parsed = parse({deep});
    EXPECT_FALSE(parsed->result.ok);
    EXPECT_EQ(parsed->result.error.message, QStringLiteral("Zu tief verschachtelt"));
    const QByteArray usual = "void main() { x = " + QByteArray(100, '(') + "1" + QByteArray(100, ')') + "; }";
    EXPECT_TRUE(parse({usual})->result.ok);
}

TEST(Parser, SuccessShowsNothing)
{
    MessageRecorder recorder;
    // The source has a return inside a nested block and another after it. Success must show no box
    // at all.
    TCTokenList tokens = Scan({"int f(int a) { if (a) { return 1; } return 2; }"});
    TCSyntaxTree tree;
    EXPECT_TRUE(Parse(tokens.head(), tree));
    EXPECT_TRUE(recorder.messages().isEmpty());
}

} // namespace
