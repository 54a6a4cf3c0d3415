// The game's settings on the registry store, without a cache.
#include "settings.h"

#include "platform/RegistryStore.h"

namespace {

bool openSettingsKey(RegistryKey &key)
{
    return key.open(RegistryRoot::CurrentUser, QString::fromUtf16(SettingsKeyPath), true);
}

} // namespace

QString ReadSetting(const QString &name)
{
    RegistryKey key;
    if (!openSettingsKey(key))
        return {};
    return key.readString(name).value_or(QString());
}

bool WriteSetting(const QString &name, const QString &value)
{
    RegistryKey key;
    return openSettingsKey(key) && key.writeString(name, value);
}
