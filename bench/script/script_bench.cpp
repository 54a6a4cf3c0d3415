// The script interpreter against Lua 5.4 and Python 3 on the same six algorithms: a counting
// loop, recursive Fibonacci, string building, array filling, host calls and a string dispatch.
// The script runs with the installer's basic host functions. Each algorithm is a function
// bench() in algorithms/<name>.kvs, .lua and .py. Lua and Python time their own runs (so their
// start-up is not counted) and report the seconds of each run; missing interpreters are skipped.
#include "installer/ScriptHost.h"
#include "platform/MessageRecorder.h"
#include "script/c_interpreter.h"
#include "script/c_parser.h"
#include "script/c_scanner.h"
#include "script/c_source.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

const QString kAlgorithms = QStringLiteral(KV_BENCH_ALGORITHMS);

QByteArray readAlgorithm(const QString &name)
{
    QFile file(kAlgorithms + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void runScript(benchmark::State &state, const char *name)
{
    MessageRecorder recorder;
    TCTokenList tokens = Scan(SplitScriptLines(readAlgorithm(QString::fromLatin1(name) + QStringLiteral(".kvs"))));
    TCSyntaxTree tree;
    if (!parseProgram(tokens.head(), tree).ok) {
        state.SkipWithError("script does not parse");
        return;
    }
    TCInterpreterEx interpreter;
    ScriptHost host(interpreter);
    interpreter.Prepare(tree);
    const TCNode *bench = interpreter.FindFunction("bench");
    for (auto _ : state) {
        TCValue result = interpreter.CallFunction(bench, interpreter.Globals());
        benchmark::DoNotOptimize(result.Int);
    }
}

// Runs the other language once with as many repetitions as the benchmark has iterations and
// hands each run's own timing to the benchmark.
void runExternal(benchmark::State &state, const char *program, const char *name, const char *extension)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (path.isEmpty()) {
        state.SkipWithError("interpreter not installed");
        return;
    }
    const QString timing = kAlgorithms + QStringLiteral("/timing.") + QString::fromLatin1(extension);
    const QString algorithm = kAlgorithms + QLatin1Char('/') + QString::fromLatin1(name) + QLatin1Char('.') +
                              QString::fromLatin1(extension);
    QProcess process;
    process.start(path, {timing, algorithm, QString::number(state.max_iterations)});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        state.SkipWithError("interpreter failed");
        return;
    }
    const QList<QByteArray> seconds = process.readAllStandardOutput().trimmed().split('\n');
    qsizetype run = 0;
    for (auto _ : state)
        state.SetIterationTime(seconds.value(run++).toDouble());
}

constexpr int kRuns = 20;

#define KV_ALGORITHM(name)                                                                                   \
    void BM_##name##_Script(benchmark::State &state) { runScript(state, #name); }                          \
    void BM_##name##_Lua(benchmark::State &state) { runExternal(state, "lua5.4", #name, "lua"); }          \
    void BM_##name##_Python(benchmark::State &state) { runExternal(state, "python3", #name, "py"); }       \
    BENCHMARK(BM_##name##_Script)->Unit(benchmark::kMillisecond)->Iterations(kRuns);                       \
    BENCHMARK(BM_##name##_Lua)->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();         \
    BENCHMARK(BM_##name##_Python)->Unit(benchmark::kMillisecond)->Iterations(kRuns)->UseManualTime();

KV_ALGORITHM(count)
KV_ALGORITHM(fib)
KV_ALGORITHM(strings)
KV_ALGORITHM(array)
KV_ALGORITHM(hostcalls)
KV_ALGORITHM(ifchain)

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
