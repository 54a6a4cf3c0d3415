// TForm1, the installer's own form: it finds the package beside the program, makes the script
// ready to run while the small box "Installation wird vorbereitet..." is shown, and 600 ms later
// runs the script's main once. Everything after that is the script's doing.
#pragma once

#include "ObjectTable.h"
#include "ScriptHostRun.h"
#include "UninstallData.h"
#include "kvOrdnerDialog.h"
#include "xml.h"

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Exit codes of the program.
    static constexpr int ExitFinished = 0;     // main returned
    static constexpr int ExitNotStarted = 1;   // no package, a damaged one, a script that cannot run
    static constexpr int ExitScriptError = 2;  // a runtime or host function error ended main

    // Runs FormCreate for the program at `programPath` (the package lies beside it). When it
    // fails, its box has been shown, the form is not prepared and must not be shown.
    explicit TForm1(const QString &programPath, QWidget *parent = nullptr);

    bool isPrepared() const { return m_prepared; }
    // The program's exit code once the run is over (or start-up failed).
    int exitCode() const { return m_exitCode; }
    QString packageFileName() const { return m_packageFileName; }
    const UninstallData &uninstallData() const { return m_uninstall; }

    QTimer Timer1;

signals:
    // main returned or the run ended otherwise; the program should end with `exitCode`.
    void runFinished(int exitCode);

private:
    void FormCreate(const QString &programPath);
    void buildBox();
    void fail(int exitCode);
    void Timer1Timer();

    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    TXML XML1;
    TKVOrdnerDialog KVOrdnerDialog1;
    ObjectTable m_objects;   // the script's windows and controls; they live until the program ends
    ScriptHostRun CInterpreterEx1;
    UninstallData m_uninstall;
    QString m_packageFileName;
    bool m_prepared = false;
    int m_exitCode = ExitNotStarted;
};
