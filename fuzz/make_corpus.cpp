// fuzz_corpus: writes the seed corpus of every fuzz target into a folder, one subfolder per
// target, each seed made by the project's own writers (or, for WAV, byte by byte), so the
// repository holds no binary seeds. Usage: fuzz_corpus OUT_FOLDER SCRIPT_CASES_FOLDER

#include "game/Game.h"
#include "NullPresentation.h"
#include "game/spiele.h"
#include "highscore/Highscore.h"
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"
#include "installer/UninstallData.h"
#include "platform/Clock.h"
#include "platform/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdio>

namespace {

// Every seed writer builds its paths from this folder, so main must set it before calling any of
// them.
QString outFolder;

// Writes into OUT_FOLDER/target/name, creating the subfolder first and truncating an existing file
// so a rerun overwrites old seeds. A failed open or a short write prints the path and exits with
// status 1, so an incomplete corpus never ends with success.
void writeSeed(const char *target, const QString &name, const QByteArray &bytes)
{
    const QString folder = outFolder + QLatin1Char('/') + QLatin1StringView(target);
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz_corpus: cannot write %s\n", qPrintable(file.fileName()));
        std::exit(1);
    }
}

// A file that cannot be opened yields an empty array, not an error, so such a seed is written
// empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void scriptSeeds(const QString &casesFolder)
{
    const QDir cases(casesFolder);
    // Only regular files matching *.kvs are taken, each copied byte for byte under its own name.
    for (const QString &name : cases.entryList({QStringLiteral("*.kvs")}, QDir::Files))
        writeSeed("script", name, readFile(cases.filePath(name)));
    // Loops and recursion that only the step budget ends.
    writeSeed("script", QStringLiteral("endless-while.kvs"), "void main() { int i; while (1 == 1) { i = i + 1; } }\n");
    // Each call of f makes two more calls and none returns, so nothing in the script itself ends
    // it.
    writeSeed("script", QStringLiteral("endless-recursion.kvs"),
              "int f(int n) { return f(n + 1) + f(n + 2); }\nvoid main() { f(0); }\n");
}

void packageSeeds()
{
    // The package writer only saves to a file, so each package is saved here, read back as the
    // seed and removed before the next one.
    const QString scratch = outFolder + QStringLiteral("/scratch.kvsp");
    // Every tree starts with the root element "xml", and fill adds the rest below it.
    auto pack = [&](const char *name, const std::function<void(PackageTree &)> &fill) {
        PackageTree tree;
        tree.element("xml");
        fill(tree);
        savePackage(tree, scratch);
        writeSeed("package", QLatin1StringView(name), readFile(scratch));
        QFile::remove(scratch);
    };
    pack("empty.kvsp", [](PackageTree &) {});
    pack("program.kvsp", [](PackageTree &tree) {
        tree.setAttribute("xml.program.text", PackageValue::fromBytes("void main() { messageBox(\"hi\"); }\r\n"));
        tree.setAttribute("xml.program.name", PackageValue::fromBytes("Orelode"));
    });
    pack("files.kvsp", [](PackageTree &tree) {
        for (int i = 1; i <= 3; ++i) {
            // Three file children with ids 1 to 3, whose bin values are 40, 80 and 120 bytes of
            // 'b', 'c' and 'd'.
            PackageBuildNode &file = tree.element("xml.binfiles").appendChild("file");
            file.setAttribute("id", PackageValue::fromBytes(QByteArray::number(i)));
            file.setAttribute("bin", PackageValue::fromBytes(QByteArray(40 * i, char('a' + i))));
        }
        tree.setAttribute("xml.binfiles.file[2].size", PackageValue::fromBytes("80"));
    });
    pack("deep.kvsp", [](PackageTree &tree) {
        tree.setAttribute("xml.a.b.c.d.e.f.g.h.value", PackageValue::fromBytes("deep"));
        // Names that differ from the deep path only in case, with an empty value.
        tree.setAttribute("xml.a.B.c.Value", PackageValue::fromBytes(""));
    });
}

// RIFF stores its numbers little-endian, whatever the host's byte order.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Four-byte id, body size, body, then one zero byte when the size is odd, so the next chunk starts
// on an even offset; the size field leaves the pad byte out.
QByteArray chunk(const char *id, const QByteArray &body)
{
    return QByteArray(id, 4) + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int frames, bool dataFirst = false)
{
    // Bytes per frame, with the sample width rounded up to whole bytes: 24 bits mono gives 3, 16
    // bits stereo gives 4.
    const quint16 align = quint16(channels * ((bits + 7) / 8));
    // The byte rate is rate times align, e.g. 22050 * 4 = 88200 for the 16-bit stereo seed.
    QByteArray format = le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
    // Any tag other than 1 gets a zero extension size, so its fmt body is 18 bytes instead of 16.
    if (tag != 1)
        format += le16(0);
    QByteArray samples;
    // A fixed byte pattern, so the seeds are the same on every run.
    for (int i = 0; i < frames * align; ++i)
        samples += char((i * 37) & 0xff);
    const QByteArray fmt = chunk("fmt ", format);
    const QByteArray data = chunk("data", samples);
    // Normally fmt, then a LIST chunk the reader must step over, then data; with dataFirst the
    // data chunk comes before fmt and there is no LIST chunk.
    const QByteArray contents = QByteArray("WAVE") + (dataFirst ? data + fmt : fmt + chunk("LIST", "INFOtext") + data);
    // The RIFF size counts everything after the size field: "WAVE" and all chunks.
    return QByteArray("RIFF") + le32(quint32(contents.size())) + contents;
}

