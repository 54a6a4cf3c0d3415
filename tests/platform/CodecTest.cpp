// The Windows-1252 codec and the GUIDs.
#include "platform/Codec.h"
#include "platform/Guid.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// All 256 byte values decode to one character each and encode back to the same bytes, codes the
// code page leaves undefined included.
TEST(Codec, DecodesEveryByteToOneCharacterAndBack)
{
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = decodeWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));   // euro sign
    EXPECT_EQ(text[0x9F], QChar(0x0178));   // Y with diaeresis
    EXPECT_EQ(text[0x81], QChar(0x0081));   // undefined: kept as its own code
    EXPECT_EQ(text[0xE4], QChar(0x00E4));   // a umlaut
    EXPECT_EQ(encodeWindows1252(text), all);
}

// Each character outside the code page becomes one "?": the emoji is two UTF-16 units yet yields a
// single "?", so encoding goes by code point.
TEST(Codec, ReplacesCharactersOutsideTheCodePage)
{
    EXPECT_EQ(encodeWindows1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
    EXPECT_EQ(encodeWindows1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y"));
}

TEST(Guid, HasTheBracesFormInUpperCase)
{
    const QString guid = createGuid();
    // Braces around 8-4-4-4-12 upper-case hex digits; two calls must give different GUIDs.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"))
                    .match(guid).hasMatch()) << guid.toStdString();
    EXPECT_NE(guid, createGuid());
}
