// The registry store on QSettings files: where values go and how they round-trip.
#include "platform/RegistryStore.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The components after Software pick the settings file by maker and product, as the next tests
// show.
const QString productKey = QStringLiteral("Software\\Test-Maker\\Product\\Daten");

} // namespace

// A second RegistryKey opened without create reads what the first wrote, non-ASCII text included;
// a name never written gives an empty optional.
TEST(RegistryStore, ValuesRoundTripUnderTheCurrentUser)
{
    RegistryKey key;
    ASSERT_TRUE(key.open(RegistryRoot::CurrentUser, productKey, true));
    ASSERT_TRUE(key.writeString(QStringLiteral("sprache"), QStringLiteral("1")));
    ASSERT_TRUE(key.writeString(QStringLiteral("umlaut"), QStringLiteral("Größter Block")));

    RegistryKey again;
    ASSERT_TRUE(again.open(RegistryRoot::CurrentUser, productKey, false));
    EXPECT_EQ(again.readString(QStringLiteral("sprache")), QStringLiteral("1"));
    EXPECT_EQ(again.readString(QStringLiteral("umlaut")), QStringLiteral("Größter Block"));
    EXPECT_FALSE(again.readString(QStringLiteral("missing")).has_value());
}

// "Software\Maker-A\Prod\Deep\Er" goes to Maker-A/Prod.conf under the test home's .config, and the
// rest of the key, starting with Deep, is kept inside that file.
TEST(RegistryStore, KeepsValuesWhereQSettingsWouldForTheMakerAndProduct)
{
    RegistryKey key;
    ASSERT_TRUE(key.open(RegistryRoot::CurrentUser, QStringLiteral("Software\\Maker-A\\Prod\\Deep\\Er"), true));
    ASSERT_TRUE(key.writeString(QStringLiteral("v"), QStringLiteral("x")));
    const QString file = testHome() + QStringLiteral("/.config/Maker-A/Prod.conf");
    ASSERT_TRUE(QFileInfo::exists(file));
    QFile conf(file);
    ASSERT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(conf.readAll().contains("Deep"));
}

// The machine root writes under the machine folder, and a key outside Software\maker\product goes
// to a file named after its root in .config/registry; both stay in the test home.
TEST(RegistryStore, MachineRootAndOtherKeysStayInsideTheRedirectedFolders)
{
    RegistryKey machine;
    ASSERT_TRUE(machine.open(RegistryRoot::LocalMachine, QStringLiteral("Software\\Maker-B\\Prod"), true));
    ASSERT_TRUE(machine.writeString(QStringLiteral("path"), QStringLiteral("/opt/prod")));
    EXPECT_TRUE(QFileInfo::exists(testHome() + QStringLiteral("/machine/Maker-B/Prod.conf")));

    RegistryKey other;
    ASSERT_TRUE(other.open(RegistryRoot::CurrentUser, QStringLiteral("Environment"), true));
    ASSERT_TRUE(other.writeString(QStringLiteral("PATH"), QStringLiteral("/x")));
    EXPECT_TRUE(QFileInfo::exists(testHome() + QStringLiteral("/.config/registry/HKEY_CURRENT_USER.conf")));
    EXPECT_EQ(other.readString(QStringLiteral("PATH")), QStringLiteral("/x"));
}

// A key that does not exist fails to open without create, and a key that failed to open neither
// reads nor writes.
TEST(RegistryStore, MissingKeyDoesNotOpenWithoutCreate)
{
    RegistryKey key;
    EXPECT_FALSE(key.open(RegistryRoot::CurrentUser, QStringLiteral("Software\\Nobody\\Nothing\\Here"), false));
    EXPECT_FALSE(key.readString(QStringLiteral("x")).has_value());
    EXPECT_FALSE(key.writeString(QStringLiteral("x"), QStringLiteral("y")));
}

TEST(RegistryStore, UnwritableStoreReportsFailure)
{
    // A folder that cannot be made (its parent is a file) fails for root too.
    const QString blocker = makeTestFolder(QStringLiteral("blocked")) + QStringLiteral("/file");
    QFile(blocker).open(QIODevice::WriteOnly);
    // Only the user location is redirected; open and write must both report the failure.
    setRegistryLocations(blocker + QStringLiteral("/config"), testHome() + QStringLiteral("/machine"));
    RegistryKey key;
    const bool opened = key.open(RegistryRoot::CurrentUser, QStringLiteral("Software\\M\\P"), true);
    const bool written = key.writeString(QStringLiteral("x"), QStringLiteral("y"));
    // The usual locations are restored before the checks so later tests in the same process write
    // to the test home again.
    setRegistryLocations(testHome() + QStringLiteral("/.config"), testHome() + QStringLiteral("/machine"));
    EXPECT_FALSE(opened);
    EXPECT_FALSE(written);
}

// Root names match in any letter case; a root the store does not handle gives an empty optional.
TEST(RegistryStore, RootNamesIgnoreLetterCase)
{
    EXPECT_EQ(registryRootFromName(QStringLiteral("hkey_current_user")), RegistryRoot::CurrentUser);
    EXPECT_EQ(registryRootFromName(QStringLiteral("HKEY_LOCAL_MACHINE")), RegistryRoot::LocalMachine);
    EXPECT_FALSE(registryRootFromName(QStringLiteral("HKEY_CLASSES_ROOT")).has_value());
}
