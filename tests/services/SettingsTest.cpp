// The game's settings on the registry store.
#include "platform/RegistryStore.h"
#include "services/settings.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Settings, MissingValueReadsEmptyAndWritesRoundTrip)
{
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QString());
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("0")));
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("0"));
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("1")));
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
}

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
        garbage.write("\x00\xff[[[Daten\nnot=ini=at all\n\x01\x02", 36);
    }
    EXPECT_EQ(ReadSetting(QStringLiteral("proxyip")), QString());
    EXPECT_TRUE(WriteSetting(QStringLiteral("proxyip"), QStringLiteral("10.0.0.1")));
    EXPECT_EQ(ReadSetting(QStringLiteral("proxyip")), QStringLiteral("10.0.0.1"));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".unreadable")));   // the user's file is kept
}

TEST(Settings, ReadingWritesNothing)
{
    const QString file = testHome() + QStringLiteral("/.config/Kerv-Software/Orelode.conf");
    QFile::remove(file);
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QString());
    EXPECT_FALSE(QFileInfo::exists(file)) << "reading created the settings file";
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("1")));
    const QDateTime written = QFileInfo(file).lastModified();
    EXPECT_EQ(ReadSetting(QStringLiteral("sound")), QStringLiteral("1"));
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}
