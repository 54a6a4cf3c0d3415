// The new-folder window of the folder chooser and the creation of one folder level.
#include "NewFolderStep.h"

#include "ToolWindowParts.h"
#include "widgets/kvbutton.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

namespace {

const QSize WindowSize(320, 110);
constexpr int FieldWidth = 200;
constexpr int FieldHeight = 21;
constexpr int LabelGap = 2;
constexpr int WiderButton = 30;   // "Ordner erstellen" is this much wider than a plain button

bool isOneFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

} // namespace

std::optional<QString> askNewFolderName(QWidget *parent)
{
    QDialog window(parent);
    window.setObjectName(QStringLiteral("NeuerOrdnerDialog"));
    window.setWindowTitle(QStringLiteral("Einen neuen Ordner erstellen..."));
    makeToolWindow(&window, WindowSize);

    auto *edit = new QLineEdit(QStringLiteral("Neuer Ordner"), &window);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->setGeometry(ToolMargin, ToolMargin, FieldWidth, FieldHeight);
    auto *label = new QLabel(QStringLiteral("Name des neuen Ordners"), &window);
    label->setObjectName(QStringLiteral("Label1"));
    label->adjustSize();
    label->move(ToolMargin, edit->geometry().bottom() + 1 + LabelGap);
    label->setBuddy(edit);

    const ButtonPair buttons =
        makeButtonPair(&window, ToolMargin, QStringLiteral("Ordner erstellen"), ToolButtonWidth + WiderButton);
    makeBottomLine(&window, QStringLiteral("Bevel1"), ToolMargin, buttons.confirm->y() - BevelAboveButtons,
                   window.width() - 2 * ToolMargin);

    edit->selectAll();
    edit->setFocus();
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->text();
}

bool createSubfolder(const QString &parentFolder, const QString &name)
{
    if (!isOneFolderName(name))
        return false;
    // mkdir refuses a name that exists already, as a folder or as a file.
    return QDir(parentFolder).mkdir(name);
}
