// The folder chooser's window: the vertical title strip, the place box, the new-folder button,
// the folder tree and the current folder, with Okay and Abbruch.
#pragma once

#include "FolderPlaces.h"

#include <QDialog>
#include <QString>

class CurrentItemFollower;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QModelIndex;
class QToolButton;
class QTreeView;
class TKVButton;
class TLabel90;

class TOrdnerWindow : public QDialog {
    Q_OBJECT
public:
    TOrdnerWindow(const QString &title, bool allowNewDir, QWidget *parent = nullptr);

    // Makes `folder` the current folder and shows it in the tree. False (and nothing changes)
    // when it is empty or no folder.
    bool moveTo(const QString &folder);

    // The current folder as the label reads it: with a trailing "/" (the root is "/").
    QString currentFolderText() const;

    TLabel90 *Label901 = nullptr;
    QComboBox *DriveComboBox1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;   // only when new folders are allowed
    QTreeView *DirectoryListBox1 = nullptr;
    QLabel *Label1 = nullptr;              // the current folder
    TKVButton *Button1 = nullptr;          // Okay
    TKVButton *Button2 = nullptr;          // Abbruch
    QFrame *Bevel1 = nullptr;

private:
    void buildControls(bool allowNewDir);
    void fillPlaces();
    void placeChosen(int index);
    void treeFolderChanged(const QModelIndex &current);
    void setCurrentFolder(const QString &folder);
    void showCurrentFolder();
    void SpeedButton1Click();

    QFileSystemModel *m_model = nullptr;
    CurrentItemFollower *m_follower = nullptr;
    QList<FolderPlace> m_places;
    QString m_current;   // clean absolute path, no trailing "/" except the root
};
