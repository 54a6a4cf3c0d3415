// kvuninstall: removes what an installation recorded in its uninstall file, after one question.
#include "Confirmation.h"
#include "UninstallOptions.h"
#include "UninstallText.h"

#include "installer/UninstallFile.h"
#include "installer/Uninstaller.h"
#include "platform/MessageService.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

enum ExitStatus { ExitDone = 0, ExitRefused = 1, ExitSomethingKept = 2, ExitDeclined = 3 };

const QString kCaption = QStringLiteral("Uninstall");

// How many lines of each group a dialog shows; the terminal gets everything.
constexpr qsizetype kDialogLinesPerGroup = 12;

QString forMessageBox(QString text)
{
    return text.trimmed().replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

void printOut(const QString &text)
{
    QTextStream(stdout) << text;
}

int refuse(const QString &message, bool withDialog)
{
    QTextStream(stderr) << "kvuninstall: " << message << "\nNothing was removed.\n";
    if (withDialog)
        showError(kCaption, forMessageBox(message + QStringLiteral("\nNothing was removed.")));
    return ExitRefused;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const UninstallOptions options = parseUninstallOptions(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "kvuninstall: %s\n%s", options.error.toLocal8Bit().constData(), kUninstallUsage);
        return ExitRefused;
    }
    if (options.help) {
        std::fputs(kUninstallUsage, stdout);
        std::fputs(kUninstallHelp, stdout);
        return ExitDone;
    }

    const bool asks = !options.yes && !options.dryRun;
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv, asks);
    const bool withDialog = asks && dialogsAvailable();
    const QString fileName = QFileInfo(options.file).absoluteFilePath();

    QFile file(fileName);
    if (isSpecialFile(fileName))
        return refuse(QStringLiteral("%1 %2").arg(fileName, QLatin1StringView(NotRegularFileReason)), withDialog);
    if (QFileInfo(fileName).size() > kMaxUninstallFileSize)
        return refuse(QStringLiteral("%1: the file is too large for an uninstall file").arg(fileName), withDialog);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("%1: %2").arg(fileName, file.errorString()), withDialog);
    const UninstallFileReading reading = readUninstallFile(file.read(kMaxUninstallFileSize + 1));
    file.close();
    if (!reading.ok())
        return refuse(QStringLiteral("%1 is refused: %2").arg(fileName, reading.error), withDialog);

    const UninstallPlan plan = planUninstall(reading.record);
    if (withDialog) {
        const QString text = planText(plan, fileName, kDialogLinesPerGroup) + QLatin1Char('\n') + questionText(plan);
        if (!askYesNo(kCaption, forMessageBox(text), MessageAnswer::No)) {
            printOut(QStringLiteral("Nothing was removed.\n"));
            return ExitDeclined;
        }
    } else if (asks && !askOnTerminal(planText(plan, fileName), questionText(plan))) {
        printOut(QStringLiteral("Nothing was removed.\n"));
        return ExitDeclined;
    }

    const UninstallReport report = runUninstall(plan, fileName, options.dryRun);
    printOut(reportText(report, plan, fileName));
    if (withDialog)
        showInfo(kCaption, forMessageBox(reportText(report, plan, fileName, kDialogLinesPerGroup)),
                 report.somethingKept() ? MessageIcon::Warning : MessageIcon::Information);
    return report.somethingKept() || !report.uninstallFileRemoved ? ExitSomethingKept : ExitDone;
}
