// The main window of Orelode (`TformMain`): the board's paint area, the read-outs under it, the
// menu, the five timers, the file and colour dialogs, the backdrop and the boss key. The rules
// live in Game; this window shows the game, feeds it the timers, the mouse and the keys, and is
// plays the game's presentation roles: drawing through its board view, sound, read-outs, timers
// and the questions.
#pragma once

#include "BoardView.h"
#include "DrawingPresentation.h"
#include "game/Game.h"
#include "game/GamePresentation.h"
#include "MainDialogs.h"
#include "highscore/Highscore.h"
#include "sound/GameSounds.h"

#include <QMainWindow>
#include <memory>

class BossKey;
class KeyboardPlay;
class MainActions;
class MainInput;
class QColorDialog;
class QFileDialog;
class QTimer;
class StatusDisplays;
class TCoverForm;
class TLabel90;
class TPaintBox;

class TformMain : public QMainWindow,
                  public SoundOutput,
                  public StatusReadout,
                  public GameTimers,
                  public PlayerDialogs {
    Q_OBJECT
public:
    // FormCreate: the installation identifier and the sound player.
    explicit TformMain(QWidget *parent = nullptr);
    ~TformMain() override;

    // The dialogs the window opens (set by the program's start before the window is shown).
    void setDialogs(MainDialogs dialogs) { m_dialogs = std::move(dialogs); }

    Game &game() { return m_game; }
    BoardView &boardView() { return m_view; }
    Highscore &highscore() { return m_highscore; }
    GameSounds &sounds() { return m_sounds; }
    MainActions &actions() { return *m_actions; }
    StatusDisplays &displays() { return *m_displays; }
    MainInput &input() { return *m_input; }
    KeyboardPlay &keyboard() { return *m_keyboard; }
    TPaintBox *paintBox() const { return PaintBox1; }
    int colour1() const { return Colour1; }
    int colour2() const { return Colour2; }
    bool coverActive() const { return CoverActive; }
    TCoverForm *coverForm() const { return CoverForm; }
    bool bossMode() const;
    BossKey &bossKey() { return *m_bossKey; }

    // The file dialogs (their titles and filters follow the language).
    QFileDialog *OpenDialog1 = nullptr;
    QFileDialog *SaveDialog1 = nullptr;
    QColorDialog *ColorDialog1 = nullptr;
    // The filters in the file dialogs' own notation: "<name> (*.ors) |*.ors" and "... (*.ors)|*.ors".
    QString openFilter() const { return m_openFilter; }
    QString saveFilter() const { return m_saveFilter; }

    // --- Handlers (public so that the program and tests can run them like the menu does) ---
    void ApplyLanguage();
    void UpdateDisplays();
    void PlaySoundEvent(int event);
    void aNeuesspielExecute();
    void aDeathmatchExecute();
    void aPauseExecute();
    void aSpielladenExecute();
    void aSpielspeichernExecute();
    void aSpielabbruchExecute();
    void aBosstasteExecute();
    void LeaveBossMode();
    void aHighscoreExecute();
    void aDeutschExecute();
    void aEnglischExecute();
    void aAbdeckenExecute();
    void aFarbe1Execute();
    void aFarbe2Execute();
    void aFarbentauschExecute();
    void aSoundsExecute();
    void aHilfeExecute();
    void aKatalogExecute();
    void aWebseiteExecute();
    void aUeberExecute();
    void aProxySettingsExecute();
    // A zoom level from the View menu: stored at once; shown after a restart of the program,
    // which follows at once unless a running game should go on.
    void aZoomExecute(int percent);

    // --- The game's roles besides the drawing (which goes to the board view) ---
    void playSoundEvent(SoundEvent event) override;
    void showScore(int score) override;
    void showColumnsDelivered(int columns) override;
    void showColumnsOfLevel(int columns) override;
    void showLevel(int level) override;
    void updateDisplays() override;
    void setPauseChecked(bool checked) override;
    void showLargestBlock(const QString &text) override;
    void showFreeColumns(const QString &text, const QColor &colour) override;
    void setAdvanceTimerEnabled(bool enabled) override;
    void processPendingEvents() override;
    bool askYesNo(const QString &caption, const QString &text) override;
    void enterHighscore(const GameResult &result) override;
    void resetLastEnteredScore() override;

    // The five timers.
    QTimer *Timer1 = nullptr;          // 7000 ms: the advance step
    QTimer *sequenztimer = nullptr;    // 30 ms: the overlays
    QTimer *abkassiertimer = nullptr;  // 300 ms: the pay-out
    QTimer *goldblocktimer = nullptr;  // 100 ms: the gold-block read-out
    QTimer *hidetimer = nullptr;       // 100 ms: hides the paint area's hint

signals:
    // Each sound event the game raised (played or not, as the sound switch says).
    void soundEventRaised(int event);
    // The window closes so that the program starts anew (with a new zoom); the program's start
    // listens and restarts once the event loop has ended.
    void restartRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void createComponents();
    void createTimers();
    void connectActions();
    void readBackdropSettings();
    void decideLanguage();
    void setLanguage(int language);
    void paintCoverIfActive();
    void chooseColour(int &colour);
    void showFileDialogTexts();
    // Checks the zoom level stored in the settings.
    void showZoomChoice();

    DrawingPresentation m_drawing;
    Game m_game{GamePresentation{m_drawing, *this, *this, *this, *this}};
    BoardView m_view{m_game};
    Highscore m_highscore;
    GameSounds m_sounds;
    MainDialogs m_dialogs;

    TLabel90 *Label901 = nullptr;
    TPaintBox *PaintBox1 = nullptr;
    MainActions *m_actions = nullptr;
    std::unique_ptr<StatusDisplays> m_displays;
    std::unique_ptr<MainInput> m_input;
    std::unique_ptr<KeyboardPlay> m_keyboard;
    BossKey *m_bossKey = nullptr;
    TCoverForm *CoverForm = nullptr;

    int Colour1;
    int Colour2;
    bool CoverActive = false;
    bool m_shown = false;
    bool m_closingForRestart = false;
    int m_zoomInEffect = 100;  // the zoom stored when the program started
    QString m_installationId;
    QString m_openFilter;
    QString m_saveFilter;
};
