// The folder chooser driven as a user drives it: keys and clicks on the real window, real folders
// in the test's home.
#include "ModalDriver.h"
#include "QtPrinters.h"
#include "TestEnvironment.h"
#include "installer/FolderPlaces.h"
#include "installer/OrdnerWindow.h"
#include "installer/kvOrdnerDialog.h"
#include "platform/MessageRecorder.h"
#include "widgets/kvbutton.h"
#include "widgets/label90.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// This is the exact text of the error box expected whenever the new-folder window refuses a name.
const QString FailureText = QStringLiteral("Ordner konnte nicht angelegt werden!");

// Casts the modal widget that the driver hands over to the folder window. On a mismatch it records
// a failure naming the open window and returns null.
TOrdnerWindow *ordnerWindow(QWidget *modal)
{
    auto *window = qobject_cast<TOrdnerWindow *>(modal);
    EXPECT_NE(window, nullptr) << "the open window is " << modal->objectName().toStdString();
    return window;
}

// The folder of the tree's current item, or empty when no item is current.
QString treeFolder(TOrdnerWindow *window)
{
    // DirectoryListBox1 is a QTreeView whose model is a QFileSystemModel; the static_cast below
    // relies on that.
    const QModelIndex current = window->DirectoryListBox1->currentIndex();
    if (!current.isValid())
        return {};
    return static_cast<QFileSystemModel *>(window->DirectoryListBox1->model())->filePath(current);
}

// QTest::keyClick sends both the press and the release to the widget.
void pressKey(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key);
}

// messages records every message box, so tests can require none or exactly one. driver answers the
// modal windows that dialog.Execute opens, in the order the then() calls queued them. The same
// dialog is reused across loop iterations within one test.
class FolderDialog : public ::testing::Test {
protected:
    // The layout test checks this title as the window title and, with a leading space, as the
    // caption of Label901.
    void SetUp() override { dialog.Title = QStringLiteral("Zielordner wählen"); }

    // Types `name` into the new-folder window that opens next and confirms it with Enter.
    void answerNewFolderWindow(const QString &name)
    {
        // This is queued after the folder window's own action. It therefore answers the window
        // that a SpeedButton1 click opens while that earlier action is still running.
        driver.then([name](QWidget *modal) {
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Einen neuen Ordner erstellen..."));
            auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("Edit1"));
            ASSERT_NE(edit, nullptr);
            // The name field starts pre-filled, so setText replaces the default rather than
            // appending to it.
            EXPECT_EQ(edit->text(), QStringLiteral("Neuer Ordner"));
            edit->setText(name);
            pressKey(edit, Qt::Key_Return);
        });
    }

    MessageRecorder messages;
    ModalDriver driver;
    TKVOrdnerDialog dialog;
};

// Three spellings of one folder must be normalised alike. The tree's current item is the folder
// itself, and both the label and Directory end in exactly one slash. Pressing Return in the tree
// confirms like Okay.
TEST_F(FolderDialog, OkayReturnsTheShownFolderWithOneTrailingSlash)
{
    const QString target = makeTestFolder(QStringLiteral("ziel"));
    // Because target ends in "ziel", target + "/../ziel" resolves back to target, and target + "/"
    // must not gain a second slash.
    const QString cases[] = {target, target + QLatin1Char('/'), target + QStringLiteral("/../ziel")};
    for (const QString &initial : cases) {
        dialog.InitialDir = initial;
        QString shown;
        driver.then([&](QWidget *modal) {
            TOrdnerWindow *window = ordnerWindow(modal);
            shown = window->Label1->text();
            EXPECT_EQ(treeFolder(window), target);
            pressKey(window->DirectoryListBox1, Qt::Key_Return);
        });
        EXPECT_TRUE(dialog.Execute()) << initial.toStdString();
        EXPECT_EQ(shown, target + QLatin1Char('/')) << initial.toStdString();
        EXPECT_EQ(dialog.Directory, target + QLatin1Char('/')) << initial.toStdString();
    }
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(driver.unexpected(), 0);
}

