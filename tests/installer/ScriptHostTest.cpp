// The installer's host side of the script language: constants, registration in table order,
// the basic host functions and the one run path from text to main.
#include "installer/ScriptHost.h"
#include "installer/ScriptHostFunctions.h"
#include "installer/ScriptHostRun.h"
#include "platform/Clock.h"
#include "platform/MessageRecorder.h"
#include "script/c_kinds.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Runs a script's main through the run path and returns every box it showed.
QStringList runBoxes(const QByteArray &script, ScriptRunResult expected = ScriptRunResult::Finished,
                     QList<MessageAnswer> answers = {})
{
    MessageRecorder recorder;
    for (MessageAnswer answer : answers)
        recorder.queueAnswer(answer);
    ScriptHostRun run;
    // Streaming the script into the failure message lets a failing case name its own source, since
    // several tests call this helper with different scripts.
    EXPECT_EQ(runScript(run, script), expected) << script.constData();
    // Boxes come back as "caption|text", for example "Messagebox|first", so one string comparison
    // checks both parts.
    return recorder.boxes();
}

// Each table entry is flattened to name(param:kind,...) and then the result kind as a number. One
// string therefore pins the order, the parameter names and the kinds together. The script's main
// heads the list, followed by the host functions.
TEST(ScriptHost, RegistersTheBasicFunctionsInTableOrderWithTheirParameters)
{
    ScriptHostRun run;
    ASSERT_TRUE(run.load("void main() {}"));
    QStringList table;
    for (const TCFunction &f : run.interpreter().FunctionTable()) {
        QStringList params;
        for (const TCParam &p : f.Params)
            params << QString::fromLatin1(p.Name) + QLatin1Char(':') + QString::number(p.ParamType);
        table << QString::fromLatin1(f.Name) + QLatin1Char('(') + params.join(QLatin1Char(',')) + QLatin1Char(')') +
                     QString::number(f.ResultType);
    }
    EXPECT_EQ(table.join(QLatin1Char(' ')).toStdString(),
              "main()52 messageBox(s1:42)52 chr(i1:40)42 inttostr(i1:40)42 gettickcount()40 MD5(text:42)42 "
              "askYesNo(text:42)41 setArraySize(name:42,arraysize:40)52 replace(s1:42,s2:42,s3:42)42 sleep(wait:40)52 "
              "random(i1:40)40");
}

TEST(ScriptHost, FurtherHandlersTakeTheirPlaceInTheTable)
{
    ScriptHostRun run;
    // rgb is registered before createForm, but it still lands after replace. This shows that a
    // handler's place is fixed by its name, not by the order of setHandler calls.
    run.host().setHandler("rgb", [](TCVarStack &) -> std::optional<TCValue> { return NewIntData(1); });
    run.host().setHandler("createForm", [](TCVarStack &) { return std::optional<TCValue>(); });
    ASSERT_TRUE(run.load("void main() {}"));
    QStringList names;
    for (const TCFunction &f : run.interpreter().FunctionTable())
        names << QString::fromLatin1(f.Name);
    // createForm must sit directly after MD5, and rgb directly after replace. Each handler is
    // therefore inserted at a fixed slot rather than appended at the end.
    EXPECT_EQ(names.indexOf(QStringLiteral("createForm")), names.indexOf(QStringLiteral("MD5")) + 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("rgb")), names.indexOf(QStringLiteral("replace")) + 1);
}

TEST(ScriptHost, DefinesTheConstantsInOrder)
{
    ScriptHostRun run;
    ASSERT_TRUE(run.load("void main() {}"));
    // The dump starts with "varStack-Dump" and two CRs, then gives one "name (Wert: value)" per
    // CR-ended line. The expected order is neither alphabetic nor by value: alBottom 5 comes
    // before alLeft 3.
    EXPECT_EQ(run.interpreter().DumpText(run.interpreter().Globals()).toStdString(),
              "varStack-Dump\r\ralTop (Wert: 1)\ralRight (Wert: 2)\ralBottom (Wert: 5)\ralLeft (Wert: 3)\r"
              "alAll (Wert: 4)\rvk_lwin (Wert: 91)\rvk_lmenu (Wert: 164)\rvk_up (Wert: 38)\rvk_f4 (Wert: 115)\r"
              "vk_down (Wert: 40)\rvk_return (Wert: 13)\rvk_tab (Wert: 9)\r");
}

