// The main window's menu bar and actions.
#include "MainActions.h"

#include "services/multilang.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

QAction *MainActions::makeAction(QWidget *window, const char *name, int textId, bool checkable)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    if (textId > 0)
        m_textIds.append({action, textId});
    return action;
}

MainActions::MainActions(QWidget *window, QMenuBar *menuBar) : QObject(window)
{
    aNeuesspiel = makeAction(window, "aNeuesspiel", 6);
    aNeuesspiel->setShortcut(Qt::Key_F2);
    aDeathmatch = makeAction(window, "aDeathmatch", 7);
    aDeathmatch->setShortcut(Qt::Key_F3);
    aPause = makeAction(window, "aPause", 8, true);
    aPause->setShortcut(Qt::Key_F10);
    aSpielladen = makeAction(window, "aSpielladen", 87);
    aSpielspeichern = makeAction(window, "aSpielspeichern", 88);
    aSpielabbruch = makeAction(window, "aSpielabbruch", 9);
    aBosstaste = makeAction(window, "aBosstaste", 10);
    aBeenden = makeAction(window, "aBeenden", 11);

    aHighscore = makeAction(window, "aHighscore", 13);
    aHighscore->setShortcut(Qt::Key_F5);
    aSprache = makeAction(window, "aSprache", 70);
    aDeutsch = makeAction(window, "aDeutsch", 0, true);
    aDeutsch->setText(QStringLiteral("&Deutsch"));
    aEnglisch = makeAction(window, "aEnglisch", 0, true);
    aEnglisch->setText(QStringLiteral("&English"));
    m_languages = new QActionGroup(this);
    m_languages->setExclusive(true);
    m_languages->addAction(aDeutsch);
    m_languages->addAction(aEnglisch);

    aHintergrund = makeAction(window, "aHintergrund", 15);
    aAbdecken = makeAction(window, "aAbdecken", 16, true);
    aFarbe1 = makeAction(window, "aFarbe1", 17);
    aFarbe2 = makeAction(window, "aFarbe2", 18);
    aFarbentausch = makeAction(window, "aFarbentausch", 19);
    aSounds = makeAction(window, "aSounds", 20, true);
    aProxySettings = makeAction(window, "aProxySettings", 100);

    aHilfe = makeAction(window, "aHilfe", 22);
    aHilfe->setShortcut(Qt::Key_F1);
    aKatalog = makeAction(window, "aKatalog", 23);
    aWebseite = makeAction(window, "aWebseite", 24);
    aUeber = makeAction(window, "aUeber", 26);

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
    auto *languageMenu = new QMenu(menuAnsicht);
    languageMenu->addActions({aDeutsch, aEnglisch});
    aSprache->setMenu(languageMenu);
    menuAnsicht->addAction(aSprache);

    menuExtras = menuBar->addMenu(QString());
    menuExtras->setObjectName(QStringLiteral("menuExtras"));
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

void MainActions::applyTexts(int language)
{
    menuDatei->setTitle(GetText(5));
    menuAnsicht->setTitle(GetText(12));
    menuExtras->setTitle(GetText(14));
    menuHilfe->setTitle(GetText(21));
    for (const auto &[action, id] : m_textIds)
        action->setText(GetText(id));
    (language == 1 ? aDeutsch : aEnglisch)->setChecked(true);
}

void MainActions::assignShowTimeShortcuts()
{
    aBeenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    aBosstaste->setShortcut(Qt::Key_Escape);
}
