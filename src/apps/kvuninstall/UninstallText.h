// The texts kvuninstall shows: what it will remove, and what it removed and kept.
#pragma once

#include "installer/Uninstaller.h"

#include <QString>

// The list shown before the question. With `maxPerGroup` above 0 each group is cut to that many
// lines and a count of the rest (a dialog cannot scroll).
QString planText(const UninstallPlan &plan, const QString &uninstallFile, qsizetype maxPerGroup = 0);
QString questionText(const UninstallPlan &plan);

// Removed, already gone and kept (with the reasons), the sections left alone and the fate of
// the uninstall file; with `maxPerGroup` as above.
QString reportText(const UninstallReport &report, const UninstallPlan &plan, const QString &uninstallFile,
                   qsizetype maxPerGroup = 0);
