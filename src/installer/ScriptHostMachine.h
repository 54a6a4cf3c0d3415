// The host functions that change the machine or ask where things go: installFile, createLink,
// writeRegistryString, shellExecute, the uninstall data, and the folder questions. MACHINE.md
// (beside this file) tells script authors what each one does here.
#pragma once

class ScriptHost;
class TXML;
class UninstallData;

// Adds the functions to the host. The package and the uninstall data must outlive every run of
// the host. File paths from scripts may use "\" for "/"; registry paths keep their backslashes.
//   installFile (s1, s2)          the package value at s1 as the file s2 (InstallFile.h)
//   createLink (s1, s2)           a .desktop file s1 that starts or opens s2 (DesktopLink.h)
//   writeRegistryString (s1, s2)  the string s2 at the registry path s1 (RegistryPath.h)
//   shellExecute (file, parameters, directory)  starts or opens file; never waits or reports
//   addToUninstallData (s1, s2)   the line s2 in the section s1
//   saveUninstallData (s1)        the uninstall data as the file s1
//   getProgramFilesDir, getStartmenuDir, getDesktopDir, getStartmenuItems, directoryExists,
//   extractFileDrive
// installFile and saveUninstallData end the run with ScriptHostError when they cannot do their
// work; the others report as the installer always has, or not at all.
void installMachineScriptFunctions(ScriptHost &host, const TXML &package, UninstallData &uninstall);
