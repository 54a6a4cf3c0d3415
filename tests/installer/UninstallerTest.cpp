// Removing a real installation in the test's HOME: everything recorded goes, the user's own
// things stay with the reason reported, links never lead the removal out of a recorded folder,
// protected registry keys and script sections stay, and a dry run changes nothing.
#include "TestEnvironment.h"
#include "UninstallFixture.h"
#include "installer/UninstallFile.h"
#include "installer/UninstallPaths.h"
#include "installer/Uninstaller.h"
#include "platform/RegistryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace uninstall_fixture;

namespace {

// A parse failure is reported but planning still goes ahead on whatever record came back, so the
// test shows the parse error first and the later mismatches after it.
UninstallPlan planOf(const QByteArray &bytes)
{
    const UninstallFileReading reading = readUninstallFile(bytes);
    EXPECT_TRUE(reading.ok()) << reading.error.toStdString();
    return planUninstall(reading.record);
}

// The uninstall file is read from disk on every call, so a second run plans from the file exactly
// as the first run left it.
UninstallReport uninstall(const Installation &installation, bool dryRun = false)
{
    return runUninstall(planOf(readBytes(installation.uninstallFile)), installation.uninstallFile, dryRun);
}

// Returns nullopt when the key cannot be opened without creating it, so a removed key reads as an
// absent setting; otherwise it passes on what readString gives.
std::optional<QString> setting(RegistryRoot root, const QString &key, const QString &name)
{
    RegistryKey registryKey;
    if (!registryKey.open(root, key, false))
        return std::nullopt;
    return registryKey.readString(name);
}

// Matches the item text exactly, so folders need their trailing slash and registry items their
// root prefix; nullptr when the report has no such item.
const UninstallItemResult *resultFor(const UninstallReport &report, const QString &item)
{
    for (const UninstallItemResult &result : report.items) {
        if (result.item == item)
            return &result;
    }
    return nullptr;
}

const QString daten = QStringLiteral("Software\\Kerv-Software\\Orelode\\Daten");
const QString stand = QStringLiteral("Software\\Kerv-Software\\Orelode\\Stand");
const QString product = QStringLiteral("Software\\Kerv-Software\\Orelode");

} // namespace

TEST(Uninstaller, RemovesEverythingRecordedAndTheUninstallFileLast)
{
    const Installation installation = install(QStringLiteral("everything"));
    const UninstallReport report = uninstall(installation);

    EXPECT_FALSE(report.somethingKept());
    EXPECT_TRUE(report.uninstallFileRemoved) << report.uninstallFileReason.toStdString();
    // The application folder held the uninstall file: it goes after it, and so does Kerv.
    EXPECT_FALSE(QFileInfo::exists(installation.base + QStringLiteral("/Kerv")));
    EXPECT_FALSE(QFileInfo::exists(installation.desktopLink));
    // What the installation did not record stays: the folders that were there, the user's file.
    EXPECT_EQ(snapshot(installation.base),
              QStringList({installation.base + QStringLiteral("/Desktop/"),
                           installation.base + QStringLiteral("/Desktop/mine.txt ") + QString::fromLatin1(QByteArray("the user's own").toHex())}));

    EXPECT_FALSE(setting(RegistryRoot::CurrentUser, daten, QStringLiteral("sprache")));
    // Only the recorded key goes: its sibling under the same product key keeps its value.
    EXPECT_EQ(setting(RegistryRoot::CurrentUser, stand, QStringLiteral("level")), QStringLiteral("3"));
    EXPECT_FALSE(registryKeyExists(RegistryRoot::LocalMachine, product));
    // Registry keys are stored as files under registryLocation, so the removed key's file must be
    // gone as well.
    EXPECT_FALSE(QFileInfo::exists(registryLocation(RegistryRoot::LocalMachine) + QStringLiteral("/Kerv-Software/Orelode.conf")));
    // A second product's file lies beside the removed one and must stay.
    EXPECT_TRUE(QFileInfo::exists(installation.otherProduct));

    // Each item is reported once, in the order files, folders, keys; the two lines that
    // recorded one key are one item.
    QStringList removed;
    for (const UninstallItemResult &result : report.items) {
        EXPECT_EQ(result.outcome, UninstallOutcome::Removed) << result.item.toStdString();
        removed.append(result.item);
    }
    const QString &app = installation.app;
    // The desktop link and the files come first, the sounds folder next, then the two keys; the
    // application folder and the folder above it come last because they hold the uninstall file,
    // which goes after everything else. Registry items carry two backslashes between root and key.
    EXPECT_EQ(removed, QStringList({installation.desktopLink, app + QStringLiteral("/\u00DCbersicht.txt"),
                                    app + QStringLiteral("/sounds/klick.wav"), app + QStringLiteral("/orelode"),
                                    app + QStringLiteral("/sounds/"),
                                    QStringLiteral("HKEY_LOCAL_MACHINE\\\\") + product,
                                    QStringLiteral("HKEY_CURRENT_USER\\\\") + daten,
                                    app + QStringLiteral("/"), installation.base + QStringLiteral("/Kerv/")}));
}

