// The game's settings on the registry store, without a cache.
#include "settings.h"

#include "multilang.h"
#include "platform/MessageService.h"
#include "platform/RegistryStore.h"

namespace {

// Reading opens the key as it is (a missing key reads as empty); only writing creates it, so a
// game that merely looks at its settings leaves no file behind.
bool openSettingsKey(RegistryKey &key, bool create)
{
    return key.open(RegistryRoot::CurrentUser, QString::fromUtf16(SettingsKeyPath), create);
}

} // namespace

QString ReadSetting(const QString &name)
{
    RegistryKey key;
    if (!openSettingsKey(key, false))
        return {};
    const RegistryKey::StoredText stored = key.readText(name);
    if (stored.otherThanText) {
        // The read fails with the store's message; the game goes on as if the value were not
        // stored, and the value stays as it is until the game writes it anew.
        showError(GetText(TextId::ErrorCaption), QStringLiteral("Invalid data type for '%1'").arg(name));
        return {};
    }
    return stored.text.value_or(QString());
}

bool WriteSetting(const QString &name, const QString &value)
{
    RegistryKey key;
    return openSettingsKey(key, true) && key.writeString(name, value);
}
