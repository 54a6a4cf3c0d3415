// The main window's menu: every action with its text id, shortcut and check mark, the four menus
// of the menu bar, and the re-labelling from the text table.
#pragma once

#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

class MainActions : public QObject {
    Q_OBJECT
public:
    // Creates the actions (owned by `window`) and fills the menu bar.
    MainActions(QWidget *window, QMenuBar *menuBar);

    // Menu "Datei"
    QAction *aNeuesspiel;
    QAction *aDeathmatch;
    QAction *aPause;
    QAction *aSpielladen;
    QAction *aSpielspeichern;
    QAction *aSpielabbruch;
    QAction *aBosstaste;
    QAction *aBeenden;
    // Menu "Ansicht"
    QAction *aHighscore;
    QAction *aSprache;
    QAction *aDeutsch;
    QAction *aEnglisch;
    QAction *aZoom;                 // submenu of the zoom levels
    QList<QAction *> zoomActions;   // one per ZoomLevels entry, in that order; data() holds the percent
    // Menu "Extras"
    QAction *aHintergrund;
    QAction *aAbdecken;
    QAction *aFarbe1;
    QAction *aFarbe2;
    QAction *aFarbentausch;
    QAction *aSounds;
    QAction *aProxySettings;
    // Menu "?"
    QAction *aHilfe;
    QAction *aKatalog;
    QAction *aWebseite;
    QAction *aUeber;

    QMenu *menuDatei;
    QMenu *menuAnsicht;
    QMenu *menuExtras;
    QMenu *menuHilfe;

    // Menu titles and action captions from the text table in the current language; the check
    // mark of the language in use. The two language items keep their own names.
    void applyTexts(int language);

    // Esc and Alt+F4 are assigned once the window is shown.
    void assignShowTimeShortcuts();

private:
    QAction *makeAction(QWidget *window, const char *name, int textId, bool checkable = false);
    QList<QPair<QAction *, int>> m_textIds;
    QActionGroup *m_languages;
    QActionGroup *m_zoomLevels;
};
