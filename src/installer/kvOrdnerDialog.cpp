// TKVOrdnerDialog: placeholder until the window exists; it cancels at once.
#include "kvOrdnerDialog.h"

TKVOrdnerDialog::TKVOrdnerDialog(QObject *parent) : QObject(parent)
{
}

bool TKVOrdnerDialog::Execute()
{
    return false;
}
