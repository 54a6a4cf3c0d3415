// The game's settings on the registry store.
#include "platform/MessageRecorder.h"
#include "platform/RegistryStore.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>

// With no value stored, ReadSetting gives an empty string; each WriteSetting replaces the previous
// value, so the second read sees only the latest one.
TEST(Settings, MissingValueReadsEmptyAndWritesRoundTrip)
{
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QString());
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("0")));
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("0"));
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("1")));
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
}

// A value written directly through RegistryKey under the game's key is what ReadSetting returns,
// so both reach the same store.
TEST(Settings, SeesWhatTheRegistryStoreWroteUnderTheGameKey)
{
    RegistryKey key;
    ASSERT_TRUE(key.open(RegistryRoot::CurrentUser,
                         QStringLiteral("Software\\Kerv-Software\\Orelode\\Daten"), true));
    ASSERT_TRUE(key.writeString(QStringLiteral("sprache"), QStringLiteral("1")));
    EXPECT_EQ(ReadSetting(QStringLiteral("sprache")), QStringLiteral("1"));
}

TEST(Settings, GarbageFileStillReadsAndCanBeWritten)
{
    const QString file = testHome() + QStringLiteral("/.config/Kerv-Software/Orelode.conf");
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QFile garbage(file);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The length is given explicitly because the bytes start with a zero byte, which would end
        // a string-based write at once.
        garbage.write("\x00\xff[[[Daten\nnot=ini=at all\n\x01\x02", 36);
    }
    // The unreadable file reads as empty instead of failing; the write that follows succeeds, and
    // the old file survives under the .unreadable suffix.
    EXPECT_EQ(ReadSetting(QStringLiteral("proxyip")), QString());
    EXPECT_TRUE(WriteSetting(QStringLiteral("proxyip"), QStringLiteral("10.0.0.1")));
    EXPECT_EQ(ReadSetting(QStringLiteral("proxyip")), QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".unreadable")));   // the user's file is kept
}

TEST(Settings, ReadingWritesNothing)
{
    const QString file = testHome() + QStringLiteral("/.config/Kerv-Software/Orelode.conf");
    // Removing the file first lets the existence check below show that a read created nothing.
    QFile::remove(file);
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QString());
    EXPECT_FALSE(QFileInfo::exists(file)) << "reading created the settings file";
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("1")));
    // The modification time taken after writing must stay the same across a later read, showing
    // the read did not rewrite the file.
    const QDateTime written = QFileInfo(file).lastModified();
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}

TEST(Settings, AValueThatIsNotTextFailsWithAMessageAndReadsEmpty)
{
    MessageRecorder messages;
    const QString file = testHome() + QStringLiteral("/.config/Kerv-Software/Orelode.conf");
    QDir().mkpath(QFileInfo(file).absolutePath());
    {
        // Values as a hand-edited store may hold them: a list, binary data, a typed number.
        QFile store(file);
        ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        store.write("[Daten]\n"
                    "sound=0, 1\n"
                    "sprache=@ByteArray(2)\n"
                    "higrufarbe1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                    "proxyip=10.0.0.1\n"
                    "guid=\"a, b\"\n");
    }
    // Each entry names a key, the text ReadSetting must return for it, and whether reading it must
    // show the invalid-type message.
    const struct {
        const char *name;
        const char *reads;
        bool fails;
    } cases[] = {
        {"sound", "", true},
        {"sprache", "", true},
        {"higrufarbe1", "", true},
        {"proxyip", "10.0.0.1", false},
        {"guid", "a, b", false},   // quoted text with a comma is text
        {"proxyport", "", false},  // missing: empty, without a message
    };
    for (const auto &c : cases) {
        messages.clear();
        EXPECT_EQ(ReadSetting(QLatin1String(c.name)), QLatin1String(c.reads)) << c.name;
        // The recorded box is the error caption, a bar and the message with the key's name, for
        // example the caption followed by |Invalid data type for 'sound'.
        const QString box = GetText(TextId::ErrorCaption) + QStringLiteral("|Invalid data type for '%1'");
        const QStringList expected = c.fails ? QStringList{box.arg(QLatin1String(c.name))} : QStringList{};
        EXPECT_EQ(messages.boxes(), expected) << c.name;
    }
    // Reading left the value alone; writing replaces it with text.
    messages.clear();
    // Reading the list value again gives one more message, so the earlier read left it in the file
    // unchanged.
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QString());
    EXPECT_EQ(messages.boxes().size(), 1);
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("1")));
    messages.clear();
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
    EXPECT_TRUE(messages.boxes().isEmpty());
    // Removing the file keeps these hand-written values from reaching tests that read the same
    // file later.
    QFile::remove(file);
}
