// The host functions that read the installer's package: getStringFromXML, getFileSizeFromXML
// and getTokenNumber. Paths are resolved from the package root.
#pragma once

class ScriptHost;
class TXML;

// Adds the three functions to the host. The package must outlive every run of the host.
// A malformed path (an index such as "file[x]") is shown as an error box titled "Fehler" that
// names the function and the path; the call then gives its "none" result and the script goes on.
//   getStringFromXML (s1)   the attribute's value, cut to 255 bytes; empty when there is none
//   getFileSizeFromXML (s1) the value's size in bytes; -1 when the path leads to no attribute
//   getTokenNumber (s1)     how many elements named like the last component stand under the
//                           element that the other components name; 0 when there is none
void installPackageScriptFunctions(ScriptHost &host, const TXML &package);
