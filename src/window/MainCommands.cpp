// The main window's menu commands: games, pause, saved games, language, backdrop, sound, the
// boss key, help and the dialogs.
#include "UnitMain.h"

#include "BossKey.h"
#include "CoverForm.h"
#include "MainActions.h"
#include "StatusDisplays.h"
#include "platform/MessageService.h"
#include "platform/QtTranslations.h"
#include "services/HelpCommands.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "game/spiele.h"

#include <QAction>
#include <QColorDialog>
#include <QFileDialog>
#include <QMenuBar>
#include <exception>

namespace {

// "Orelode-Spiele (*.ors) |*.ors" as the file dialog's filter: the name before the bar.
QString nameFilterOf(const QString &filter)
{
    // Takes the part before the first bar and trims it, so "Orelode-Spiele (*.ors) |*.ors" gives
    // "Orelode-Spiele (*.ors)" without the trailing space; a string with no bar comes back whole,
    // trimmed.
    return filter.section(QLatin1Char('|'), 0, 0).trimmed();
}

} // namespace

void TformMain::connectActions()
{
    // Each action's triggered signal goes to its handler on this window; Exit goes to
    // QWidget::close, so quitting passes through the window's own close handling.
    MainActions &a = *m_actions;
    connect(a.aNeuesspiel, &QAction::triggered, this, &TformMain::aNeuesspielExecute);
    connect(a.aDeathmatch, &QAction::triggered, this, &TformMain::aDeathmatchExecute);
    connect(a.aPause, &QAction::triggered, this, &TformMain::aPauseExecute);
    connect(a.aSpielladen, &QAction::triggered, this, &TformMain::aSpielladenExecute);
    connect(a.aSpielspeichern, &QAction::triggered, this, &TformMain::aSpielspeichernExecute);
    connect(a.aSpielabbruch, &QAction::triggered, this, &TformMain::aSpielabbruchExecute);
    connect(a.aBosstaste, &QAction::triggered, this, &TformMain::aBosstasteExecute);
    connect(a.aBeenden, &QAction::triggered, this, &QWidget::close);
    connect(a.aHighscore, &QAction::triggered, this, &TformMain::aHighscoreExecute);
    connect(a.aDeutsch, &QAction::triggered, this, &TformMain::aDeutschExecute);
    connect(a.aEnglisch, &QAction::triggered, this, &TformMain::aEnglischExecute);
    connect(a.aAbdecken, &QAction::triggered, this, &TformMain::aAbdeckenExecute);
    connect(a.aFarbe1, &QAction::triggered, this, &TformMain::aFarbe1Execute);
    connect(a.aFarbe2, &QAction::triggered, this, &TformMain::aFarbe2Execute);
    connect(a.aFarbentausch, &QAction::triggered, this, &TformMain::aFarbentauschExecute);
    connect(a.aSounds, &QAction::triggered, this, &TformMain::aSoundsExecute);
    connect(a.aProxySettings, &QAction::triggered, this, &TformMain::aProxySettingsExecute);
    connect(a.aHilfe, &QAction::triggered, this, &TformMain::aHilfeExecute);
    connect(a.aKatalog, &QAction::triggered, this, &TformMain::aKatalogExecute);
    connect(a.aWebseite, &QAction::triggered, this, &TformMain::aWebseiteExecute);
    connect(a.aUeber, &QAction::triggered, this, &TformMain::aUeberExecute);
    // The lambda keeps the action pointer and reads its percent at each trigger, so every level
    // shares the single aZoomExecute handler.
    for (QAction *level : a.zoomActions)
        connect(level, &QAction::triggered, this, [this, level] { aZoomExecute(level->data().toInt()); });
}

// Language 1 selects German for Qt's own texts; any other value selects English.
void TformMain::ApplyLanguage()
{
    // Qt's own texts follow: Yes/No of the questions, the file and colour dialogs.
    useQtTranslations(Language == 1 ? QLocale::German : QLocale::English);
    // The steps run in order: menu captions, file dialogs, level text and the displays. An
    // exception from any step stops the rest and is reported in a German error box rather than
    // passed on to the caller.
    try {
        m_actions->applyTexts(Language);
        showFileDialogTexts();
        m_displays->showLevelText(m_game);
        m_displays->applyTexts();
    } catch (const std::exception &error) {
        showMessage({QStringLiteral("Fehler"),
                     QStringLiteral("Fehler in SpracheAktualisieren: ") + QString::fromLocal8Bit(error.what()),
                     MessageIcon::Error});
    }
}

void TformMain::showFileDialogTexts()
{
    // The two filters differ only in the space before the bar; nameFilterOf trims it away, so both
    // dialogs show the same name filter, while the members keep the full strings.
    m_openFilter = GetText(TextId::SavedGames) + QStringLiteral(" (*.ors) |*.ors");
    m_saveFilter = GetText(TextId::SavedGames) + QStringLiteral(" (*.ors)|*.ors");
    OpenDialog1->setWindowTitle(StripAccelerator(GetText(TextId::OpenGame)));
    OpenDialog1->setNameFilter(nameFilterOf(m_openFilter));
    SaveDialog1->setWindowTitle(StripAccelerator(GetText(TextId::SaveGame)));
    SaveDialog1->setNameFilter(nameFilterOf(m_saveFilter));
}

void TformMain::UpdateDisplays()
{
    m_displays->UpdateDisplays(m_game, *m_actions);
}

