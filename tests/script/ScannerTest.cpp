// The scanner: token kinds, texts, lines and columns, including the odd column rules.
#include "script/c_kinds.h"
#include "script/c_scanner.h"
#include "script/c_source.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "kind:text@line:column" for every token but the end token.
QString tokensOf(const QList<QByteArray> &lines)
{
    // The loop stops at the end token, so expectations leave it out. The null check ends the walk
    // on a list without one.
    TCTokenList list = Scan(lines);
    QStringList parts;
    // Text is read as Latin-1, so each byte becomes one character in the expectation string.
    for (const TCToken *t = list.head(); t && t->Kind != TCKind::End; t = t->Next)
        parts << QStringLiteral("%1:%2@%3:%4").arg(t->Kind).arg(QString::fromLatin1(t->Text)).arg(t->Line).arg(t->Column);
    return parts.join(QLatin1Char(' '));
}

QString tokensOf(const char *line)
{
    return tokensOf(QList<QByteArray>{QByteArray(line)});
}

struct ScanCase {
    const char *source;
    const char *tokens;
};

class ScannerCases : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScannerCases, GivesKindsTextsAndColumns)
{
    EXPECT_EQ(tokensOf(GetParam().source).toStdString(), std::string(GetParam().tokens)) << GetParam().source;
}

// $ introduces hexadecimal. $1f gives 31, $FFFFFFFF wraps to -1, a bare $ gives 0, and $g, with no
// hex digit, stays a word. #300 gives the same character as #44, 300 − 256. A word followed by an
// opening parenthesis, like foo, gets a different kind from a plain word. A tab does not split
// words, and leading blanks are dropped before columns are counted.
const ScanCase kScanCases[] = {
    // keywords: any case, upper-cased, column of the first character
    {"while", "6:WHILE@1:1"},
    {"While(x)", "6:WHILE@1:1 9:(@1:6 51:x@1:8 10:)@1:8"},
    {"  if (a)", "28:IF@1:1 9:(@1:4 51:a@1:6 10:)@1:6"},
    {"int bool string void do for else return true false",
     "40:INT@1:1 41:BOOL@1:5 42:STRING@1:10 52:VOID@1:17 59:DO@1:22 7:FOR@1:25 29:ELSE@1:29 8:RETURN@1:34 "
     "60:TRUE@1:41 61:FALSE@1:46"},
    // a keyword needs a space or an operator after it
    {"return(x);", "8:RETURN@1:1 9:(@1:7 51:x@1:9 10:)@1:9 15:;@1:10"},
    {"return\"x\";", "51:return\"x\"@1:8 15:;@1:10"},
    {"typedef struct", "51:TYPEDEF@1:1 51:STRUCT@1:9"},
    // words: the column of the delimiter that ended them; names keep their case
    {"Count count", "51:Count@1:6 51:count@1:12"},
    {"foo (1)", "50:foo@1:4 9:(@1:5 1:1@1:7 10:)@1:7"},
    {"x=-1", "51:x@1:2 23:=@1:2 17:-@1:3 1:1@1:5"},
    {"int\tx", "51:int\tx@1:6"},
    {"1abc 007 $1f $g $FFFFFFFF $", "51:1abc@1:5 1:007@1:9 1:31@1:13 51:$g@1:16 1:-1@1:26 1:0@1:28"},
    // merging: never twice, and not only when adjacent
    {"a === b", "51:a@1:2 24:==@1:3 23:=@1:5 51:b@1:8"},
    {"i+++", "51:i@1:2 32:++@1:2 16:+@1:4"},
    {"a = = b", "51:a@1:2 24:==@1:3 51:b@1:8"},
    {"a[] b[ ]", "51:a@1:2 57:[]@1:2 51:b@1:6 57:[]@1:6"},
    {"<= >= != += -= *= /= %= --", "30:<=@1:1 31:>=@1:4 22:!=@1:7 33:+=@1:10 35:-=@1:13 36:*=@1:16 "
                                    "37:/=@1:19 54:%=@1:22 34:--@1:25"},
    // && and || only between delimiters
    {"a && b", "51:a@1:2 25:&&@1:5 51:b@1:7"},
    {"a&&b", "51:a&&b@1:5"},
    {"(a)&&(b)", "9:(@1:1 51:a@1:3 10:)@1:3 25:&&@1:6 9:(@1:6 51:b@1:8 10:)@1:8"},
    {"a || b", "51:a@1:2 26:||@1:5 51:b@1:7"},
    // comments start only where a word starts
    {"x = 1 // note", "51:x@1:2 23:=@1:3 1:1@1:6"},
    {"// all of it", ""},
    {"x=a//c", "51:x@1:2 23:=@1:2 51:a@1:4 19:/@1:4 19:/@1:5 51:c@1:7"},
    // string literals: column of their last character, repeated spaces collapsed
    {"s = \"a  b\";", "51:s@1:2 23:=@1:3 39:a b@1:8 15:;@1:10"},
    {"\"\"", "39:@1:1"},
    {"\"a // b\"", "39:a // b@1:7"},
    {"x = \"open", "51:x@1:2 23:=@1:3"},
    // character codes become one-character strings
    {"#65 #$41 #300", "39:A@1:4 39:A@1:9 39:,@1:14"},
};