TEST(Uninstaller, KeepsAFolderThatHoldsTheUsersFilesAndTheUninstallFileForALaterRun)
{
    const Installation installation = install(QStringLiteral("user-file"));
    // A file the installation never recorded, placed in a recorded folder.
    writeBytes(installation.app + QStringLiteral("/sounds/mein-klang.wav"), "mine");
    const UninstallReport report = uninstall(installation);

    EXPECT_EQ(readBytes(installation.app + QStringLiteral("/sounds/mein-klang.wav")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(installation.app + QStringLiteral("/sounds/klick.wav")));
    EXPECT_FALSE(QFileInfo::exists(installation.app + QStringLiteral("/orelode")));
    EXPECT_TRUE(report.somethingKept());
    // The sounds folder is kept, and its reason names the file that still lives in it.
    const UninstallItemResult *sounds = resultFor(report, installation.app + QStringLiteral("/sounds/"));
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->outcome, UninstallOutcome::Kept);
    EXPECT_TRUE(sounds->reason.contains(QLatin1String("mein-klang.wav"))) << sounds->reason.toStdString();
    // Both folders above sounds are kept too, each with a reason, since each still contains a kept
    // folder.
    for (const QString folder : {installation.app + QStringLiteral("/"), installation.base + QStringLiteral("/Kerv/")}) {
        const UninstallItemResult *result = resultFor(report, folder);
        ASSERT_NE(result, nullptr) << folder.toStdString();
        EXPECT_EQ(result->outcome, UninstallOutcome::Kept) << folder.toStdString();
        EXPECT_FALSE(result->reason.isEmpty());
    }
    // With something kept, the uninstall file stays for the next run.
    EXPECT_FALSE(report.uninstallFileRemoved);
    EXPECT_TRUE(QFileInfo::exists(installation.uninstallFile));

    // Once the user has moved the file away, a second run finishes the job.
    ASSERT_TRUE(QFile::remove(installation.app + QStringLiteral("/sounds/mein-klang.wav")));
    // In the second run the files removed by the first are reported as AlreadyGone, which does not
    // count as kept.
    const UninstallReport second = uninstall(installation);
    EXPECT_FALSE(second.somethingKept());
    EXPECT_TRUE(second.uninstallFileRemoved);
    EXPECT_FALSE(QFileInfo::exists(installation.base + QStringLiteral("/Kerv")));
    EXPECT_EQ(resultFor(second, installation.app + QStringLiteral("/orelode"))->outcome, UninstallOutcome::AlreadyGone);
}

