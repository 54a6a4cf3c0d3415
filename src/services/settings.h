// The game's settings: named string values under the current user's key
// "Software\Kerv-Software\Orelode\Daten", read and written at the moment they are used.
#pragma once

#include <QString>

inline constexpr char16_t SettingsKeyPath[] = u"Software\\Kerv-Software\\Orelode\\Daten";

// The value's text; empty when it does not exist or the store cannot be read. A value that is
// not text shows an error message and reads as empty. Writes nothing.
QString ReadSetting(const QString &name);
// Creates or replaces the value; false when the store could not be written.
[[nodiscard]] bool WriteSetting(const QString &name, const QString &value);
