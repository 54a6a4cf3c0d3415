// Hides a file dialog's completion list when the dialog closes and keeps it away until it opens again.
#include "FileDialogCompletion.h"

#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>

namespace {

// Watches the dialog's showing; the name field and its completer are the dialog's own children.
class CompletionKeeper : public QObject {
public:
    CompletionKeeper(QFileDialog *dialog, QLineEdit *nameField, QCompleter *completer)
        : QObject(dialog), m_nameField(nameField), m_completer(completer)
    {
        dialog->installEventFilter(this);
        connect(dialog, &QDialog::finished, this, &CompletionKeeper::detach);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && m_nameField && m_completer && !m_nameField->completer())
            m_nameField->setCompleter(m_completer);
        return QObject::eventFilter(watched, event);
    }

private:
    void detach()
    {
        // Without a widget the completer hides its list and completes nothing more.
        if (m_nameField && m_nameField->completer() == m_completer)
            m_nameField->setCompleter(nullptr);
    }

    QPointer<QLineEdit> m_nameField;
    QPointer<QCompleter> m_completer;
};

} // namespace

void closeCompletionWithDialog(QFileDialog *dialog)
{
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QCompleter *completer = nameField ? nameField->completer() : nullptr;
    if (!completer)
        return;
    // A line edit deletes a completer it owns when the completer is taken off; this one must live on.
    if (completer->parent() == nameField)
        completer->setParent(dialog);
    new CompletionKeeper(dialog, nameField, completer);
}