// The folder holds one visible and one hidden subfolder. Once it is expanded, exactly one child
// must be listed. Clicking that child updates Label1 at once, and Okay (Button1) returns it.
TEST_F(FolderDialog, AFolderClickedInTheTreeIsReturned)
{
    const QString target = makeTestFolder(QStringLiteral("baum"));
    QDir(target).mkdir(QStringLiteral("unten"));
    QDir(target).mkdir(QStringLiteral(".versteckt"));
    dialog.InitialDir = target;
    int shownChildren = -1;
    driver.then([&](QWidget *modal) {
        TOrdnerWindow *window = ordnerWindow(modal);
        QTreeView *tree = window->DirectoryListBox1;
        const QPersistentModelIndex folder = tree->currentIndex();
        // The folders above load in the background; the tree keeps the current one in view.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree->viewport()->rect().contains(tree->visualRect(folder)); }, 5000));
        pressKey(tree, Qt::Key_Right);   // opens the folder
        ASSERT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount(folder) > 0; }, 5000));
        QTest::qWait(50);   // a hidden folder would arrive in the same load
        // The count is taken only after the extra wait, so a value of 1 shows that ".versteckt"
        // was filtered out rather than late.
        shownChildren = tree->model()->rowCount(folder);
        const QModelIndex child = tree->model()->index(0, 0, folder);
        // Other programs' folders come and go in the temporary folder above and move the rows;
        // the user scrolls to the folder before clicking it.
        tree->scrollTo(child);
        // The click goes to the viewport because visualRect is given in viewport coordinates and
        // items are painted there.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(child).center());
        EXPECT_EQ(window->Label1->text(), target + QStringLiteral("/unten/"));
        QTest::mouseClick(window->Button1, Qt::LeftButton);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(shownChildren, 1);   // hidden folders are not listed
    EXPECT_EQ(dialog.Directory, target + QStringLiteral("/unten/"));
}