TEST(ScriptHost, MessageBoxAndAskYesNoGoThroughTheMessageService)
{
    MessageRecorder recorder;
    // The queued No makes askYesNo return false, so the else branch shows the non-ASCII text. The
    // ja branch never runs.
    recorder.queueAnswer(MessageAnswer::No);
    ScriptHostRun run;
    EXPECT_EQ(runScript(run, "void main() { if (askYesNo(\"Weiter?\")) messageBox(\"ja\"); else messageBox(\"gr\xfc\xdf\"); }"),
              ScriptRunResult::Finished);
    // Exactly two messages must arrive: the question and the box.
    ASSERT_EQ(recorder.messages().size(), 2);
    const Message &question = recorder.messages()[0];
    EXPECT_EQ(question.caption, QStringLiteral("Frage"));
    EXPECT_EQ(question.text, QStringLiteral("Weiter?"));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    const Message &box = recorder.messages()[1];
    EXPECT_EQ(box.caption, QStringLiteral("Messagebox"));
    EXPECT_EQ(box.text, QStringLiteral("grüß"));   // Windows-1252 bytes shown as text
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
}

TEST(ScriptHost, ClockFunctionsUseTheAppClock)
{
    // The ManualClock starts at 5000 ticks. gettickcount first reads 5000, and sleep(250) advances
    // the clock so the second read gives 5250. sleep(0 - 5) waits nothing, so the total wait stays
    // 250.
    ManualClock clock;
    clock.setTickCount(5000);
    const QStringList shown = runBoxes("void main() { int t; t = gettickcount(); sleep(250); sleep(0 - 5); "
                                       "messageBox(inttostr(t) + \" \" + inttostr(gettickcount())); }");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Messagebox|5000 5250")});
    EXPECT_EQ(clock.waitedMilliseconds(), 250);
}

TEST(ScriptHost, RandomSequenceIsTheSameInEveryRun)
{
    for (int round = 0; round < 2; ++round) {
        // The state is reset to 0 in every round. The six numbers therefore depend only on that
        // seed and must repeat exactly.
        quint32 state = 0;
        QList<qint32> numbers;
        for (int i = 0; i < 6; ++i)
            numbers << nextScriptRandom(state, 100);
        EXPECT_EQ(numbers, (QList<qint32>{0, 3, 86, 20, 27, 67}));
    }
    quint32 state = 0;
    for (int i = 0; i < 20; ++i) {
        // A range of 1 always yields 0. A negative range also yields 0, and the largest positive
        // range still gives a value that is not negative.
        EXPECT_EQ(nextScriptRandom(state, 1), 0);
        const qint32 big = nextScriptRandom(state, 2147483647);
        EXPECT_GE(big, 0);
        EXPECT_EQ(nextScriptRandom(state, -7), 0);
    }
}

// One replace case: the text, the part to find, its replacement and the expected result.
struct ReplaceCase {
    const char *text;
    const char *from;
    const char *to;
    const char *result;
};

// A replace starts again from the start after every hit. For example, "aabb" with "ab" removed
// becomes "ab" and then "". Likewise, "bbaa" with "ba"→"ab" goes to "baba", "abba", "abab" and
// finally "aabb". An empty search text leaves the text as it is.
TEST(ScriptHost, ReplaceRepeatsFromTheStart)
{
    const ReplaceCase cases[] = {
        {"banana", "a", "b", "bbnbnb"},
        {"aabb", "ab", "", ""},
        {"aab", "ab", "", "a"},
        {"abc", "", "x", "abc"},
        {"ba", "ba", "ab", "ab"},          // "ab" contains "ba"? no: repeated until none is left
        {"bbaa", "ba", "ab", "aabb"},
        {"aa", "a", "aa", "aaaa"},         // the replacement holds the text: one pass
        {"x", "y", "z", "x"},
    };
    for (const ReplaceCase &c : cases)
        EXPECT_EQ(replaceInScriptText(c.text, c.from, c.to), QByteArray(c.result)) << c.text << " " << c.from;
    // Two hundred a's, each turned into "bc", would make 400 bytes, but the result is capped at
    // 255.
    EXPECT_EQ(replaceInScriptText(QByteArray(200, 'a'), "a", "bc").size(), 255);
    // A growing rewrite stops at the limit instead of running away.
    EXPECT_EQ(replaceInScriptText("aab", "ab", "bbaa").size(), 255);
}

