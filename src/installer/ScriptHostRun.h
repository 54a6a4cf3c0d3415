// The one way from a script's text to a running `main`, shared by the installer and the
// kvscript tool: split into lines, scan, parse, prepare with the host's constants and
// functions, pre-check, then find `main`, run it and free the globals. Every failure is shown
// as a message box, as the installer shows it.
#pragma once

#include "ScriptHost.h"
#include "script/c_interpreter.h"
#include "script/c_parser.h"
#include "script/c_scanner.h"

#include <QByteArray>

enum class ScriptRunResult {
    Finished,       // main returned
    NotStarted,     // the script could not be loaded, or has no main
    RuntimeError,   // a runtime error or a host function's error ended the run
};

class ScriptHostRun {
public:
    ScriptHostRun();
    ScriptHostRun(const ScriptHostRun &) = delete;
    ScriptHostRun &operator=(const ScriptHostRun &) = delete;

    ScriptHost &host() { return m_host; }
    TCInterpreterEx &interpreter() { return m_interpreter; }
    const TCSyntaxTree &tree() const { return m_tree; }

    // Scans, parses, prepares and pre-checks. On failure the boxes have been shown ("Parsing
    // failed" or "PreCheck failed", title "Fatal Error") and the script must not run.
    bool load(const QByteArray &scriptText);
    // Finds and runs main ("Main-Funktion nicht gefunden" when there is none); a runtime error or
    // a host function's error (ScriptHostError, named with its function) is shown with the title
    // "Fehler". The globals are freed afterwards in every case.
    ScriptRunResult runMain();

private:
    TCTokenList m_tokens;
    TCSyntaxTree m_tree;
    TCInterpreterEx m_interpreter;
    ScriptHost m_host;
    bool m_loaded = false;
};

// load, then runMain.
ScriptRunResult runScript(ScriptHostRun &run, const QByteArray &scriptText);
