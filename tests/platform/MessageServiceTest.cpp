// The message service: the recorder, queued answers, display text, and no box without a window.
#include "platform/MessageRecorder.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

// While a MessageRecorder lives it takes each message instead of a box; showError keeps caption
// and text as given, carriage returns included, with the error icon and an OK button.
TEST(MessageService, RecorderSeesCaptionTextIconAndButtons)
{
    MessageRecorder recorder;
    showError(QStringLiteral("Allgemeiner Fehler"), QStringLiteral("line one\rline two"));
    ASSERT_EQ(recorder.messages().size(), 1);
    const Message &shown = recorder.messages().first();
    EXPECT_EQ(shown.caption, QStringLiteral("Allgemeiner Fehler"));
    EXPECT_EQ(shown.text, QStringLiteral("line one\rline two"));
    EXPECT_EQ(shown.icon, MessageIcon::Error);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
}

// Queued answers are used first, in order; once the queue is empty each question gets its own
// default, so the three answers are Yes from the queue, then No and Yes from the defaults.
TEST(MessageService, QuestionsTakeQueuedAnswersThenTheirDefault)
{
    MessageRecorder recorder;
    recorder.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(askYesNo(QStringLiteral("Frage"), QStringLiteral("first"), MessageAnswer::No));
    EXPECT_FALSE(askYesNo(QStringLiteral("Frage"), QStringLiteral("second"), MessageAnswer::No));
    EXPECT_TRUE(askYesNo(QStringLiteral("Frage"), QStringLiteral("third"), MessageAnswer::Yes));
    ASSERT_EQ(recorder.messages().size(), 3);
    EXPECT_EQ(recorder.messages()[1].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(recorder.messages()[1].icon, MessageIcon::Question);
}

// Only the innermost recorder sees the message; the outer one records nothing of it.
TEST(MessageService, RecorderRemovesItselfWhenDestroyed)
{
    {
        MessageRecorder outer;
        {
            MessageRecorder inner;
            showInfo(QStringLiteral("c"), QStringLiteral("t"));
            EXPECT_EQ(inner.messages().size(), 1);
        }
        EXPECT_TRUE(outer.messages().isEmpty());
    }
}

TEST(MessageService, CarriageReturnsBecomeLineBreaks)
{
    // A lone CR and a CR LF pair each become one LF.
    EXPECT_EQ(messageDisplayText(QStringLiteral("a\rb\r\nc")), QStringLiteral("a\nb\nc"));
}

// This program links no window library: with no responder a question cannot be asked and gets its
// default answer instead of blocking.
TEST(MessageService, WithoutAWindowLibraryQuestionsGetTheirDefault)
{
    // No recorder is alive here, so each question returns its default.
    EXPECT_FALSE(askYesNo(QStringLiteral("Frage"), QStringLiteral("no box"), MessageAnswer::No));
    EXPECT_TRUE(askYesNo(QStringLiteral("Frage"), QStringLiteral("no box"), MessageAnswer::Yes));
}