TEST(Uninstaller, ADryRunChangesNothingAndPredictsTheRun)
{
    const Installation installation = install(QStringLiteral("dry-run"));
    // A user file makes the prediction include kept folders, not only removals.
    writeBytes(installation.app + QStringLiteral("/notes.txt"), "mine");
    const QStringList settingsFolders = {registryLocation(RegistryRoot::CurrentUser),
                                         registryLocation(RegistryRoot::LocalMachine)};
    // The settings folders are part of the snapshot, so a registry change made by the dry run
    // shows up as a changed file.
    const QStringList before = snapshot(installation.base) + snapshot(settingsFolders[0]) + snapshot(settingsFolders[1]);
    const UninstallReport dry = uninstall(installation, true);
    EXPECT_EQ(snapshot(installation.base) + snapshot(settingsFolders[0]) + snapshot(settingsFolders[1]), before);
    EXPECT_EQ(setting(RegistryRoot::CurrentUser, daten, QStringLiteral("sprache")), QStringLiteral("1"));
    EXPECT_TRUE(registryKeyExists(RegistryRoot::LocalMachine, product));

    const UninstallReport real = uninstall(installation);
    // The real run must report the same items in the same order with the same outcomes as the dry
    // run, and remove the uninstall file in the same case.
    ASSERT_EQ(dry.items.size(), real.items.size());
    for (qsizetype i = 0; i < dry.items.size(); ++i) {
        EXPECT_EQ(dry.items[i].item, real.items[i].item);
        EXPECT_EQ(dry.items[i].outcome, real.items[i].outcome) << real.items[i].item.toStdString();
    }
    EXPECT_EQ(dry.uninstallFileRemoved, real.uninstallFileRemoved);
}

