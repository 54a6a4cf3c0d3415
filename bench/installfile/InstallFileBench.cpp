// How fast installFile writes a package's payload out, against cp -r of the same files, and how
// much memory it takes. In a temporary folder (below $KV_BENCH_DIR, or the system's temporary
// folder) it makes a payload of 2,000 files of mixed sizes in 20 folders, 1 GiB together
// (KV_BENCH_MIB MiB), and a package holding them. Then, alternately, cp -r copies the folder
// and kvscript runs a script that installs every file of the package into the same tree; each
// output is removed and the disk synced between runs, outside the timing, and the page cache is
// warm for both. A second, eight times smaller payload shows whether kvscript's peak resident
// size depends on the payload's size. Everything is removed at the end.
#include "installer/PackageTree.h"
#include "installer/PackageWriter.h"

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

// Runs a program and waits for it: wall time and the child's own peak resident size.
Timed run(const QStringList &arguments)
{
    std::vector<QByteArray> bytes;
    for (const QString &a : arguments)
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
    timed.maxResidentKiB = usage.ru_maxrss;
    timed.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                       + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    timed.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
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

struct Result {
    std::vector<double> cp;
    std::vector<double> install;
    std::vector<double> cpCpu;
    std::vector<double> installCpu;
    long installMaxKiB = 0;
};

Result measure(const QString &work, qint64 total, int rounds)
{
    const QString source = work + QStringLiteral("/payload");
    const QString package = work + QStringLiteral("/payload.kvsp");
    const qint64 largest = makePayload(source, package, total);
    std::printf("payload: %d files in %d folders, %.1f MiB, the largest %.1f MiB; package %.1f MiB\n", kFiles, kFolders,
                double(total) / (1 << 20), double(largest) / (1 << 20), double(QFile(package).size()) / (1 << 20));
    const QString copyTarget = work + QStringLiteral("/copied");
    const QString installTarget = work + QStringLiteral("/installed");
    const QString script = writeScript(work + QStringLiteral("/install.kvs"), installTarget);
    Result result;
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < 2; ++step) {
            QDir(copyTarget).removeRecursively();
            QDir(installTarget).removeRecursively();
            syncDisk();
            const bool copyNow = (round + step) % 2 == 0;   // alternate which goes first
            const Timed timed = copyNow ? run({QStringLiteral("cp"), QStringLiteral("-r"), source, copyTarget})
                                        : run({QStringLiteral(KVSCRIPT_PROGRAM), QStringLiteral("--package"), package, script});
            if (!timed.ok)
                std::printf("  %s failed\n", copyNow ? "cp -r" : "kvscript");
            (copyNow ? result.cp : result.install).push_back(timed.seconds);
            (copyNow ? result.cpCpu : result.installCpu).push_back(timed.cpuSeconds);
            if (!copyNow)
                result.installMaxKiB = std::max(result.installMaxKiB, timed.maxResidentKiB);
            std::printf("  round %d: %-8s %.3f s (cpu %.3f s)  %.0f MiB/s  peak resident %ld KiB\n", round + 1,
                        copyNow ? "cp -r" : "install", timed.seconds, timed.cpuSeconds,
                        double(total) / (1 << 20) / timed.seconds, timed.maxResidentKiB);
        }
    }
    if (!run({QStringLiteral("diff"), QStringLiteral("-r"), QStringLiteral("-q"), source, installTarget}).ok)
        std::printf("  the installed files differ from the payload\n");
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    return result;
}

} // namespace

int main()
{
    const qint64 mebibytes = qEnvironmentVariableIsSet("KV_BENCH_MIB") ? qEnvironmentVariableIntValue("KV_BENCH_MIB") : 1024;
    const QString parent = qEnvironmentVariable("KV_BENCH_DIR", QDir::tempPath());
    QTemporaryDir work(parent + QStringLiteral("/installfile-bench-XXXXXX"));
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(parent));
        return 1;
    }
    const Result large = measure(work.path(), mebibytes << 20, kRounds);
    const Result small = measure(work.path(), (mebibytes << 20) / 8, 1);
    const double cp = median(large.cp);
    const double install = median(large.install);
    std::printf("\nmedian of %d: cp -r %.3f s, installFile %.3f s; installFile runs at %.2fx the speed of cp -r\n",
                kRounds, cp, install, cp / install);
    std::printf("cpu time (user + system), median: cp -r %.3f s, installFile %.3f s\n", median(large.cpCpu),
                median(large.installCpu));
    std::printf("kvscript peak resident size: %ld KiB with %lld MiB, %ld KiB with %lld MiB\n", large.installMaxKiB,
                mebibytes, small.installMaxKiB, mebibytes / 8);
    return 0;
}