INSTANTIATE_TEST_SUITE_P(Scanner, ScannerCases, ::testing::ValuesIn(kScanCases));

TEST(Scanner, LinesAreNumberedAndTheListEndsWithTheEndToken)
{
    // The empty second line yields no tokens, so line numbers jump from 1 to 3, while Index counts
    // tokens from 0 straight across lines.
    TCTokenList list = Scan({"int x;", "", "  x = 2;"});
    QStringList lines;
    const TCToken *last = nullptr;
    int index = 0;
    for (const TCToken *t = list.head(); t; t = t->Next) {
        EXPECT_EQ(t->Index, index++);
        lines << QString::number(t->Line);
        last = t;
    }
    EXPECT_EQ(lines.join(QLatin1Char(',')).toStdString(), "1,1,1,3,3,3,3,0");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Kind, TCKind::End);
    EXPECT_TRUE(last->Text.isEmpty());
    EXPECT_EQ(last->Column, 0);
}

TEST(Scanner, EmptyScriptHasOnlyTheEndToken)
{
    // Even with no lines the list has a head: the end token alone.
    TCTokenList list = Scan({});
    ASSERT_TRUE(list.head());
    EXPECT_EQ(list.head()->Kind, TCKind::End);
    EXPECT_EQ(list.head()->Next, nullptr);
}

TEST(Scanner, MergingCrossesLineEnds)
{
    EXPECT_EQ(tokensOf({"a =", "= b"}).toStdString(), "51:a@1:2 24:==@1:3 51:b@2:4");
}

TEST(Scanner, LongTextsAreCutTo255Bytes)
{
    // A 300-byte word keeps its first 255 bytes.
    const QByteArray word(300, 'w');
    TCTokenList words = Scan({word});
    EXPECT_EQ(words.head()->Text, QByteArray(255, 'w'));

    // 253 characters between the quotes still make a literal; 254 lose the closing quote.
    TCTokenList fits = Scan({'"' + QByteArray(253, 'a') + '"'});
    EXPECT_EQ(fits.head()->Kind, TCKind::StringLiteral);
    EXPECT_EQ(fits.head()->Text.size(), 253);
    TCTokenList cut = Scan({'"' + QByteArray(254, 'a') + '"'});
    EXPECT_EQ(cut.head()->Kind, TCKind::Identifier);
    EXPECT_EQ(cut.head()->Text, '"' + QByteArray(254, 'a'));
}

TEST(Scanner, BadCharacterCodeStopsTheScan)
{
    // After # the rest must be a whole integer. A is not, 13#10 is read as one piece, and a lone #
    // has nothing at all. Each must throw TCScanError rather than return a list.
    for (const char *source : {"x = #A;", "x = #13#10;", "#"}) {
        try {
            Scan({source});
            // Reached only if Scan returned normally.
            ADD_FAILURE() << source << " scanned without an error";
        } catch (const TCScanError &error) {
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("' ist kein gültiger Integerwert"))) << source;
        }
    }
}

TEST(Scanner, BytesAbove127ArePartOfWords)
{
    // Bytes above 127 neither end a word nor are rejected; the word keeps them unchanged.
    TCTokenList list = Scan({QByteArray("gr\xf6\xdf" "e = 1;")});
    EXPECT_EQ(list.head()->Text, QByteArray("gr\xf6\xdf" "e"));
    EXPECT_EQ(list.head()->Kind, TCKind::Identifier);
}

TEST(ScriptLines, EveryLineEndReadsTheSame)
{
    const QList<QByteArray> expected{"a", "b", "", "c"};
    // \r\n, lone \r and \n all split the same way. An empty line between them stays, and a final
    // line end adds no empty line.
    EXPECT_EQ(SplitScriptLines("a\r\nb\r\n\r\nc"), expected);
    EXPECT_EQ(SplitScriptLines("a\rb\r\rc"), expected);
    EXPECT_EQ(SplitScriptLines("a\nb\n\nc\n"), expected);
    // As a plain C string this argument ends at the NUL, so the text after it never reaches the
    // splitter.
    EXPECT_EQ(SplitScriptLines("a\nb\r\n\rc\0ignored"), expected);
    // With the explicit length, the bytes after the NUL are in the array, so this case shows that
    // the splitter itself drops everything from the NUL on.
    EXPECT_EQ(SplitScriptLines(QByteArray("a\nb\n\nc\0d\ne", 11)), expected);
}

} // namespace
