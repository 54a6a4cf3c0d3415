// How fast a large package opens and how much memory that takes, and how kvsp pack's throughput
// compares with cp copying the same payload. Everything is made in a temporary folder:
// - a package of about 6 GiB whose payload is sparse (three values of 2 GiB - 1 byte), so it
//   costs little disk;
// - a payload of real, non-zero bytes (1 GiB, or KVSP_BENCH_MIB MiB) that both kvsp pack and
//   cp copy (also cp followed by sync of the copy, since kvsp pack flushes the package to disk
//   before it renames it into place); the page cache is warm for all.
#include "ProcessMemory.h"
#include "installer/PackageWriter.h"
#include "installer/xml.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;

QString inFolder(const QString &name)
{
    return folder->filePath(name);
}


QString largePackage()
{
    const QString path = inFolder(QStringLiteral("large.kvsp"));
    if (QFile::exists(path))
        return path;
    PackageTree tree;
    tree.setAttribute("xml.program.text", PackageValue::fromBytes(QByteArray(20000, 'x')));
    for (int index = 1; index <= 3; ++index) {
        const QString payload = inFolder(QStringLiteral("sparse%1.bin").arg(index));
        QFile file(payload);
        file.open(QIODevice::WriteOnly);
        file.resize(0x7FFFFFFF);
        file.close();
        PackageBuildNode &entry = tree.element("xml.binfiles").appendChild("file");
        entry.setAttribute("id", PackageValue::fromBytes("payload" + QByteArray::number(index)));
        entry.setAttribute("bin", PackageValue::fromFile(payload));
    }
    savePackage(tree, path);
    return path;
}

QString realPayload()
{
    const QString path = inFolder(QStringLiteral("payload.bin"));
    if (QFile::exists(path))
        return path;
    const qint64 mebibytes = qEnvironmentVariableIsSet("KVSP_BENCH_MIB") ? qEnvironmentVariableIntValue("KVSP_BENCH_MIB") : 1024;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (qint64 written = 0; written < mebibytes; ++written) {
        generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        file.write(block);
    }
    return path;
}

// Runs a program that writes `output`, which is removed beforehand outside the timing, so every
// run writes a new file instead of paying for freeing the last one.
void runProgram(benchmark::State &state, const QString &output, const QString &program, const QStringList &arguments)
{
    state.PauseTiming();
    QFile::remove(output);
    state.ResumeTiming();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        state.SkipWithError(("failed: " + program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString().c_str());
}

void OpenLargePackageAndReadScript(benchmark::State &state)
{
    const QString path = largePackage();
    const qint64 residentBefore = statusKiB("VmRSS");
    const qint64 heapBefore = statusKiB("RssAnon");
    qint64 residentGrowth = 0;
    qint64 heapGrowth = 0;
    for (auto _ : state) {
        TXML package;
        package.LoadFromFile(path);
        benchmark::DoNotOptimize(package.GetString("xml.program.text"));
        residentGrowth = qMax(residentGrowth, statusKiB("VmRSS") - residentBefore);
        heapGrowth = qMax(heapGrowth, statusKiB("RssAnon") - heapBefore);
    }
    state.counters["package_GiB"] = double(QFile(path).size()) / double(1ll << 30);
    state.counters["resident_growth_KiB"] = double(residentGrowth);
    state.counters["heap_growth_KiB"] = double(heapGrowth);
}

void PackWithKvsp(benchmark::State &state)
{
    const QString payload = realPayload();
    for (auto _ : state)
        runProgram(state, inFolder(QStringLiteral("out.kvsp")), QStringLiteral(KVSP_PROGRAM), {QStringLiteral("pack"), QStringLiteral("-o"), inFolder(QStringLiteral("out.kvsp")),
                                                         QStringLiteral("--file"), QStringLiteral("payload=") + payload});
    state.SetBytesProcessed(state.iterations() * QFile(payload).size());
    QFile::remove(inFolder(QStringLiteral("out.kvsp")));
}

void CopyWithCp(benchmark::State &state)
{
    const QString payload = realPayload();
    for (auto _ : state)
        runProgram(state, inFolder(QStringLiteral("out.bin")), QStringLiteral("cp"), {payload, inFolder(QStringLiteral("out.bin"))});
    state.SetBytesProcessed(state.iterations() * QFile(payload).size());
    QFile::remove(inFolder(QStringLiteral("out.bin")));
}

// cp with the copy flushed to disk, as kvsp pack does before it puts the package in place.
void CopyWithCpAndSync(benchmark::State &state)
{
    const QString payload = realPayload();
    for (auto _ : state)
        runProgram(state, inFolder(QStringLiteral("out.bin")), QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cp \"$0\" \"$1\" && sync \"$1\""),
                                                 payload, inFolder(QStringLiteral("out.bin"))});
    state.SetBytesProcessed(state.iterations() * QFile(payload).size());
    QFile::remove(inFolder(QStringLiteral("out.bin")));
}

} // namespace

BENCHMARK(OpenLargePackageAndReadScript)->Unit(benchmark::kMillisecond);
BENCHMARK(PackWithKvsp)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(CopyWithCp)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(CopyWithCpAndSync)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    folder = std::make_unique<QTemporaryDir>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    folder.reset();
    return 0;
}
