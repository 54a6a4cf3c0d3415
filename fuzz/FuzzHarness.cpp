// The shared set-up of the fuzz targets.
#include "FuzzHarness.h"

#include "platform/Clock.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

// Owned here: setUp creates it and removeHome deletes it at exit, so scratchPath must not be
// called before setUp.
QTemporaryDir *home = nullptr;
MessageRecorder *recorder = nullptr;

// The folder is created before the variable is exported, so whatever reads the variable finds an
// existing folder.
void setFolderVariable(const char *name, const QString &path)
{
    QDir().mkpath(path);
    qputenv(name, QFile::encodeName(path));
}

void removeHome()
{
    delete home;
    home = nullptr;
}

} // namespace

void setUp(int *argc, char ***argv)
{
    // QTemporaryDir replaces the trailing XXXXXX with random characters, so each process gets its
    // own home.
    home = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/kv-fuzz-XXXXXX"));
    std::atexit(removeHome);
    const QString path = home->path();
    setFolderVariable("HOME", path);
    setFolderVariable("XDG_CONFIG_HOME", path + QStringLiteral("/.config"));
    setFolderVariable("XDG_DATA_HOME", path + QStringLiteral("/.local/share"));
    setFolderVariable("XDG_CACHE_HOME", path + QStringLiteral("/.cache"));
    setFolderVariable("XDG_RUNTIME_DIR", path + QStringLiteral("/.runtime"));
    // Qt expects the runtime folder to be readable only by its owner (0700).
    QFile::setPermissions(path + QStringLiteral("/.runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    // The application lives as long as the process; libFuzzer never returns from its loop.
    new QGuiApplication(*argc, *argv);
    setRegistryLocations(path + QStringLiteral("/.config"), path + QStringLiteral("/machine"));
    recorder = new MessageRecorder;
    // Deliberately never freed: like the application, the clock lives until the process ends.
    new ManualClock;
}

MessageRecorder &messages()
{
    return *recorder;
}

QString scratchPath(const char *name)
{
    // `name` may contain subfolders, as in "Orelode/highscore.dat"; writeFile creates them.
    return home->path() + QLatin1Char('/') + QLatin1StringView(name);
}

void writeFile(const QString &path, QByteArrayView bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, since the target would otherwise read a truncated
    // input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
        fail("cannot write the scratch file", path);
}

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "FINDING: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

} // namespace fuzz

// libFuzzer calls this once before the first input, for every target.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::setUp(argc, argv);
    return 0;
}