TEST(ScriptHost, TextFunctions)
{
    const QStringList shown = runBoxes(
        "void main() { messageBox(chr(321) + chr(0 - 191) + inttostr(0 - 2147483647 - 1) + \"|\" + MD5(\"abc\")); }");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Messagebox|AA-2147483648|900150983CD24FB0D6963F7D28E17F72")});
}

TEST(ScriptHost, SetArraySizeReachesGlobalsAndDumpsWhenTheNameIsUnknown)
{
    // Resizing "list" to 1 drops the "a" stored in list[1], so the box shows "[]". The unknown
    // name "none" yields an error box and then two dumps. The first dump holds the call's own
    // parameters, and the second holds the globals, starting with list.
    const QStringList shown = runBoxes("string list[]; void main() { list[1] = \"a\"; setArraySize(\"list\", 1); "
                                       "messageBox(\"[\" + list[1] + \"]\"); setArraySize(\"none\", 2); }");
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QStringLiteral("Messagebox|[]"));
    EXPECT_EQ(shown[1], QStringLiteral("setarraysize|Variable none nicht gefunden!"));
    EXPECT_EQ(shown[2], QStringLiteral("Dump|varStack-Dump\r\rname (Wert: none)\rarraysize (Wert: 2)\r"));
    EXPECT_TRUE(shown[3].startsWith(QStringLiteral("Dump|varStack-Dump\r\rlist (Wert: \r\r")));
}

TEST(ScriptHostRun, EveryFailureOfTheStartIsShown)
{
    // Column 21 is the closing brace, counted from 1, where the missing semicolon was expected.
    // Each failed start shows its own box first, followed by a closing fatal box.
    EXPECT_EQ(runBoxes("void main() { x = 1 }", ScriptRunResult::NotStarted),
              (QStringList{QStringLiteral("Fehler|Es ist ein Fehler aufgetreten:\r\rSemikolon erwartet\rZeile: 1, Spalte: 21"),
                           QStringLiteral("Fatal Error|Parsing failed")}));
    EXPECT_EQ(runBoxes("void main() { nowhere(); }", ScriptRunResult::NotStarted),
              (QStringList{QStringLiteral("Vorprüfung|Funktion nowhere nicht gefunden!"),
                           QStringLiteral("Fatal Error|PreCheck failed")}));
    // The main lookup is case-sensitive, so "Main" counts as missing. An empty script fails the
    // same way.
    EXPECT_EQ(runBoxes("void Main() {}", ScriptRunResult::NotStarted),
              QStringList{QStringLiteral("Fataler Fehler|Main-Funktion nicht gefunden")});
    EXPECT_EQ(runBoxes("", ScriptRunResult::NotStarted),
              QStringList{QStringLiteral("Fataler Fehler|Main-Funktion nicht gefunden")});
}

TEST(ScriptHostRun, RuntimeErrorIsShownAndTheGlobalsAreFreed)
{
    MessageRecorder recorder;
    ScriptHostRun run;
    ASSERT_TRUE(run.load("int g;\r\nvoid main()\r{\n g = 1; g = g + \"x\"; }"));
    EXPECT_EQ(run.runMain(), ScriptRunResult::RuntimeError);
    EXPECT_EQ(recorder.boxes().join(QLatin1Char('\n')).toStdString(),
              "Fehler|Laufzeitfehler im C-Interpreter:\rParameter in arithmetischer Anweisung nicht kompatibel (Zeile 4, Spalte 14).");
    EXPECT_EQ(recorder.messages()[0].icon, MessageIcon::Error);
    // Even after a runtime error, the globals are freed and none remain.
    EXPECT_EQ(run.interpreter().Globals().size(), 0u);
}

TEST(ScriptHostRun, FinishedRunFreesTheGlobals)
{
    MessageRecorder recorder;
    ScriptHostRun run;
    EXPECT_EQ(runScript(run, "int g; void main() { g = 2; }"), ScriptRunResult::Finished);
    EXPECT_EQ(run.interpreter().Globals().size(), 0u);
    EXPECT_TRUE(recorder.messages().isEmpty());
}

} // namespace
