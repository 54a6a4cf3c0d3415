// TKVOrdnerDialog: the installer's folder chooser. A small modal window, built anew on every
// Execute, with a place box, a folder tree, the current folder and an optional button that makes
// a new folder.
#pragma once

#include <QObject>
#include <QString>

class TKVOrdnerDialog : public QObject {
    Q_OBJECT

public:
    explicit TKVOrdnerDialog(QObject *parent = nullptr);

    QString InitialDir;        // the folder shown when the dialog opens
    QString Directory;         // the folder chosen when the dialog last ended with Okay; ends in "/"
    QString Title;             // window caption and the text of the vertical side label
    bool AllowNewDir = true;   // whether the new-folder button is offered

    // Shows the dialog modally. True when the user ended it with Okay (Directory then holds the
    // chosen folder); false when cancelled (Directory keeps its previous value).
    bool Execute();
};
