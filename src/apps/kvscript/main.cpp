// kvscript: runs an install script's main without the installer's window, for script authors
// and tests. Every message box is printed as one line; askYesNo takes its answers from --answer.
#include "KvscriptOptions.h"
#include "KvscriptOutput.h"

#include "installer/ScriptHostRun.h"
#include "platform/MessageRecorder.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const KvscriptOptions options = parseKvscriptOptions(app.arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", options.error.toLocal8Bit().constData());
        std::fprintf(stderr, "usage: kvscript [--answer yes|no]... SCRIPT\n");
        return 1;
    }
    QFile file(options.script);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kvscript: %s: %s\n", options.script.toLocal8Bit().constData(),
                     file.errorString().toLocal8Bit().constData());
        return 1;
    }
    const QByteArray text = file.readAll();

    MessageRecorder recorder;
    KvscriptAnswers answers(recorder, options.answers);
    recorder.onShown = [&answers](const Message &message, MessageAnswer) {
        const QByteArray line = formatMessageLine(message).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
        std::fflush(stdout);
        answers.afterShown(message);
    };

    ScriptHostRun run;
    switch (runScript(run, text)) {
    case ScriptRunResult::Finished: return 0;
    case ScriptRunResult::NotStarted: return 1;
    case ScriptRunResult::RuntimeError: return 2;
    }
    return 2;
}
