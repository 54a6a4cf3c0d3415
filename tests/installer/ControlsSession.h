// One run of a script with the control functions installed: real widgets (offscreen), the
// message boxes recorded, the objects reachable by name afterwards.
#pragma once

#include "installer/ObjectTable.h"
#include "installer/ScriptHostRun.h"
#include "installer/kvOrdnerDialog.h"
#include "installer/xml.h"
#include "platform/MessageRecorder.h"
#include "QtPrinters.h"

#include <QStringList>

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{' << list.join(QStringLiteral("} {")).toStdString() << '}';
}

struct ControlsSession {
    ControlsSession();

    // Loads the whole script and runs its main.
    ScriptRunResult run(const QByteArray &script);
    // Runs `body` as the body of main, after `functions`.
    ScriptRunResult runMain(const QByteArray &body, const QByteArray &functions = {});

    // Every box shown so far, as "caption|text".
    QStringList boxes() const;

    template <typename T = QWidget>
    T *control(const QByteArray &name)
    {
        TCObjectEntry *entry = objects.findByName(name);
        return entry ? qobject_cast<T *>(entry->Instance) : nullptr;
    }

    MessageRecorder recorder;
    TXML package;
    TKVOrdnerDialog folderDialog;
    ObjectTable objects;   // ends after the run, taking the script's objects with it
    ScriptHostRun script;
};

// A left click where a user clicks the control: the middle, or the box of a check box or radio
// button (a click beyond its text would miss it).
void clickOn(QWidget *widget);