void waveSeeds()
{
    writeSeed("wave", QStringLiteral("pcm8-mono.wav"), wave(1, 1, 11025, 8, 16));
    writeSeed("wave", QStringLiteral("pcm16-stereo.wav"), wave(1, 2, 22050, 16, 16));
    writeSeed("wave", QStringLiteral("pcm24.wav"), wave(1, 1, 44100, 24, 9));
    writeSeed("wave", QStringLiteral("pcm32-data-first.wav"), wave(1, 2, 48000, 32, 5, true));
    writeSeed("wave", QStringLiteral("float32.wav"), wave(3, 1, 44100, 32, 8));
}

void savedGameSeeds()
{
    NullPresentation screen;
    // Every game is seeded with 7 before it is played, so each seed file comes out the same; the
    // bytes in actions are appended after the encoded game.
    auto seed = [&](const char *name, const std::function<void(Game &)> &play, const QByteArray &actions) {
        Game game(screen.roles());
        game.seedRandom(7);
        play(game);
        writeSeed("saved_game", QLatin1StringView(name), encodeSavedGame(game) + actions);
    };
    QByteArray clicks;
    // 48 groups of three bytes, 144 in all, each value cut to one byte.
    for (int i = 0; i < 48; ++i)
        clicks.append(char(i * 7)).append(char(i * 3)).append(char(i % 11));
    seed("new-game.ors", [](Game &game) { game.StartGame(false); }, clicks);
    seed("deathmatch.ors", [](Game &game) { game.StartGame(true); }, clicks);
    seed("pushed.ors", [](Game &game) {
        game.StartGame(false);
        for (int i = 0; i < 12; ++i)
            game.AdvanceStep(true);
    }, QByteArray(30, '\x02'));
    seed("level-done.ors", [](Game &game) {
        game.StartGame(false);
        // The level-done state and the score are set directly instead of being played to.
        game.GameState = gsLevelDone;
        game.Score = 123456;
    }, QByteArray("\0\0\x0a\0\0\x04\0\0\x04\0\0\x05", 12));
}

void highscoreSeeds()
{
    const QString scratch = outFolder + QStringLiteral("/scratch.dat");
    auto seed = [&](const char *name, const std::function<void(Highscore &)> &fill, const QByteArray &result) {
        Highscore table(scratch);
        // Removing the scratch file after each seed makes the next LoadHighscore find no file
        // again and start from the defaults.
        table.LoadHighscore();   // no file yet: the ten default places
        fill(table);
        table.SaveHighscore();
        writeSeed("highscore", QLatin1StringView(name), readFile(scratch) + result);
        QFile::remove(scratch);
    };
    // The explicit length keeps the embedded zero bytes of the first eight.
    const QByteArray bigResult = QByteArray("\x40\x42\x0f\0\x03\0\0\0", 8) + "Kerv \xe4\xf6\xfc";
    seed("defaults.dat", [](Highscore &) {}, bigResult);
    seed("entered.dat", [](Highscore &table) {
        table.InsertHighscore(QStringLiteral("Anna"), 5000, 4);
        table.InsertHighscore(QStringLiteral("Bernd mit einem sehr langen Namen ohne Ende"), 7000, 5);
    }, QByteArray("\x10\0\0\0\x01\0\0\0", 8) + "x");
}

void uninstallSeeds()
{
    UninstallData small;
    small.addLine("dateien", "/opt/kerv/orelode/orelode");
    writeSeed("uninstall", QStringLiteral("one-file.dat"), small.text());
    UninstallData full;
    full.addLine("ordner", "/opt/kerv/orelode/");
    full.addLine("ordner", "/opt/kerv/orelode/sounds/");
    for (const char *file : {"orelode", "sounds/push.wav", "hilfe/index.html", "kerv-produkte.pdf"})
        full.addLine("dateien", QByteArray("/opt/kerv/orelode/") + file);
    // Registry lines carry two backslashes after the root name and single ones inside the key
    // path.
    full.addLine("registry", "HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode");
    full.addLine("registry", "HKEY_LOCAL_MACHINE\\\\Software\\Kerv-Software");
    // The literal is split after \xfc because b and e are hex digits and would otherwise run into
    // the escape.
    full.addLine("startmenu", "Orelode \xfc" "ber alles");
    writeSeed("uninstall", QStringLiteral("installation.dat"), full.text());
}

} // namespace

int main(int argc, char **argv)
{
    // A wrong argument count ends with status 2 before anything is written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_corpus OUT_FOLDER SCRIPT_CASES_FOLDER\n");
        return 2;
    }
    // The offscreen platform must be chosen before QGuiApplication is built, so the tool runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    MessageRecorder messages;
    ManualClock clock;
    // Set before any seed writer runs, since all of them build paths from it.
    outFolder = QString::fromLocal8Bit(argv[1]);
    scriptSeeds(QString::fromLocal8Bit(argv[2]));
    packageSeeds();
    waveSeeds();
    savedGameSeeds();
    highscoreSeeds();
    uninstallSeeds();
    return 0;
}
