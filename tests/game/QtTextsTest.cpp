// Qt's own texts in the game's language: the file dialog's labels and buttons and the buttons of
// a question box read German in the German game and English after the language menu's switch.
#include "WindowFixture.h"

#include "platform/QtTranslations.h"
#include "window/MainActions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct FileDialogTexts {
    QString lookIn, fileName, fileType, open, cancel;
    QStringList all() const { return {lookIn, fileName, fileType, open, cancel}; }
};

FileDialogTexts textsOf(QFileDialog *dialog)
{
    const auto label = [dialog](const char *name) {
        auto *found = dialog->findChild<QLabel *>(QLatin1String(name));
        return found ? found->text() : QStringLiteral("(missing)");
    };
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    const auto button = [buttons](QDialogButtonBox::StandardButton which) {
        QAbstractButton *found = buttons ? buttons->button(which) : nullptr;
        return found ? found->text() : QStringLiteral("(missing)");
    };
    // The dialog sets the Open button's text with or without its accelerator, as the name field goes.
    return {label("lookInLabel"), label("fileNameLabel"), label("fileTypeLabel"),
            button(QDialogButtonBox::Open).remove(QLatin1Char('&')), button(QDialogButtonBox::Cancel)};
}

// The buttons of the next question box, read while it is open; it is answered with No.
QStringList questionButtons(const std::function<void()> &ask)
{
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        texts << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    ask();
    return texts;
}

} // namespace

TEST_F(WindowTest, QtTextsFollowTheGamesLanguage)
{
    // The load dialog's texts as it shows when opened from the menu.
    const auto loadDialogTexts = [this] {
        FileDialogTexts texts;
        whenModalOpens([&texts](QWidget *dialog) {
            texts = textsOf(qobject_cast<QFileDialog *>(dialog));
            static_cast<QDialog *>(dialog)->reject();
        });
        form().actions().aSpielladen->trigger();
        return texts;
    };
    show();
    EXPECT_EQ(qtTranslationsLanguage(), QLocale::German);
    EXPECT_EQ(loadDialogTexts().all(),
              (QStringList{"Suchen in:", "Datei&name:", "Dateien des Typs:", "Öffnen", "Abbrechen"}));

    startPlaying({});
    setMessageResponder({});  // the real box instead of the recorder
    const auto askNewGame = [this] { form().actions().aNeuesspiel->trigger(); };
    EXPECT_EQ(questionButtons(askNewGame), (QStringList{"&Ja", "&Nein"}));

    // The switch re-labels the dialog made before it, too.
    form().actions().aEnglisch->trigger();
    EXPECT_EQ(qtTranslationsLanguage(), QLocale::English);
    EXPECT_EQ(questionButtons(askNewGame), (QStringList{"&Yes", "&No"}));
    EXPECT_EQ(loadDialogTexts().all(), (QStringList{"Look in:", "File &name:", "Files of type:", "Open", "Cancel"}));

    form().actions().aDeutsch->trigger();
    EXPECT_EQ(loadDialogTexts().open, "Öffnen");
    EXPECT_EQ(game().GameState, gsPlaying);  // every question was answered No
}