// One Down key in the place box moves from home to root. That immediately sets the tree and the
// label to "/", and Return then confirms. Root keeps its single slash instead of getting another
// one appended.
TEST_F(FolderDialog, TheRootChosenInThePlaceBoxIsReturnedAsOneSlash)
{
    dialog.InitialDir = makeTestFolder(QStringLiteral("wurzel"));
    QString place, shown;
    driver.then([&](QWidget *modal) {
        TOrdnerWindow *window = ordnerWindow(modal);
        // The place box opens on the home entry, whose item data holds the home path.
        EXPECT_EQ(window->DriveComboBox1->currentData().toString(), QDir::homePath());
        window->DriveComboBox1->setFocus();
        pressKey(window->DriveComboBox1, Qt::Key_Down);   // home comes first, the root second
        place = window->DriveComboBox1->currentText();
        shown = window->Label1->text();
        EXPECT_EQ(treeFolder(window), QStringLiteral("/"));
        pressKey(window->DriveComboBox1, Qt::Key_Return);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(place, QStringLiteral("/"));
    EXPECT_EQ(shown, QStringLiteral("/"));
    EXPECT_EQ(dialog.Directory, QStringLiteral("/"));
}

// Both ways to cancel are tried: Escape in the tree and a click on Button2. Each follows a
// confirmed run on first. The cancelled run starts at later, returns false, and leaves Directory
// at first's result with its slash.
TEST_F(FolderDialog, CancelKeepsTheFolderOfTheLastOkay)
{
    const QString first = makeTestFolder(QStringLiteral("erst"));
    const QString later = makeTestFolder(QStringLiteral("spaeter"));
    const std::function<void(TOrdnerWindow *)> cancels[] = {
        [](TOrdnerWindow *window) { pressKey(window->DirectoryListBox1, Qt::Key_Escape); },
        [](TOrdnerWindow *window) { QTest::mouseClick(window->Button2, Qt::LeftButton); },
    };
    for (const auto &cancel : cancels) {
        dialog.InitialDir = first;
        // Return confirms this first run, so Directory holds first + "/" before the cancel.
        driver.then([](QWidget *modal) { pressKey(ordnerWindow(modal)->DirectoryListBox1, Qt::Key_Return); });
        ASSERT_TRUE(dialog.Execute());
        // The second run starts without the first run's result.
        dialog.InitialDir = later;
        driver.then([&](QWidget *modal) { cancel(ordnerWindow(modal)); });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(dialog.Directory, first + QLatin1Char('/'));
    }
    EXPECT_EQ(driver.unexpected(), 0);
}

// The dialog runs twice, with AllowNewDir on and off. The window is 400 by 300, and the title
// strip Label901 is at its size-hint width. Every other direct child starts at least 15 px right
// of the strip and ends 15 px before the right edge. The left column is aligned at strip + 15, and
// the tree is 180 px high.
TEST_F(FolderDialog, ControlsStandBesideTheTitleStripAndTheNewFolderButtonIsOptional)
{
    struct Seen {
        bool hasButton = false;
        int placeBoxWidth = 0;
    } seen[2];
    for (bool allow : {true, false}) {
        dialog.AllowNewDir = allow;
        driver.then([&, allow](QWidget *modal) {
            TOrdnerWindow *window = ordnerWindow(modal);
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Zielordner wählen"));
            EXPECT_EQ(window->Label901->caption(), QStringLiteral(" Zielordner wählen"));
            EXPECT_EQ(window->size(), QSize(400, 300));
            // The strip has taken its final width now that it is shown; nothing may lie under it.
            const int strip = window->Label901->width();
            EXPECT_EQ(strip, window->Label901->sizeHint().width());
            for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (control == window->Label901)
                    continue;
                EXPECT_GE(control->x(), strip + 15) << control->objectName().toStdString();
                // geometry().right() is x + width - 1. So the limit 400 - 1 - 15 leaves a 15 px
                // margin inside the 400 px wide window.
                EXPECT_LE(control->geometry().right(), 400 - 1 - 15) << control->objectName().toStdString();
            }
            const QList<QWidget *> leftColumn = {window->DriveComboBox1, window->DirectoryListBox1, window->Label1,
                                                 window->Bevel1, window->Button1};
            for (QWidget *control : leftColumn)
                EXPECT_EQ(control->x(), strip + 15) << control->objectName().toStdString();
            auto *button = window->findChild<QToolButton *>(QStringLiteral("SpeedButton1"));
            seen[allow].hasButton = button != nullptr;
            seen[allow].placeBoxWidth = window->DriveComboBox1->width();
            if (button) {
                EXPECT_EQ(button->toolTip(), QStringLiteral("Neuen Ordner erstellen"));
                // The button starts 5 px after the place box. For example, if the box's right() is
                // 300, the button's x is 306.
                EXPECT_EQ(button->x(), window->DriveComboBox1->geometry().right() + 1 + 5);
            }
            EXPECT_EQ(window->Button1->caption(), QStringLiteral("Okay"));
            EXPECT_EQ(window->Button2->caption(), QStringLiteral("Abbruch"));
            EXPECT_EQ(window->DirectoryListBox1->height(), 180);
            // Closing the window counts as cancelling, which is why Execute is expected to return
            // false.
            modal->close();
        });
        EXPECT_FALSE(dialog.Execute());
    }
    EXPECT_TRUE(seen[true].hasButton);
    EXPECT_FALSE(seen[false].hasButton);
    // Without the button the place box is exactly 50 px wider than with it.
    EXPECT_EQ(seen[false].placeBoxWidth - seen[true].placeBoxWidth, 50);
}

// The names include a blank, non-ASCII letters and a leading dot. Each new folder is created
// inside the initial folder, becomes the tree's current item and appears in the label with a
// slash. Return then returns it.
TEST_F(FolderDialog, ANewFolderIsMadeInTheCurrentOneAndBecomesCurrent)
{
    const QString names[] = {QStringLiteral("Neuer Ordner"), QStringLiteral("Spiele 2"), QStringLiteral("Größe"),
                             QStringLiteral(".versteckt")};
    for (const QString &name : names) {
        const QString parent = makeTestFolder(QStringLiteral("eltern"));
        const QString made = parent + QLatin1Char('/') + name;
        dialog.InitialDir = parent;
        QString shown, selected;
        driver.then([&](QWidget *modal) {
            TOrdnerWindow *window = ordnerWindow(modal);
            // The click opens the new-folder window modally, so this action pauses here while
            // answerNewFolderWindow fills that window in. The lines below see the state after the
            // folder was made.
            QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);   // the next action answers
            shown = window->Label1->text();
            selected = treeFolder(window);
            pressKey(window->DirectoryListBox1, Qt::Key_Return);
        });
        answerNewFolderWindow(name);
        EXPECT_TRUE(dialog.Execute()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(made).isDir()) << name.toStdString();
        EXPECT_EQ(shown, made + QLatin1Char('/'));
        EXPECT_EQ(dialog.Directory, made + QLatin1Char('/'));
        EXPECT_EQ(selected, made) << name.toStdString();
    }
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(driver.unexpected(), 0);
}

