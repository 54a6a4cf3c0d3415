// How fast installFile writes a package's payload out, against cp -r of the same files, and how
// much memory it takes. In a temporary folder (below $KV_BENCH_DIR, or the system's temporary
// folder) it makes a payload of 2,000 files of mixed sizes in 20 folders, 1 GiB together
// (KV_BENCH_MIB MiB), and a package holding them. Three contenders take turns, each first once
// in three rounds: cp -r copying the folder; kvscript running a script that installs every file
// of the package into the same tree (the whole program: start-up, opening the package, the run);
// and the same script's run alone, in this process, on the package opened beforehand. Outputs
// are removed and the disk synced between runs, outside the timing; the page cache is warm for
// all. Wall and processor times are printed (on a busy machine the processor times compare
// better), and the peak resident sizes: /usr/bin/time's for the programs, the rise above the
// start for the run alone. A second, eight times smaller payload shows what depends on the
// payload's size. Everything is removed at the end.
#include "ProcessMemory.h"
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"
#include "installer/ScriptHostMachine.h"
#include "installer/ScriptHostPackage.h"
#include "installer/ScriptHostRun.h"
#include "installer/UninstallData.h"
#include "installer/xml.h"
#include "platform/MessageRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr int kFiles = 2000;
constexpr int kFolders = 20;
constexpr int kRounds = 3;

struct Timed {
    double seconds = 0;
    double cpuSeconds = 0;   // user and system time of the child
    long maxResidentKiB = 0;
    bool ok = false;
};

double cpuSeconds(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs a program and waits for it: wall time, the child's processor time, and its own peak
// resident size as /usr/bin/time measures it (a child started from this process directly would
// be charged this process's size too).
Timed run(const QStringList &arguments, const QString &peakFile = QString())
{
    QStringList command = arguments;
    if (!peakFile.isEmpty())
        command = QStringList{QStringLiteral("/usr/bin/time"), QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("-o"), peakFile} + arguments;
    std::vector<QByteArray> bytes;
    for (const QString &a : command)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Timed timed;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return timed;
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timed.cpuSeconds = cpuSeconds(usage);
    timed.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!peakFile.isEmpty()) {
        QFile peak(peakFile);
        if (peak.open(QIODevice::ReadOnly))
            timed.maxResidentKiB = peak.readAll().trimmed().toLong();
    }
    return timed;
}

// File sizes spread evenly on a logarithmic scale from 1 KiB to 16 MiB, scaled to `total`.
std::vector<qint64> mixedSizes(qint64 total, QRandomGenerator &random)
{
    std::vector<double> weights;
    double sum = 0;
    for (int k = 0; k < kFiles; ++k) {
        weights.push_back(std::exp(std::log(1024.0) + random.generateDouble() * std::log(16384.0)));
        sum += weights.back();
    }
    std::vector<qint64> sizes;
    qint64 given = 0;
    for (int k = 0; k < kFiles; ++k) {
        sizes.push_back(k + 1 == kFiles ? total - given : static_cast<qint64>(weights[k] / sum * double(total)));
        given += sizes.back();
    }
    return sizes;
}

QString relativeName(int k)
{
    return QStringLiteral("d%1/f%2.bin").arg(k % kFolders, 2, 10, QLatin1Char('0')).arg(k, 4, 10, QLatin1Char('0'));
}

// Writes the payload below `folder` and a package holding it; returns the largest file's size.
qint64 makePayload(const QString &folder, const QString &package, qint64 total)
{
    QRandomGenerator random(7);
    const std::vector<qint64> sizes = mixedSizes(total, random);
    PackageTree tree;
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int k = 0; k < kFiles; ++k) {
        const QString path = folder + QLatin1Char('/') + relativeName(k);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (qint64 left = sizes[k]; left > 0; left -= block.size()) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            file.write(block.constData(), std::min<qint64>(left, block.size()));
        }
        file.close();
        PackageBuildNode &entry = tree.element("xml.binfiles").appendChild("file");
        entry.setAttribute("id", PackageValue::fromBytes(relativeName(k).replace(QLatin1Char('/'), QLatin1Char('\\')).toLatin1()));
        entry.setAttribute("bin", PackageValue::fromFile(path));
    }
    savePackage(tree, package);
    return *std::max_element(sizes.begin(), sizes.end());
}

QString writeScript(const QString &path, const QString &target)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("void main()\n{\n    int n; int i; string file;\n"
               "    n = getTokenNumber(\"xml.binfiles.file\") + 1;\n"
               "    for (i = 1; i < n; i++) {\n"
               "        file = \"xml.binfiles.file[\" + inttostr(i) + \"]\";\n"
               "        installFile(file + \".bin\", \"" + QFile::encodeName(target) + "\\\" + getStringFromXML(file + \".id\"));\n"
               "    }\n}\n");
    return path;
}

