// The main window's menu bar and actions.
#include "MainActions.h"

#include "WindowZoom.h"
#include "services/multilang.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

// Builds one action parented to the window and named for lookup; only actions with a text id above
// zero are remembered in m_textIds, so only they are re-captioned by applyTexts and added to the
// window by the constructor's last loop.
QAction *MainActions::makeAction(QWidget *window, const char *name, int textId, bool checkable)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    // An id of 0 means the caller sets a fixed caption, as the two language items do; such actions
    // stay out of the text table and are not added to the window.
    if (textId > 0)
        m_textIds.append({action, textId});
    return action;
}

MainActions::MainActions(QWidget *window, QMenuBar *menuBar) : QObject(window)
{
    // Only the function-key shortcuts are set here; Esc and Alt+F4 wait for
    // assignShowTimeShortcuts.
    aNeuesspiel = makeAction(window, "aNeuesspiel", TextId::NewGame);
    aNeuesspiel->setShortcut(Qt::Key_F2);
    aDeathmatch = makeAction(window, "aDeathmatch", TextId::NewDeathMatch);
    aDeathmatch->setShortcut(Qt::Key_F3);
    aPause = makeAction(window, "aPause", TextId::Pause, true);
    aPause->setShortcut(Qt::Key_F10);
    aSpielladen = makeAction(window, "aSpielladen", TextId::OpenGame);
    aSpielspeichern = makeAction(window, "aSpielspeichern", TextId::SaveGame);
    aSpielabbruch = makeAction(window, "aSpielabbruch", TextId::AbortGame);
    aBosstaste = makeAction(window, "aBosstaste", TextId::BossKey);
    aBeenden = makeAction(window, "aBeenden", TextId::Exit);

    aHighscore = makeAction(window, "aHighscore", TextId::HighscoreMenu);
    aHighscore->setShortcut(Qt::Key_F5);
    aSprache = makeAction(window, "aSprache", TextId::Language);
    // The language items pass 0, so their captions are set here and never change with the
    // language.
    aDeutsch = makeAction(window, "aDeutsch", 0, true);
    aDeutsch->setText(QStringLiteral("&Deutsch"));
    aEnglisch = makeAction(window, "aEnglisch", 0, true);
    aEnglisch->setText(QStringLiteral("&English"));
    // The exclusive group, owned by this object, unchecks one language item whenever the other is
    // checked, so at most one carries the mark.
    m_languages = new QActionGroup(this);
    m_languages->setExclusive(true);
    m_languages->addAction(aDeutsch);
    m_languages->addAction(aEnglisch);

    // The zoom levels keep their own captions, the same in both languages.
    aZoom = makeAction(window, "aZoom", TextId::Zoom);
    m_zoomLevels = new QActionGroup(this);
    m_zoomLevels->setExclusive(true);
    // Each level is built directly rather than through makeAction, so it has no text id and is not
    // added to the window. For a percent of 150, the name is "aZoom150", the caption "150 %" and
    // data() holds 150, which connectActions and showZoomChoice read back.
    for (const int percent : ZoomLevels) {
        auto *level = new QAction(window);
        level->setObjectName(QStringLiteral("aZoom%1").arg(percent));
        level->setCheckable(true);
        level->setText(QStringLiteral("%1 %").arg(percent));
        level->setData(percent);
        m_zoomLevels->addAction(level);
        zoomActions.append(level);
    }

    aHintergrund = makeAction(window, "aHintergrund", TextId::Backdrop);
    aAbdecken = makeAction(window, "aAbdecken", TextId::Cover, true);
    aFarbe1 = makeAction(window, "aFarbe1", TextId::Colour1);
    aFarbe2 = makeAction(window, "aFarbe2", TextId::Colour2);
    aFarbentausch = makeAction(window, "aFarbentausch", TextId::SwapColours);
    aSounds = makeAction(window, "aSounds", TextId::PlaySounds, true);
    aProxySettings = makeAction(window, "aProxySettings", TextId::EditProxySettings);

    aHilfe = makeAction(window, "aHilfe", TextId::Help);
    aHilfe->setShortcut(Qt::Key_F1);
    aKatalog = makeAction(window, "aKatalog", TextId::OpenCatalogue);
    aWebseite = makeAction(window, "aWebseite", TextId::OpenWebSite);
    aUeber = makeAction(window, "aUeber", TextId::About);

    // The menus start with empty titles; they stay blank until applyTexts sets them from the text
    // table.
    menuDatei = menuBar->addMenu(QString());
    menuDatei->setObjectName(QStringLiteral("menuDatei"));
    menuDatei->addActions({aNeuesspiel, aDeathmatch, aPause});
    menuDatei->addSeparator();
    menuDatei->addActions({aSpielladen, aSpielspeichern});
    menuDatei->addSeparator();
    menuDatei->addActions({aSpielabbruch, aBosstaste, aBeenden});

    menuAnsicht = menuBar->addMenu(QString());
    menuAnsicht->setObjectName(QStringLiteral("menuAnsicht"));
    menuAnsicht->addAction(aHighscore);
    // The submenu is owned by the View menu and hangs from aSprache through setMenu, so aSprache
    // shows as an entry that opens the two language items.
    auto *languageMenu = new QMenu(menuAnsicht);
    languageMenu->addActions({aDeutsch, aEnglisch});
    aSprache->setMenu(languageMenu);
    menuAnsicht->addAction(aSprache);
    auto *zoomMenu = new QMenu(menuAnsicht);
    zoomMenu->addActions(zoomActions);
    aZoom->setMenu(zoomMenu);
    menuAnsicht->addAction(aZoom);

    menuExtras = menuBar->addMenu(QString());
    menuExtras->setObjectName(QStringLiteral("menuExtras"));
    // The backdrop submenu holds the cover switch and the colour commands; aHintergrund only opens
    // it.
    auto *backgroundMenu = new QMenu(menuExtras);
    backgroundMenu->addActions({aAbdecken, aFarbe1, aFarbe2, aFarbentausch});
    aHintergrund->setMenu(backgroundMenu);
    menuExtras->addActions({aHintergrund, aSounds, aProxySettings});

    menuHilfe = menuBar->addMenu(QString());
    menuHilfe->setObjectName(QStringLiteral("menuHilfe"));
    menuHilfe->addActions({aHilfe, aKatalog, aWebseite, aUeber});

    // The menu bar's actions work as window shortcuts; the window also holds them so that they
    // keep working while the menu bar is hidden.
    for (const auto &[action, id] : m_textIds)
        window->addAction(action);
}

// The captions come from GetText, which takes no language argument here; the parameter only
// chooses the check mark, German for 1 and English for any other value.
void MainActions::applyTexts(int language)
{
    menuDatei->setTitle(GetText(TextId::MenuFile));
    menuAnsicht->setTitle(GetText(TextId::MenuView));
    menuExtras->setTitle(GetText(TextId::MenuExtras));
    menuHilfe->setTitle(GetText(TextId::MenuHelp));
    for (const auto &[action, id] : m_textIds)
        action->setText(GetText(id));
    (language == 1 ? aDeutsch : aEnglisch)->setChecked(true);
}

void MainActions::assignShowTimeShortcuts()
{
    // Esc becomes the boss key and Alt+F4 the exit; before this call neither action has a
    // shortcut.
    aBeenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    aBosstaste->setShortcut(Qt::Key_Escape);
}
