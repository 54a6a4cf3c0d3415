// The game's windows and how the main window reaches the dialogs.
#include "OrelodeWindows.h"

#include "UnitMain.h"
#include "highscore/EnterHighscore.h"
#include "highscore/UnitHigh.h"
#include "highscore/UnitName.h"
#include "services/HelpCommands.h"
#include "dialogs/UnitProxy.h"
#include "dialogs/UnitSplash.h"
#include "dialogs/UnitSprachDialog.h"
#include "dialogs/UnitUeber.h"

OrelodeWindows::OrelodeWindows()
{
    // The main window comes first because the highscore list and the name entry both use its
    // highscore data or its sound.
    m_formMain = std::make_unique<TformMain>();
    TformMain *main = m_formMain.get();
    m_formHigh = std::make_unique<TformHigh>(main->highscore());
    // The name entry plays its sounds through the main window by a raw pointer, so it must not
    // outlive the main window.
    m_formName = std::make_unique<TformName>(nullptr, [main](int event) { main->PlaySoundEvent(event); });
    m_formUeber = std::make_unique<TformUeber>();
    m_formSplash = std::make_unique<TformSplash>();
    m_formProxy = std::make_unique<TformProxy>();
    m_formName->setProxyDialog(m_formProxy.get());   // one proxy dialog for the menu and the name entry
    m_formsprachDialog = std::make_unique<TformsprachDialog>();

    MainDialogs dialogs;
    // Each call captures this and reaches its dialog through the pointers owned here, so the calls
    // stay valid only while this object lives.
    dialogs.chooseLanguage = [this] { return m_formsprachDialog->ShowModal(); };
    dialogs.showSplash = [this] { m_formSplash->ShowSplash(); };
    dialogs.showAbout = [this] { m_formUeber->ShowModal(); };
    dialogs.showProxy = [this] { m_formProxy->ShowModal(); };
    dialogs.showHighscoreList = [this] { m_formHigh->ShowModal(); };
    // The game's result is copied field by field into the upload record that the highscore entry
    // needs.
    dialogs.enterHighscore = [this](const GameResult &result) {
        EnterHighscore(m_formMain->highscore(), *m_formName, *m_formHigh,
                       UploadResult{result.score, result.gameKind, result.level, result.columnsDelivered});
    };
    dialogs.openHelp = [] { OpenHelp(); };
    dialogs.openCatalogue = [] { OpenCatalogue(); };
    m_formMain->setDialogs(std::move(dialogs));
}

// The dialogs go before the main window that they refer to.
OrelodeWindows::~OrelodeWindows()
{
    // The dialogs are reset in reverse order of creation; the main window is destroyed after this
    // body, when the members themselves are destroyed.
    m_formsprachDialog.reset();
    m_formProxy.reset();
    m_formSplash.reset();
    m_formUeber.reset();
    m_formName.reset();
    m_formHigh.reset();
}
