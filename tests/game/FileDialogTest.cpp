// The file dialogs of the main window as a player meets them: German labels and buttons in the
// German game, and no completion list left over the window after a name typed and Enter.
#include "WindowFixture.h"

#include "game/spiele.h"
#include "window/MainActions.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

namespace {

// The pop-up windows (completion lists, menus) that are on screen now.
QStringList visiblePopups()
{
    QStringList popups;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Popup)
            popups << QString::fromLatin1(window->metaObject()->className());
    }
    return popups;
}

// Types the name as a player does once the dialog has read its folder, so that the completion
// list opens, then presses Enter, which goes to that list while it is open.
void typeNameAndEnter(QWidget *dialog, const QString &name, QStringList &popupsWhileTyping)
{
    auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
    ASSERT_NE(fileDialog, nullptr);
    auto *model = fileDialog->findChild<QFileSystemModel *>();
    auto *nameField = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(nameField, nullptr);
    const QModelIndex folder = model->index(fileDialog->directory().absolutePath());
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) >= 2; }, 5000));
    QTest::keyClicks(nameField, name);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
    popupsWhileTyping = visiblePopups();
    QWidget *list = QApplication::activePopupWidget();
    QTest::keyClick(list ? list : nameField, Qt::Key_Return);
}

} // namespace

TEST_F(WindowTest, NoCompletionListOutlivesTheLoadDialogClosedWithEnter)
{
    // The dialog starts among the documents, so they exist before the window does.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documents));
    show();
    for (int level : {3, 4}) {
        startPlaying({"RGB"}, level);
        ASSERT_TRUE(SaveGame(game(), documents + QStringLiteral("/level%1.ors").arg(level)));
    }

    // Twice: the second time shows that the completion comes back with the dialog.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        game().GameState = gsIdle;
        QStringList popupsWhileTyping;
        whenModalOpens([&](QWidget *dialog) {
            typeNameAndEnter(dialog, QStringLiteral("level%1.ors").arg(level), popupsWhileTyping);
        });
        form().actions().aSpielladen->trigger();
        EXPECT_EQ(game().Level, level);
        EXPECT_EQ(popupsWhileTyping, QStringList{QStringLiteral("QListView")});
        // A folder read finishing late must not bring the list back either.
        QTest::qWait(200);
        EXPECT_EQ(visiblePopups(), QStringList());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}
