// Runs the real installer end to end: the program copied as "mysetup" beside "mysetup.kvsp"
// (packed with kvsp), started from another working folder under the X server it is given, its
// boxes and the script's windows answered with xdotool. Covers a missing package, a script that
// does not parse, one without main, and a script with a form, a button whose handler closes it,
// the folder chooser and a message box. Screenshots go to the folder named on the command line.
#include "XSession.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

using namespace e2e;

namespace {

QString installerProgram;
QString kvspProgram;
QString workFolder;

// A folder for one case holding the installer as "mysetup" and, when `script` is not null, the
// package "mysetup.kvsp" made from it.
QString prepareSetup(const QString &name, const char *script)
{
    const QString folder = workFolder + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    const QString program = folder + QStringLiteral("/mysetup");
    QFile::copy(installerProgram, program);
    QFile::setPermissions(program, QFile::permissions(installerProgram));
    if (script) {
        QFile file(folder + QStringLiteral("/setup.kvs"));
        file.open(QIODevice::WriteOnly);
        file.write(script);
        file.close();
        QProcess kvsp;
        kvsp.start(kvspProgram, {"pack", "-o", folder + "/mysetup.kvsp", "--script", file.fileName()});
        kvsp.waitForFinished(30000);
        check(kvsp.exitCode() == 0, "kvsp packs the script");
    }
    return program;
}

// Starts the program from a folder of its own, so only its own path can lead it to the package.
void start(QProcess &process, const QString &program)
{
    const QString elsewhere = workFolder + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    process.setWorkingDirectory(elsewhere);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {});
    process.waitForStarted(10000);
}

// Waits for a box with that title, takes its picture and presses Return on it.
bool answerBox(const QString &title, const QString &shot = QString())
{
    const QString box = findWindow(QLatin1Char('^') + title + QLatin1Char('$'));
    if (box.isEmpty())
        return false;
    pause(300);
    if (!shot.isEmpty())
        screenshot(shot);
    key(box, QStringLiteral("Return"));
    return true;
}

bool endsWith(QProcess &process, int exitCode)
{
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == exitCode;
}

void missingPackage()
{
    QProcess setup;
    start(setup, prepareSetup(QStringLiteral("missing"), nullptr));
    check(answerBox(QStringLiteral("Kritischer Fehler"), QStringLiteral("1-no-package")),
          "no package: the box \"Kritischer Fehler\" appears");
    check(endsWith(setup, 1), "no package: the program ends with status 1");
}

void parseFailure()
{
    QProcess setup;
    start(setup, prepareSetup(QStringLiteral("parse"), "void main() { int x = ; }\n"));
    check(answerBox(QStringLiteral("Fehler")), "parse failure: the parser's own box appears");
    check(answerBox(QStringLiteral("Fatal Error")), "parse failure: \"Fatal Error\" follows");
    check(endsWith(setup, 1), "parse failure: the program ends with status 1");
}

void missingMain()
{
    QProcess setup;
    start(setup, prepareSetup(QStringLiteral("nomain"), "void start() { messageBox(\"nie\"); }\n"));
    check(answerBox(QStringLiteral("Fataler Fehler")), "no main: \"Fataler Fehler\" appears");
    check(endsWith(setup, 1), "no main: the program ends with status 1");
}

const char *const wizardScript =
    "void onClose(string sender)\n"
    "{\n"
    "    closeForm(\"Wizard\");\n"
    "}\n"
    "void main()\n"
    "{\n"
    "    string folder;\n"
    "    createForm(\"Wizard\", 100, 100, 500, 360, \"Setup-Test\");\n"
    "    createLabel(\"Text\", 20, 20, 460, 60, \"Wizard\", \"Willkommen beim Test.\\nZweite Zeile.\");\n"
    "    createCheckbox(\"Agree\", 20, 100, 300, 24, \"Wizard\", \"Ich stimme zu\", \"\");\n"
    "    createButton(\"Close\", 390, 310, 90, 28, \"Wizard\", \"Fertig\", \"onClose\");\n"
    "    centerForm(\"Wizard\");\n"
    "    showModal(\"Wizard\");\n"
    "    folder = showFolderDialog();\n"
    "    messageBox(\"Fertig\");\n"
    "}\n";

void wizard()
{
    QProcess setup;
    start(setup, prepareSetup(QStringLiteral("wizard"), wizardScript));
    const QString box = findWindow(QStringLiteral("^Form1$"), 5000);
    check(!box.isEmpty(), "the start box appears");
    screenshot(QStringLiteral("2-start-box"));
    const QString form = findWindow(QStringLiteral("^Setup-Test$"));
    check(!form.isEmpty(), "the script's form appears");
    if (form.isEmpty()) {
        setup.kill();
        return;
    }
    pause(500);
    screenshot(QStringLiteral("3-script-form"));
    const Geometry g = geometryOf(form);
    clickAt(form, 390 + 45, 310 + 14);
    const QString chooser = findWindow(QStringLiteral("^Zielordner wählen$"));
    check(!chooser.isEmpty(), "the button's handler closed the form and the folder chooser follows");
    check(!windowExists(QStringLiteral("^Setup-Test$")), "the form is gone");
    if (!chooser.isEmpty()) {
        pause(500);
        screenshot(QStringLiteral("4-folder-chooser"));
        key(chooser, QStringLiteral("Escape"));
    }
    check(answerBox(QStringLiteral("Messagebox"), QStringLiteral("5-message")), "the message box appears");
    check(endsWith(setup, 0), "the program ends with status 0 when main returns");
    std::fprintf(stderr, "form at %d,%d size %dx%d\n", g.x, g.y, g.width, g.height);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <installer> <kvsp> <screenshot folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    useHome(home.path());
    QGuiApplication app(argc, argv);
    installerProgram = QString::fromLocal8Bit(argv[1]);
    kvspProgram = QString::fromLocal8Bit(argv[2]);
    workFolder = home.path() + QStringLiteral("/work");
    const QString shotFolder = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(shotFolder);
    setShotFolder(shotFolder);

    missingPackage();
    parseFailure();
    missingMain();
    wizard();

    std::fprintf(stderr, "%s\n", failures() == 0 ? "all checks passed" : "some checks FAILED");
    return failures() == 0 ? 0 : 1;
}
