// The shared main of all test programs: a temporary HOME with its XDG folders, the registry's
// machine root inside it, Qt's offscreen platform and OpenAL's null device, then GoogleTest with
// settings emptied before each test.
#include "TestEnvironment.h"

#include "platform/RegistryStore.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> homeDir;

void setFolderVariable(const char *name, const QString &path)
{
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}

void makeTemporaryHome()
{
    homeDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kv-test-XXXXXX"));
    const QString home = homeDir->path();
    setFolderVariable("HOME", home);
    setFolderVariable("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    setFolderVariable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    setFolderVariable("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    setFolderVariable("XDG_RUNTIME_DIR", home + QStringLiteral("/.runtime"));
    QFile::setPermissions(home + QStringLiteral("/.runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setFolderVariable("KV_SYSTEM_REGISTRY_DIR", home + QStringLiteral("/machine"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
}

// Empties the settings folders (the user's and the machine's registry) before every test, so a
// test never sees what an earlier test in the same program wrote.
class CleanSettingsPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &) override
    {
        for (const QString &folder : {QStringLiteral("/.config"), QStringLiteral("/machine")}) {
            QDir(homeDir->path() + folder).removeRecursively();
            QDir().mkpath(homeDir->path() + folder);
        }
    }
};

} // namespace

QString testHome()
{
    return homeDir->path();
}

QString makeTestFolder(const QString &name)
{
    const QString path = testHome() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    makeTemporaryHome();
    QApplication app(argc, argv);
    setRegistryLocations(testHome() + QStringLiteral("/.config"), testHome() + QStringLiteral("/machine"));
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanSettingsPerTest);
    const int result = RUN_ALL_TESTS();
    homeDir.reset();
    return result;
}
