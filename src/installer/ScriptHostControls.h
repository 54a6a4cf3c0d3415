// The script functions that make and drive windows and controls: the creation family, the
// functions on existing objects, print, showFolderDialog, rgb and the pictures. Objects enter
// `objects` by name; their events call script functions nested inside the waiting calls.
//
// An error inside an event's script function (a runtime error, or a host function's error) never
// travels through the window system: it is kept, every modal loop of the script's forms ends, and
// the host call that was waiting raises it when it returns, so the run ends with one box.
#pragma once

class ObjectTable;
class ScriptHost;
class TKVOrdnerDialog;
class TXML;

// Installs the functions on `host` (before the script is loaded). The package, the table and the
// folder chooser must outlive every run of the host.
void installControlScriptFunctions(ScriptHost &host, const TXML &package, ObjectTable &objects,
                                   TKVOrdnerDialog &folderDialog);
