// The texts kvuninstall shows.
#include "UninstallText.h"

namespace {

QString group(const QString &title, const QStringList &lines, qsizetype maxPerGroup, bool counted = true)
{
    if (lines.isEmpty())
        return {};
    QString text = counted ? QStringLiteral("%1 (%2):\n").arg(title).arg(lines.size()) : title + QStringLiteral(":\n");
    const qsizetype shown = maxPerGroup > 0 ? std::min(maxPerGroup, lines.size()) : lines.size();
    for (qsizetype i = 0; i < shown; ++i)
        text += QStringLiteral("  ") + lines[i] + QLatin1Char('\n');
    if (shown < lines.size())
        text += QStringLiteral("  ... and %1 more\n").arg(lines.size() - shown);
    return text;
}

QString scriptSectionsText(const UninstallPlan &plan, qsizetype maxPerGroup)
{
    QStringList lines;
    for (const UninstallSection &section : plan.scriptSections) {
        lines.append(QStringLiteral("[%1]").arg(section.name));
        for (const QString &line : section.lines)
            lines.append(QStringLiteral("  ") + line);
    }
    return group(QStringLiteral("Left alone, written by the install script"), lines, maxPerGroup, false);
}

QString kindName(UninstallItemKind kind)
{
    switch (kind) {
    case UninstallItemKind::File:
        return QStringLiteral("file");
    case UninstallItemKind::Folder:
        return QStringLiteral("folder");
    case UninstallItemKind::RegistryKey:
        return QStringLiteral("registry key");
    }
    return {};
}

QStringList itemsWith(const UninstallReport &report, UninstallOutcome outcome, UninstallOutcome orOutcome)
{
    QStringList lines;
    for (const UninstallItemResult &result : report.items) {
        if (result.outcome != outcome && result.outcome != orOutcome)
            continue;
        QString line = kindName(result.kind) + QLatin1Char(' ') + result.item;
        if (!result.reason.isEmpty())
            line += QStringLiteral(": ") + result.reason;
        lines.append(line);
    }
    return lines;
}

} // namespace

QString planText(const UninstallPlan &plan, const QString &uninstallFile, qsizetype maxPerGroup)
{
    QString text = QStringLiteral("The uninstall file %1 records:\n").arg(uninstallFile);
    text += group(QStringLiteral("Files to remove"), plan.files, maxPerGroup);
    text += group(QStringLiteral("Folders to remove when they are empty"), plan.folders, maxPerGroup);
    text += group(QStringLiteral("Registry keys to remove with their values"), plan.registryKeys, maxPerGroup);
    text += scriptSectionsText(plan, maxPerGroup);
    if (plan.itemCount() == 0)
        text += QStringLiteral("Nothing to remove but the uninstall file.\n");
    return text;
}

QString questionText(const UninstallPlan &plan)
{
    return QStringLiteral("Remove these %1 items and then the uninstall file?").arg(plan.itemCount());
}

QString reportText(const UninstallReport &report, const UninstallPlan &plan, const QString &uninstallFile,
                   qsizetype maxPerGroup)
{
    const bool dry = report.dryRun;
    QString text;
    text += group(dry ? QStringLiteral("Would remove") : QStringLiteral("Removed"),
                  itemsWith(report, UninstallOutcome::Removed, UninstallOutcome::Removed), maxPerGroup);
    text += group(QStringLiteral("Already gone"),
                  itemsWith(report, UninstallOutcome::AlreadyGone, UninstallOutcome::AlreadyGone), maxPerGroup);
    text += group(dry ? QStringLiteral("Would keep") : QStringLiteral("Kept"),
                  itemsWith(report, UninstallOutcome::Kept, UninstallOutcome::NeverRemoved), maxPerGroup);
    text += scriptSectionsText(plan, maxPerGroup);
    if (report.uninstallFileRemoved)
        text += dry ? QStringLiteral("The uninstall file %1 would be removed.\n").arg(uninstallFile)
                    : QStringLiteral("The uninstall file %1 was removed.\n").arg(uninstallFile);
    else
        text += QStringLiteral("The uninstall file %1 %2: %3.\n")
                    .arg(uninstallFile, dry ? QStringLiteral("would stay") : QStringLiteral("stays"),
                         report.uninstallFileReason);
    if (dry)
        text += QStringLiteral("Dry run: nothing was removed.\n");
    return text;
}