void syncDisk()
{
    run({QStringLiteral("sync")});
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The script run alone, in this process, on a package opened beforehand (as the installer has it
// open from its start): the time of the run, and how far the resident size rose above what it
// was before the run.
Timed runInProcess(const TXML &package, const QByteArray &script)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");   // resets the peak resident size to the current one
    clear.close();
    const qint64 before = statusKiB("VmRSS");
    MessageRecorder recorder;
    UninstallData uninstall;
    ScriptHostRun host;
    installPackageScriptFunctions(host.host(), package);
    installMachineScriptFunctions(host.host(), package, uninstall);
    rusage usageBefore {};
    getrusage(RUSAGE_SELF, &usageBefore);
    const auto start = std::chrono::steady_clock::now();
    Timed timed;
    timed.ok = runScript(host, script) == ScriptRunResult::Finished && recorder.messages().isEmpty();
    timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    timed.cpuSeconds = cpuSeconds(usage) - cpuSeconds(usageBefore);
    timed.maxResidentKiB = statusKiB("VmHWM") - before;
    return timed;
}

struct Contender {
    explicit Contender(const char *contenderName) : name(contenderName) {}
    const char *name;
    std::vector<double> seconds;
    std::vector<double> cpu;
    long maxResidentKiB = 0;
};

struct Result {
    Contender cp{"cp -r"};
    Contender kvscript{"kvscript"};   // the whole program: start-up, opening the package, the run
    Contender run{"run"};             // the script's run alone, in this process
};

Result measure(const QString &work, qint64 total, int rounds)
{
    const QString source = work + QStringLiteral("/payload");
    const QString packageFile = work + QStringLiteral("/payload.kvsp");
    const qint64 largest = makePayload(source, packageFile, total);
    std::printf("payload: %d files in %d folders, %.1f MiB, the largest %.1f MiB; package %.1f MiB\n", kFiles, kFolders,
                double(total) / (1 << 20), double(largest) / (1 << 20), double(QFile(packageFile).size()) / (1 << 20));
    const QString copyTarget = work + QStringLiteral("/copied");
    const QString installTarget = work + QStringLiteral("/installed");
    const QString script = writeScript(work + QStringLiteral("/install.kvs"), installTarget);
    QFile scriptFile(script);
    scriptFile.open(QIODevice::ReadOnly);
    const QByteArray scriptText = scriptFile.readAll();
    TXML package;
    package.LoadFromFile(packageFile);
    Result result;
    Contender *order[] = {&result.cp, &result.kvscript, &result.run};
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < 3; ++step) {
            Contender &contender = *order[(round + step) % 3];   // each goes first once in three rounds
            QDir(copyTarget).removeRecursively();
            QDir(installTarget).removeRecursively();
            syncDisk();
            const QString peakFile = work + QStringLiteral("/peak.txt");
            const Timed timed = &contender == &result.cp
                                    ? run({QStringLiteral("cp"), QStringLiteral("-r"), source, copyTarget}, peakFile)
                                : &contender == &result.kvscript
                                    ? run({QStringLiteral(KVSCRIPT_PROGRAM), QStringLiteral("--package"), packageFile, script}, peakFile)
                                    : runInProcess(package, scriptText);
            if (!timed.ok)
                std::printf("  %s failed\n", contender.name);
            contender.seconds.push_back(timed.seconds);
            contender.cpu.push_back(timed.cpuSeconds);
            contender.maxResidentKiB = std::max(contender.maxResidentKiB, timed.maxResidentKiB);
            std::printf("  round %d: %-9s %.3f s (cpu %.3f s)  %4.0f MiB/s  peak resident %ld KiB%s\n", round + 1,
                        contender.name, timed.seconds, timed.cpuSeconds, double(total) / (1 << 20) / timed.seconds,
                        timed.maxResidentKiB, &contender == &result.run ? " above the start of the run" : "");
        }
    }
    if (!run({QStringLiteral("diff"), QStringLiteral("-r"), QStringLiteral("-q"), source, installTarget}).ok)
        std::printf("  the installed files differ from the payload\n");
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    return result;
}

void report(const Result &result, qint64 mebibytes)
{
    const double cp = median(result.cp.seconds);
    std::printf("%lld MiB, medians: cp -r %.3f s (cpu %.3f s); kvscript %.3f s (cpu %.3f s), %.2fx the speed of cp -r; "
                "the run alone %.3f s (cpu %.3f s), %.2fx the speed of cp -r\n",
                mebibytes, cp, median(result.cp.cpu), median(result.kvscript.seconds), median(result.kvscript.cpu),
                cp / median(result.kvscript.seconds), median(result.run.seconds), median(result.run.cpu),
                cp / median(result.run.seconds));
    std::printf("    peak resident: cp -r %ld KiB, kvscript %ld KiB, the run alone %ld KiB above its start\n",
                result.cp.maxResidentKiB, result.kvscript.maxResidentKiB, result.run.maxResidentKiB);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = qEnvironmentVariableIsSet("KV_BENCH_MIB") ? qEnvironmentVariableIntValue("KV_BENCH_MIB") : 1024;
    const QString parent = qEnvironmentVariable("KV_BENCH_DIR", QDir::tempPath());
    QTemporaryDir work(parent + QStringLiteral("/installfile-bench-XXXXXX"));
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
        return 1;
    }
    const Result large = measure(work.path(), mebibytes << 20, kRounds);
    const Result small = measure(work.path(), (mebibytes << 20) / 8, kRounds);
    std::printf("\n");
    report(large, mebibytes);
    report(small, mebibytes / 8);
    return 0;
}
