// `cmake --install` into a temporary prefix: the game, its files where it looks for them, the menu
// entry and the icons; then the installed game runs.

#include "TestEnvironment.h"
#include "services/GameFiles.h"
#include "services/settings.h"
#include "sound/GameSounds.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Runs a program to its end; its exit code, or -1 when it did not finish normally in time.
int run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitCode();
}

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        prefix = makeTestFolder(QStringLiteral("prefix"));
        QString output;
        installed = run(QStringLiteral(KV_CMAKE_COMMAND),
                        {QStringLiteral("--install"), QStringLiteral(KV_BUILD_DIR), QStringLiteral("--prefix"), prefix},
                        &output) == 0;
        if (!installed)
            std::cerr << output.toStdString();
    }
    void SetUp() override { ASSERT_TRUE(installed) << "cmake --install failed"; }

    static QString file(const QString &path) { return prefix + QLatin1Char('/') + path; }

    static inline QString prefix;
    static inline bool installed = false;
};

} // namespace

TEST_F(Installed, GameFindsItsFilesInTheShareFolder)
{
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("bin/orelode"))).isExecutable());
    // Nothing of the game's files lies beside the installed program, so the lookup has to go to
    // ../share/orelode, and there it finds every file the game opens.
    const QString found = gameFilesFolder(file(QStringLiteral("bin")), {});
    EXPECT_EQ(found.toStdString(), file(QStringLiteral("share/orelode")).toStdString());
    QStringList opened{QStringLiteral("hilfe/index.html"), QStringLiteral("hilfeen/index.html"),
                       QStringLiteral("kerv-produkte.pdf")};
    for (int event = 1; event <= GameSounds::EventCount; ++event)
        opened << GameSounds::soundEventFile(event);
    for (const QString &path : opened)
        EXPECT_TRUE(QFileInfo::exists(found + QLatin1Char('/') + path)) << path.toStdString();
}

TEST_F(Installed, MenuEntryWithIconsInTheStandardPlaces)
{
    const QString entry = file(QStringLiteral("share/applications/orelode.desktop"));
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing (package desktop-file-utils)";
    QString complaints;
    EXPECT_EQ(run(validator, {entry}, &complaints), 0) << complaints.toStdString();
    EXPECT_TRUE(complaints.isEmpty()) << complaints.toStdString();

    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("orelode"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), QStringLiteral("orelode"));

    for (int size : {48, 128, 256}) {
        const QString icon = file(QStringLiteral("share/icons/hicolor/%1x%1/apps/orelode.png").arg(size));
        const QImage image(icon);
        EXPECT_EQ(image.size(), QSize(size, size)) << icon.toStdString();
        EXPECT_TRUE(image.hasAlphaChannel()) << icon.toStdString();
    }
    QFile svg(file(QStringLiteral("share/icons/hicolor/scalable/apps/orelode.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg") && text.contains("viewBox=\"0 0 64 64\""));
}

TEST_F(Installed, GameStartsFromThePrefix)
{
    // German and silent, so no language chooser waits; the game runs until it is ended.
    ASSERT_TRUE(WriteSetting(QStringLiteral("sprache"), QStringLiteral("1")));
    ASSERT_TRUE(WriteSetting(QStringLiteral("sound"), QStringLiteral("0")));
    QProcess game;
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.setWorkingDirectory(testHome());
    game.start(file(QStringLiteral("bin/orelode")), {});
    ASSERT_TRUE(game.waitForStarted(10000));
    EXPECT_FALSE(game.waitForFinished(2500)) << "the installed game ended at once: "
                                             << game.readAll().toStdString();
    game.kill();
    game.waitForFinished(10000);
}
