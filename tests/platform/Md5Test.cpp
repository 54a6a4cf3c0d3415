// Md5Hex against the reference vectors.
#include "platform/Md5.h"

#include <gtest/gtest.h>

struct Md5Case {
    QByteArray input;
    const char *digest;
};

TEST(Md5Hex, MatchesTheReferenceVectorsInUpperCase)
{
    const Md5Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const Md5Case &c : cases)
        EXPECT_EQ(Md5Hex(c.input), QString::fromLatin1(c.digest)) << c.input.constData();
}

TEST(Md5Hex, DigestsSingleBytesAboveAsciiWithoutATerminator)
{
    // The shape of a highscore check value's input: name, date, score and level run together.
    EXPECT_EQ(Md5Hex(QByteArray("Noname13.10.2016101")), QStringLiteral("516E32324BA691D4CC071672471BB055"));
    const QByteArray umlaut("\xE4", 1);   // "ä" as one Windows-1252 byte, not its UTF-8 form
    EXPECT_EQ(Md5Hex(umlaut), QStringLiteral("C15BCC5577F9FADE4B4A3256190A59B0"));
}