// Each refused name gives exactly one "Fehler" box with the fixed text and the error icon. The
// cases are an existing folder, an existing file, an empty name, a name containing a slash, "..",
// and a folder under /proc. The label and tree stay on the starting folder and the dialog stays
// open until Escape cancels it.
TEST_F(FolderDialog, AFolderThatCannotBeMadeIsReportedAndTheDialogStays)
{
    const QString parent = makeTestFolder(QStringLiteral("fehler"));
    QDir(parent).mkdir(QStringLiteral("vorhanden"));
    QFile file(parent + QStringLiteral("/datei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString folder, name;
    } cases[] = {
        {parent, QStringLiteral("vorhanden")},   // a folder of that name exists
        {parent, QStringLiteral("datei")},       // so does a file
        {parent, QString()},
        {parent, QStringLiteral("a/b")},         // one level only
        {parent, QStringLiteral("..")},
        {QStringLiteral("/proc"), QStringLiteral("neu")},   // refused even to root
    };
    for (const auto &c : cases) {
        // The recorder is cleared for each case so that the exactly-one check counts only that
        // case's box.
        messages.clear();
        dialog.InitialDir = c.folder;
        QString shown;
        QString selected;
        bool stillOpen = false;
        driver.then([&](QWidget *modal) {
            TOrdnerWindow *window = ordnerWindow(modal);
            QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
            shown = window->Label1->text();
            selected = treeFolder(window);
            stillOpen = window->isVisible();
            pressKey(window->DirectoryListBox1, Qt::Key_Escape);
        });
        answerNewFolderWindow(c.name);
        EXPECT_FALSE(dialog.Execute());
        const std::string what = (c.folder + QStringLiteral(" + ") + c.name).toStdString();
        EXPECT_TRUE(stillOpen) << what;
        EXPECT_EQ(shown, c.folder + QLatin1Char('/')) << what;
        EXPECT_EQ(selected, c.folder) << what;
        ASSERT_EQ(messages.messages().size(), 1) << what;
        EXPECT_EQ(messages.messages().first().caption, QStringLiteral("Fehler"));
        EXPECT_EQ(messages.messages().first().text, FailureText);
        EXPECT_EQ(messages.messages().first().icon, MessageIcon::Error);
    }
    // The "a/b" case must not create even its first level.
    EXPECT_FALSE(QFileInfo::exists(parent + QStringLiteral("/a")));
    EXPECT_EQ(driver.unexpected(), 0);
}

// Escape in the new-folder window makes no folder and shows no message. The folder window stays on
// parent, and Return then returns parent with a slash.
TEST_F(FolderDialog, CancellingTheNewFolderWindowMakesNothing)
{
    const QString parent = makeTestFolder(QStringLiteral("abbruch"));
    dialog.InitialDir = parent;
    QString shown;
    driver.then([&](QWidget *modal) {
        TOrdnerWindow *window = ordnerWindow(modal);
        QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
        shown = window->Label1->text();
        pressKey(window->DirectoryListBox1, Qt::Key_Return);
    });
    driver.then([](QWidget *modal) {
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("nicht"));
        pressKey(edit, Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Directory, parent + QLatin1Char('/'));
    // Hidden entries are included so that even a dot-named leftover would fail the check.
    EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    EXPECT_TRUE(messages.messages().isEmpty());
}

// An empty path, a missing folder and a plain file each fall back to the home folder, without any
// message box.
TEST_F(FolderDialog, AnInitialFolderThatCannotBeShownIsIgnoredSilently)
{
    const QString file = makeTestFolder(QStringLiteral("anfang")) + QStringLiteral("/keinordner");
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString cases[] = {QString(), testHome() + QStringLiteral("/fehlt"), file};
    for (const QString &initial : cases) {
        dialog.InitialDir = initial;
        driver.then([](QWidget *modal) { pressKey(ordnerWindow(modal)->DirectoryListBox1, Qt::Key_Return); });
        EXPECT_TRUE(dialog.Execute()) << initial.toStdString();
        EXPECT_EQ(dialog.Directory, QDir::homePath() + QLatin1Char('/')) << initial.toStdString();
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The list must start with home and then root, hold no path twice and hold only existing folders.
// It must also leave out /proc, /sys, /dev and /run and anything below them.
TEST(FolderPlaces, HomeAndRootComeFirstAndNoFolderTwice)
{
    const QList<FolderPlace> places = folderPlaces();
    ASSERT_GE(places.size(), 2);
    EXPECT_EQ(places[0].path, QDir::homePath());
    EXPECT_EQ(places[1].path, QStringLiteral("/"));
    QStringList paths;
    for (const FolderPlace &place : places) {
        EXPECT_FALSE(paths.contains(place.path)) << place.path.toStdString();
        paths.append(place.path);
        EXPECT_TRUE(QFileInfo(place.path).isDir()) << place.path.toStdString();
        // Appending '/' means only the system folder itself or a path inside it counts; a sibling
        // such as "/devices" would not match "/dev".
        for (const char *system : {"/proc", "/sys", "/dev", "/run"})
            EXPECT_FALSE(place.path == QLatin1String(system) || place.path.startsWith(QLatin1String(system) + '/'))
                << place.path.toStdString();
    }
}

// placeHolding returns the index of the place whose path is the longest whole-component prefix of
// the folder, or -1 when no place holds it.
TEST(FolderPlaces, AFolderBelongsToTheClosestPlaceAboveIt)
{
    // "/home/an" is listed after "/home/anna", so the cases check that the closest place wins
    // rather than the first one listed.
    const QList<FolderPlace> places = {{QStringLiteral("/home/anna"), {}}, {QStringLiteral("/"), {}},
                                       {QStringLiteral("/media/stick"), {}}, {QStringLiteral("/home/an"), {}}};
    const struct {
        const char *folder;
        int place;
    } cases[] = {
        {"/home/anna", 0}, {"/home/anna/Spiele/", 0}, {"/home/annabel", 1},   // a longer name is no child
        {"/home/an/x", 3}, {"/media/stick", 2}, {"/", 1}, {"/usr/../media/stick/a", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placeHolding(places, QString::fromUtf8(c.folder)), c.place) << c.folder;
    // With an empty list no place can hold the folder, so the result is -1.
    EXPECT_EQ(placeHolding({}, QStringLiteral("/x")), -1);
}

} // namespace
