// Installs Orelode with its own setup end to end, in a temporary home whose machine registry
// names the program files folder: clicks through every page with xdotool (licence accepted,
// folder kept, both links, English), checks the installed files against the built ones, the
// links, the language setting and the uninstall file, plays the installed game's start (no
// language question), removes everything with the installed kvuninstall and compares the home
// with how it was. A second run cancels on the folder page and must change nothing.
#include "XSession.h"
#include "platform/RegistryStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

using namespace e2e;

namespace {

// The temporary home made in main. The snapshot keys are paths relative to it.
QString home;
// This is written into the machine registry in main. The setup is expected to install into its
// "Orelode" subfolder.
QString programFiles;
// The built files that the installed copies are compared with, byte for byte.
QString binFolder;

// Where the buttons of every page stand (the pages share one frame).
const QPoint nextButton(410 + 45, 378 + 14);
// Both points are window-relative and are passed to clickAt unchanged. Each one is a corner plus
// an offset, so the click lands inside the button.
const QPoint cancelButton(514 + 45, 378 + 14);

QByteArray contents(const QString &file)
{
    QFile f(file);
    // Returns an empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file and folder below the home with a digest of its bytes, except the caches and
// runtime files that any program leaves.
QMap<QString, QByteArray> snapshot()
{
    QMap<QString, QByteArray> entries;
    // Hidden and system entries are included, and subfolders are walked recursively.
    QDirIterator it(home, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Strips the home and its slash. For example, "/tmp/h/Desktop/a" with home "/tmp/h"
        // becomes "Desktop/a".
        const QString relative = path.mid(home.size() + 1);
        if (relative.startsWith(".cache") || relative.startsWith(".runtime") || relative.startsWith("shots"))
            continue;
        // Folders get a fixed marker and files get the MD5 digest of their bytes as hex, so
        // neither value is ever empty.
        entries.insert(relative, it.fileInfo().isDir()
                                     ? QByteArray("folder")
                                     : QCryptographicHash::hash(contents(path), QCryptographicHash::Md5).toHex());
    }
    return entries;
}

// Takes the union of both key sets. QMap::value gives an empty array for a missing key, and since
// snapshot values are never empty, any added or removed entry counts as a difference. A change is
// excused only when its path starts with one of the prefixes. With no prefixes, every difference
// is reported.
QStringList differences(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after,
                        const QStringList &allowedPrefixes)
{
    QStringList changed;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    for (const QString &name : names) {
        if (before.value(name) == after.value(name))
            continue;
        bool allowed = false;
        for (const QString &prefix : allowedPrefixes)
            allowed = allowed || name.startsWith(prefix);
        if (!allowed)
            changed << name;
    }
    return changed;
}

// The one page window (every page has the same title; only one is shown at a time).
QString page(const char *what)
{
    // The wait lets the previous click take effect before the search. All pages share one title,
    // so the search cannot tell one page from another.
    pause(700);
    const QString window = findWindow(QStringLiteral("^Orelode 1.52 Setup$"));
    check(!window.isEmpty(), what);
    return window;
}

void click(const QString &window, QPoint at)
{
    clickAt(window, at.x(), at.y());
    // Gives the click time to be handled before the next step.
    pause(300);
}

QProcess *startSetup(const QString &setup)
{
    // The caller owns the process. Both callers hold it in a unique_ptr.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setWorkingDirectory(home);
    process->start(setup, {});
    process->waitForStarted(10000);
    return process;
}

void checkInstalledFiles(const QString &target)
{
    // The three top-level files plus every file in the build's "sounds", "hilfe" and "hilfeen"
    // folders.
    QStringList files = {"orelode", "kvuninstall", "kerv-produkte.pdf"};
    for (const char *folder : {"sounds", "hilfe", "hilfeen"}) {
        for (const QString &name : QDir(binFolder + '/' + folder).entryList(QDir::Files))
            files << QString::fromLatin1(folder) + '/' + name;
    }
    int identical = 0;
    for (const QString &file : files)
        identical += contents(target + '/' + file) == contents(binFolder + '/' + file) ? 1 : 0;
    // The size floor keeps an empty or nearly empty listing from passing the identity check.
    check(files.size() > 10 && identical == files.size(), "every installed file is byte-identical to the built one");
    std::fprintf(stderr, "%d of %lld files identical\n", identical, static_cast<long long>(files.size()));
    check(QFileInfo(target + "/orelode").isExecutable(), "the game is installed as a program");
}

void checkLinks(const QString &target)
{
    // Both the applications-menu link and the desktop link must carry the desktop header, the
    // type, the name and the installed program's path.
    for (const QString &link : {home + "/.local/share/applications/Orelode.desktop", home + "/Desktop/Orelode.desktop"}) {
        const QByteArray text = contents(link);
        check(text.contains("[Desktop Entry]") && text.contains("Type=Application") && text.contains("Name=Orelode") &&
                  text.contains(QFile::encodeName(target + "/orelode")),
              "a .desktop link starts the installed game");
    }
}

void checkUninstallFile(const QString &target)
{
    const QByteArray record = contents(target + "/deinstall.dat");
    // The record's lines end in CRLF.
    check(record.startsWith("// Informationen zur Deinstallation\r\n// Automatisch erzeugt von Kerv-Setup 2.0\r\n\r\n"),
          "the uninstall file starts with its three lines");
    const QByteArray sounds = "\r\n" + QFile::encodeName(target + "/sounds/") + "\r\n";
    // Each part is searched separately. The paths are wrapped in CRLF so that they match whole
    // lines. In the file, the registry line reads HKEY_CURRENT_USER, then two backslashes, then
    // the rest of the key path with single backslashes.
    for (const QByteArray &part : {QByteArray("[ordner]\r\n"), sounds, QByteArray("[dateien]\r\n"),
                                   QByteArray("[registry]\r\nHKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten\r\n"),
                                   "\r\n" + QFile::encodeName(target + "/orelode") + "\r\n"})
        check(record.contains(part), "the uninstall file records the folders, files and the registry key");
}

void playInstalledGame()
{
    // The game gets up to 20 seconds to show its main window.
    const QString game = findWindow(QStringLiteral("^Orelode 1.52$"), 20000);
    check(!game.isEmpty(), "\"Orelode jetzt starten\" starts the installed game without a language question");
    if (game.isEmpty()) {
        screenshot(QStringLiteral("setup-7-no-game"));
        // On failure, the titles of all visible windows are printed to help diagnosis.
        std::fprintf(stderr, "windows: %s\n", qPrintable(xdotool({"search", "--onlyvisible", "--name", "."})));
        return;
    }
    pause(3500);  // the splash closes by itself
    screenshot(QStringLiteral("setup-7-game"));
    // Opens the File menu and chooses its exit item.
    key(game, QStringLiteral("alt+f"));
    key(game, QStringLiteral("x"));
    pause(1500);
    check(!windowExists(QStringLiteral("^Orelode 1.52$")), "the installed game ends from its menu");
}

void installAndRemove(const QString &setup)
{
    // Taken before the setup starts, so that the final comparison covers everything the install
    // and the uninstall did.
    const QMap<QString, QByteArray> before = snapshot();
    std::unique_ptr<QProcess> process(startSetup(setup));
    QString window = page("the welcome page appears");
    screenshot(QStringLiteral("setup-1-welcome"));
    click(window, nextButton);
    window = page("the licence page follows");
    click(window, nextButton);  // disabled until the licence is accepted
    screenshot(QStringLiteral("setup-2-licence"));
    // Ticks the licence box. Only after this does the next Next click move on.
    click(window, QPoint(20 + 10, 324 + 12));
    click(window, nextButton);
    window = page("the folder page follows");
    screenshot(QStringLiteral("setup-3-folder"));
    click(window, nextButton);
    window = page("the options page follows");
    click(window, QPoint(20 + 12 + 10, 194 + 34 + 12));  // English
    screenshot(QStringLiteral("setup-4-options"));
    click(window, nextButton);

    const QString target = programFiles + "/Orelode";
    // Polls every 200 ms for up to 30 seconds. The uninstall record's appearance is taken as the
    // sign that copying has ended.
    for (int waited = 0; waited < 30000 && !QFile::exists(target + "/deinstall.dat"); waited += 200)
        pause(200);
    window = page("the finish page follows the installation");
    screenshot(QStringLiteral("setup-5-finish"));
    checkInstalledFiles(target);
    checkLinks(target);
    checkUninstallFile(target);
    QSettings game(home + "/.config/Kerv-Software/Orelode.conf", QSettings::IniFormat);
    // The value "2" is the English choice made on the options page.
    check(game.value("Daten/sprache").toString() == "2", "the game's language is preset to English");

    click(window, nextButton);  // "Fertig", with "Orelode jetzt starten" checked
    check(process->waitForFinished(10000) && process->exitCode() == 0, "the setup ends with status 0");
    playInstalledGame();

    QProcess uninstall;
    uninstall.setProcessChannelMode(QProcess::ForwardedChannels);
    // "--yes" and the record's path are passed to kvuninstall.
    uninstall.start(target + "/kvuninstall", {"--yes", target + "/deinstall.dat"});
    check(uninstall.waitForFinished(30000) && uninstall.exitCode() == 0, "kvuninstall --yes ends with status 0");
    // The game keeps its highscore in the documents folder, its settings in its own file, and its
    // file dialogs' state in Qt's.
    const QStringList left =
        differences(before, snapshot(), {"Documents", ".config/Kerv-Software", ".config/QtProject.conf"});
    // Any path still differing outside the three allowed prefixes is printed below.
    check(left.isEmpty(), "after kvuninstall the home is as it was, but for what the game wrote itself");
    for (const QString &name : left)
        std::fprintf(stderr, "  left: %s\n", qPrintable(name));
}

void cancelOnFolderPage(const QString &setup)
{
    const QMap<QString, QByteArray> before = snapshot();
    std::unique_ptr<QProcess> process(startSetup(setup));
    QString window = page("the welcome page appears again");
    click(window, nextButton);
    window = page("the licence page follows again");
    click(window, QPoint(20 + 10, 324 + 12));
    click(window, nextButton);
    window = page("the folder page follows again");
    click(window, cancelButton);
    // Return confirms the question, and the setup must then end with status 0.
    const QString question = findWindow(QStringLiteral("^Frage$"));
    check(!question.isEmpty(), "\"Abbrechen\" asks before it ends the setup");
    screenshot(QStringLiteral("setup-6-cancel"));
    key(question, QStringLiteral("Return"));
    check(process->waitForFinished(10000) && process->exitCode() == 0, "the cancelled setup ends");
    // No prefixes are excused, so every difference from the earlier snapshot fails the check.
    const QStringList changed = differences(before, snapshot(), {});
    check(changed.isEmpty(), "a setup cancelled before the installation changes nothing");
    for (const QString &name : changed)
        std::fprintf(stderr, "  changed: %s\n", qPrintable(name));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        // Status 2 marks wrong usage, apart from the check result codes 0 and 1.
        std::fprintf(stderr, "usage: %s <orelode-setup> <bin folder> <screenshot folder>\n", argv[0]);
        return 2;
    }
    // The folder and everything in it are removed when main returns.
    QTemporaryDir homeDir;
    home = homeDir.path();
    useHome(home);
    // A desktop has these folders before anything is installed.
    for (const char *folder : {".local/share/applications", "Desktop", "Documents"})
        QDir().mkpath(home + '/' + folder);
    // Set before any child process starts, so the setup and the game inherit these values.
    qputenv("XDG_DESKTOP_DIR", QFile::encodeName(home + "/Desktop"));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home + "/Documents"));
    qputenv("ORELODE_HIGHSCORE_URL", "http://127.0.0.1:9/");
    // OpenAL Soft's null driver means the game needs no sound device.
    qputenv("ALSOFT_DRIVERS", "null");
    QGuiApplication app(argc, argv);
    binFolder = QString::fromLocal8Bit(argv[2]);
    const QString shotFolder = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(shotFolder);
    setShotFolder(shotFolder);

    // The machine's program files folder, where the setup must look it up.
    programFiles = home + "/programs";
    // Registry keys are stored as files under the home: user keys under ".config" and machine keys
    // under "machine".
    setRegistryLocations(home + "/.config", home + "/machine");
    RegistryKey machine;
    // The writeString call runs only if the key opened.
    const bool stored = machine.open(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion", true) &&
                        machine.writeString("ProgramFilesDir", programFiles);
    check(stored, "the machine registry names the program files folder");

    const QString setup = QString::fromLocal8Bit(argv[1]);
    // The cancel run comes first, on the untouched home. Each run compares against its own
    // snapshot.
    cancelOnFolderPage(setup);
    installAndRemove(setup);

    // The exit status is 0 only when every check passed.
    std::fprintf(stderr, "%s\n", failures() == 0 ? "all checks passed" : "some checks FAILED");
    return failures() == 0 ? 0 : 1;
}