TEST(Uninstaller, NeverFollowsALinkOutOfARecordedFolder)
{
    const Installation installation = install(QStringLiteral("links"));
    const QString outside = makeTestFolder(QStringLiteral("links-outside"));
    writeBytes(outside + QStringLiteral("/klick.wav"), "precious");
    writeBytes(outside + QStringLiteral("/orelode"), "precious too");
    // The recorded folder "sounds" is now a link to a folder of the user's: the recorded file
    // below it must not be taken from there.
    ASSERT_TRUE(QDir(installation.app + QStringLiteral("/sounds")).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, installation.app + QStringLiteral("/sounds")));
    // A recorded file that is a link now: the link goes, its target stays.
    ASSERT_TRUE(QFile::remove(installation.app + QStringLiteral("/orelode")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/orelode"), installation.app + QStringLiteral("/orelode")));
    // A link the user made inside the application folder.
    ASSERT_TRUE(QFile::link(outside, installation.app + QStringLiteral("/mein-link")));
    const QStringList outsideBefore = snapshot(outside);

    const UninstallReport report = uninstall(installation);

    EXPECT_EQ(snapshot(outside), outsideBefore);
    // A missing path is no symbolic link either, so this confirms the link itself was removed, and
    // the report calls it Removed.
    EXPECT_FALSE(QFileInfo(installation.app + QStringLiteral("/orelode")).isSymLink());
    EXPECT_EQ(resultFor(report, installation.app + QStringLiteral("/orelode"))->outcome, UninstallOutcome::Removed);
    const UninstallItemResult *klick = resultFor(report, installation.app + QStringLiteral("/sounds/klick.wav"));
    // The file is kept because reaching it would pass through the linked folder; its reason says
    // so.
    EXPECT_EQ(klick->outcome, UninstallOutcome::Kept);
    EXPECT_TRUE(klick->reason.contains(QLatin1String("symbolic link"))) << klick->reason.toStdString();
    const UninstallItemResult *sounds = resultFor(report, installation.app + QStringLiteral("/sounds/"));
    EXPECT_EQ(sounds->outcome, UninstallOutcome::Kept);
    EXPECT_TRUE(sounds->reason.contains(QLatin1String("symbolic link"))) << sounds->reason.toStdString();
    EXPECT_TRUE(QFileInfo(installation.app + QStringLiteral("/mein-link")).isSymLink());
    // The user's link is left in place, and the application folder names it as the reason it was
    // kept.
    EXPECT_TRUE(resultFor(report, installation.app + QStringLiteral("/"))->reason.contains(QLatin1String("mein-link")));
}

TEST(Uninstaller, NeverEntersARecordedFolderReachedThroughALinkAbove)
{
    // The whole application folder's parent, made by the installation, became a link.
    const Installation installation = install(QStringLiteral("link-above"));
    const QString elsewhere = makeTestFolder(QStringLiteral("link-above-elsewhere"));
    // The real folder moves away and a link takes its place, so every recorded path below it now
    // passes through a link the installation did not make.
    ASSERT_TRUE(QDir().rename(installation.base + QStringLiteral("/Kerv"), elsewhere + QStringLiteral("/Kerv")));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/Kerv"), installation.base + QStringLiteral("/Kerv")));
    const QStringList elsewhereBefore = snapshot(elsewhere);
    const UninstallPlan plan = planOf(uninstallBytes(installation));

    // The uninstall file is given by its real location, while the plan still names every path
    // through the link.
    const UninstallReport report = runUninstall(plan, elsewhere + QStringLiteral("/Kerv/Orelode/uninstall.dat"), false);

    EXPECT_EQ(snapshot(elsewhere), elsewhereBefore);
    // Everything below the link is kept; the desktop link does not pass through it and is skipped.
    for (const QString &item : plan.files + plan.folders) {
        if (item == installation.desktopLink)
            continue;
        const UninstallItemResult *result = resultFor(report, item);
        ASSERT_NE(result, nullptr) << item.toStdString();
        EXPECT_EQ(result->outcome, UninstallOutcome::Kept) << item.toStdString();
    }
}

TEST(Uninstaller, TrustsLinksAboveTheRecordedFolders)
{
    // The installation went into a folder reached through a link the user had made before:
    // that is where the installer wrote, so the removal goes there too.
    const Installation installation = install(QStringLiteral("trusted-real"));
    const QString viaLink = testHome() + QStringLiteral("/trusted-link");
    // Clears a link left by an earlier run in the same home, since QFile::link fails when the name
    // is already taken.
    QFile::remove(viaLink);
    ASSERT_TRUE(QFile::link(installation.base, viaLink));
    QByteArray bytes = uninstallBytes(installation);
    // Every recorded path is rewritten to go through the user's link, which lies above the
    // recorded folders.
    bytes.replace(installation.base.toLatin1(), viaLink.toLatin1());

    const UninstallReport report = runUninstall(planOf(bytes), viaLink + QStringLiteral("/Kerv/Orelode/uninstall.dat"), false);

    EXPECT_FALSE(report.somethingKept());
    EXPECT_FALSE(QFileInfo::exists(installation.base + QStringLiteral("/Kerv")));
}

TEST(Uninstaller, NeverRemovesRootOrFirstLevelKeysAndLeavesScriptSectionsAlone)
{
    const Installation installation = install(QStringLiteral("protected"));
    RegistryKey software;
    // A value beside the protected key that a wrongly removed first-level key would take with it.
    ASSERT_TRUE(software.open(RegistryRoot::CurrentUser, QStringLiteral("Software"), true));
    ASSERT_TRUE(software.writeString(QStringLiteral("shared"), QStringLiteral("by everybody")));
    // Three protected lines, the bare root, a first-level key and a first-level key with a
    // trailing backslash, then one ordinary key, then a script section whose line names a real
    // file.
    const QByteArray bytes = header() + "[registry]\r\n"
                             "HKEY_CURRENT_USER\\\\\r\n"
                             "HKEY_LOCAL_MACHINE\\\\Software\r\n"
                             "HKEY_CURRENT_USER\\\\Software\\\r\n"
                             "HKEY_CURRENT_USER\\\\Software\\Kerv-Software\\Orelode\\Daten\r\n"
                             "[startmenu]\r\n" + installation.app.toLatin1() + "/orelode\r\n";
    const UninstallPlan plan = planOf(bytes);
    ASSERT_EQ(plan.scriptSections.size(), 1);
    EXPECT_EQ(plan.scriptSections[0].name, QStringLiteral("startmenu"));

    const UninstallReport report = runUninstall(plan, installation.uninstallFile, false);

    // The three protected lines each give a NeverRemoved item with a reason, in file order, and
    // the ordinary key is removed.
    ASSERT_EQ(report.items.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(report.items[i].outcome, UninstallOutcome::NeverRemoved) << report.items[i].item.toStdString();
        EXPECT_FALSE(report.items[i].reason.isEmpty());
    }
    EXPECT_EQ(report.items[3].outcome, UninstallOutcome::Removed);
    EXPECT_EQ(setting(RegistryRoot::CurrentUser, QStringLiteral("Software"), QStringLiteral("shared")),
              QStringLiteral("by everybody"));
    EXPECT_EQ(setting(RegistryRoot::CurrentUser, stand, QStringLiteral("level")), QStringLiteral("3"));
    // The script's line names a file, but only the script knows what it means.
    EXPECT_EQ(readBytes(installation.app + QStringLiteral("/orelode")), QByteArray("program"));
    // No later run could remove a protected key, so the uninstall file does not wait for one.
    EXPECT_TRUE(report.uninstallFileRemoved);
}

TEST(Uninstaller, RemovesAMakersKeyWithItsProductsAndNothingBeside)
{
    const Installation installation = install(QStringLiteral("maker"));
    RegistryKey other;
    ASSERT_TRUE(other.open(RegistryRoot::CurrentUser, QStringLiteral("Software\\Andere-Firma\\Spiel"), true));
    ASSERT_TRUE(other.writeString(QStringLiteral("x"), QStringLiteral("1")));
    // A maker's key recorded alone, with its product keys below it.
    const QByteArray bytes = header() + "[registry]\r\nHKEY_CURRENT_USER\\\\Software\\Kerv-Software\r\n";

    const UninstallReport report = runUninstall(planOf(bytes), installation.uninstallFile, false);

    ASSERT_EQ(report.items.size(), 1);
    EXPECT_EQ(report.items[0].outcome, UninstallOutcome::Removed);
    EXPECT_FALSE(registryKeyExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\Kerv-Software")));
    // The other product's settings file under the same maker goes with the maker's key.
    EXPECT_FALSE(QFileInfo::exists(installation.otherProduct));
    // A different maker's key beside it keeps its value.
    EXPECT_EQ(setting(RegistryRoot::CurrentUser, QStringLiteral("Software\\Andere-Firma\\Spiel"), QStringLiteral("x")),
              QStringLiteral("1"));
}

TEST(Uninstaller, AnUninstallFileThatRecordsItselfStillGoesLast)
{
    // A script may record the uninstall file among the files it installed.
    const Installation installation = install(QStringLiteral("records-itself"));
    QByteArray bytes = uninstallBytes(installation);
    // The uninstall file's own path is inserted at the start of the files section.
    bytes.replace("[dateien]\r\n", "[dateien]\r\n" + installation.uninstallFile.toLatin1() + "\r\n");
    writeBytes(installation.uninstallFile, bytes);

    const UninstallReport report = uninstall(installation);

    EXPECT_FALSE(report.somethingKept());
    EXPECT_TRUE(report.uninstallFileRemoved);
    // The uninstall file gets no item of its own; it appears only as uninstallFileRemoved.
    EXPECT_EQ(resultFor(report, installation.uninstallFile), nullptr);
    EXPECT_FALSE(QFileInfo::exists(installation.base + QStringLiteral("/Kerv")));
}

TEST(Uninstaller, RemovalOpensNoLinkBelowTheTrustedFolder)
{
    // A folder swapped for a link after the checks: the removal itself still refuses the link.
    const QString base = makeTestFolder(QStringLiteral("swapped"));
    const QString outside = makeTestFolder(QStringLiteral("swapped-outside"));
    writeBytes(outside + QStringLiteral("/data"), "precious");
    QDir().mkpath(base + QStringLiteral("/App"));
    // The link is the only way into the outside folder from below base.
    ASSERT_TRUE(QFile::link(outside, base + QStringLiteral("/App/sub")));
    QString error;

    // The link lies below the trusted folder on the way to the target, so removal fails with an
    // error that names the link.
    EXPECT_FALSE(removeWithoutFollowingLinks(base, base + QStringLiteral("/App/sub/data"), false, &error));
    EXPECT_TRUE(error.contains(QLatin1String("symbolic link"))) << error.toStdString();
    EXPECT_EQ(readBytes(outside + QStringLiteral("/data")), QByteArray("precious"));
    // The link itself, as the last part, is removed as a link.
    EXPECT_TRUE(removeWithoutFollowingLinks(base, base + QStringLiteral("/App/sub"), false, &error));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/data")));
    // A target that does not lie below the given folder is refused as well.
    EXPECT_FALSE(removeWithoutFollowingLinks(base + QStringLiteral("/App"), base + QStringLiteral("/Other/x"), false, &error));
}