// The signal goes out before the sound plays, and it fires even when the sound player itself is
// switched off.
void TformMain::PlaySoundEvent(int event)
{
    emit soundEventRaised(event);
    m_sounds.PlaySoundEvent(event);
}

void TformMain::aNeuesspielExecute()
{
    m_game.StartGame(false);
}

void TformMain::aDeathmatchExecute()
{
    m_game.StartGame(true);
}

void TformMain::aPauseExecute()
{
    m_game.TogglePause();
}

void TformMain::aSpielabbruchExecute()
{
    m_game.AbortGame();
}

// Nothing is saved while no game runs; a cancelled dialog or an empty selection also returns, and
// only the first selected file is used.
void TformMain::aSpielspeichernExecute()
{
    if (m_game.GameState == gsIdle)
        return;
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    SaveRunningGame(m_game, SaveDialog1->selectedFiles().constFirst());
}

void TformMain::aSpielladenExecute()
{
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    // The board is redrawn, painted and the displays updated only when loading reports success; a
    // failed load leaves the screen as it was.
    if (OpenSavedGame(m_game, OpenDialog1->selectedFiles().constFirst())) {
        m_view.redrawBoard();
        m_view.paint();
        UpdateDisplays();
    }
}

void TformMain::aHighscoreExecute()
{
    // An empty call is skipped, so the command does nothing until the program's start has filled
    // in the dialog.
    if (m_dialogs.showHighscoreList)
        m_dialogs.showHighscoreList();
}

// The choice is stored in Language first, because ApplyLanguage reads that global; the result of
// writing the "sprache" setting is ignored.
void TformMain::setLanguage(int language)
{
    Language = language;
    (void)WriteSetting(QStringLiteral("sprache"), QString::number(language));
    ApplyLanguage();
    // The pause picture speaks the new language from the next paint on.
    m_view.paint();
}

void TformMain::aDeutschExecute()
{
    // The mark is set here as well, so German ends up checked however this handler is reached.
    m_actions->aDeutsch->setChecked(true);
    setLanguage(1);
}

void TformMain::aEnglischExecute()
{
    m_actions->aEnglisch->setChecked(true);
    setLanguage(2);
}

void TformMain::aAbdeckenExecute()
{
    // Run from the menu the action has toggled its mark already; run at start-up it has not.
    if (sender() != m_actions->aAbdecken)
        m_actions->aAbdecken->setChecked(!m_actions->aAbdecken->isChecked());
    // The cover window is created only once and reused; turning the cover off deletes it and
    // clears the pointer, so the next switch-on builds a new one.
    if (m_actions->aAbdecken->isChecked()) {
        if (!CoverForm)
            CoverForm = new TCoverForm(screen());
        CoverForm->setColours(Colour1, Colour2);
        CoverForm->show();
        // Raising and activating the main window keeps it above the freshly shown cover and gives
        // it the keyboard.
        raise();
        activateWindow();
        CoverActive = true;
    } else {
        delete CoverForm;
        CoverForm = nullptr;
        CoverActive = false;
    }
}

void TformMain::paintCoverIfActive()
{
    // The cover is recoloured only while it is on; otherwise the new colours are used when it is
    // next shown.
    if (CoverActive && CoverForm)
        CoverForm->setColours(Colour1, Colour2);
}

// The colour is passed by reference and changes only when the dialog is accepted; the cover is
// refreshed either way.
void TformMain::chooseColour(int &colour)
{
    ColorDialog1->setCurrentColor(colourFromSetting(colour));
    if (ColorDialog1->exec() == QDialog::Accepted)
        colour = settingFromColour(ColorDialog1->selectedColor());
    paintCoverIfActive();
}

void TformMain::aFarbe1Execute()
{
    chooseColour(Colour1);
}

void TformMain::aFarbe2Execute()
{
    chooseColour(Colour2);
}

void TformMain::aFarbentauschExecute()
{
    std::swap(Colour1, Colour2);
    paintCoverIfActive();
}

void TformMain::aSoundsExecute()
{
    // The action is checkable, so by now its mark already shows the new state, and that state
    // switches the sound.
    m_sounds.setSwitchedOn(m_actions->aSounds->isChecked());
}

void TformMain::aBosstasteExecute()
{
    // A second press while the boss mode is active does nothing.
    if (m_bossKey->active())
        return;
    m_bossKey->enter();
    // The game is paused before the window hides; the cover is hidden whenever it exists, whether
    // or not it is switched on.
    if (!m_game.Paused)
        m_game.setPaused(true);
    if (CoverForm)
        CoverForm->hide();
    hide();
}

void TformMain::LeaveBossMode()
{
    // Mirrors aBosstasteExecute: the cover and the window come back, the window is raised and
    // activated, and a paused game resumes.
    if (CoverForm)
        CoverForm->show();
    showNormal();
    raise();
    activateWindow();
    if (m_game.Paused)
        m_game.setPaused(false);
}

void TformMain::aHilfeExecute()
{
    if (m_dialogs.openHelp)
        m_dialogs.openHelp();
}

void TformMain::aKatalogExecute()
{
    if (m_dialogs.openCatalogue)
        m_dialogs.openCatalogue();
}

void TformMain::aWebseiteExecute()
{
    OpenWebSite();
}

void TformMain::aUeberExecute()
{
    if (m_dialogs.showAbout)
        m_dialogs.showAbout();
}

void TformMain::aProxySettingsExecute()
{
    if (m_dialogs.showProxy)
        m_dialogs.showProxy();
}
