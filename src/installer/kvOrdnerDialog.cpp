// TKVOrdnerDialog: builds the folder chooser's window for each Execute and takes its result.
#include "kvOrdnerDialog.h"

#include "OrdnerWindow.h"
#include "dialogs/DialogFrame.h"

#include <QTreeView>
#include <QWidget>

TKVOrdnerDialog::TKVOrdnerDialog(QObject *parent) : QObject(parent)
{
}

bool TKVOrdnerDialog::Execute()
{
    QWidget *owner = qobject_cast<QWidget *>(parent());
    TOrdnerWindow window(Title, AllowNewDir, owner ? owner->window() : nullptr);
    // A folder that cannot be shown leaves the tree where it starts.
    window.moveTo(InitialDir);
    centreOnScreen(&window);
    window.DirectoryListBox1->setFocus();
    if (window.exec() != QDialog::Accepted)
        return false;
    Directory = window.currentFolderText();
    return true;
}
