// The folder chooser's window: layout beside the title strip, the place box and tree kept in step,
// and the new-folder button.
#include "OrdnerWindow.h"

#include "CurrentItemFollower.h"
#include "FolderGlyph.h"
#include "NewFolderStep.h"
#include "ToolWindowParts.h"
#include "platform/MessageService.h"
#include "widgets/kvbutton.h"
#include "widgets/label90.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QTreeView>

namespace {

const QSize WindowSize(400, 300);
constexpr int StripGap = 15;          // from the title strip to the controls
constexpr int RightGap = 15;          // from the controls to the right edge
constexpr int PlaceBoxHeight = 25;
constexpr int NewFolderButtonRoom = 50;
constexpr int TreeHeight = 180;
constexpr int LabelHeight = 16;

QString withTrailingSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

TOrdnerWindow::TOrdnerWindow(const QString &title, bool allowNewDir, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OrdnerDialog"));
    setWindowTitle(title);
    makeToolWindow(this, WindowSize);

    Label901 = new TLabel90(this);
    Label901->setObjectName(QStringLiteral("Label901"));
    QFont stripFont(QStringLiteral("Arial"));
    stripFont.setPointSize(24);
    Label901->setFont(stripFont);
    Label901->setCaption(QLatin1Char(' ') + title);

    buildControls(allowNewDir);
    fillPlaces();
    // The tree starts in the home folder; the caller may move it elsewhere.
    moveTo(QDir::homePath());
}

void TOrdnerWindow::buildControls(bool allowNewDir)
{
    // The strip widens to its caption's height when it is first shown; giving it that width now
    // lets the controls be placed beside it instead of under it.
    const int strip = Label901->sizeHint().width();
    Label901->setFixedWidth(strip);
    Label901->setGeometry(0, 0, strip, height());
    const int left = strip + StripGap;
    const int fullWidth = width() - left - RightGap;

    const ButtonPair buttons = makeButtonPair(this, left, QStringLiteral("Okay"), ToolButtonWidth);
    Button1 = buttons.confirm;
    Button2 = buttons.cancel;
    Bevel1 = makeBottomLine(this, QStringLiteral("Bevel1"), left, Button1->y() - BevelAboveButtons, fullWidth);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(left, ToolMargin, fullWidth - (allowNewDir ? NewFolderButtonRoom : 0),
                                PlaceBoxHeight);
    connect(DriveComboBox1, &QComboBox::activated, this, &TOrdnerWindow::placeChosen);

    if (allowNewDir) {
        SpeedButton1 = new QToolButton(this);
        SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
        SpeedButton1->setIcon(newFolderIcon());
        SpeedButton1->setIconSize(QSize(16, 16));
        SpeedButton1->setToolTip(QStringLiteral("Neuen Ordner erstellen"));
        SpeedButton1->setFocusPolicy(Qt::NoFocus);
        const int x = DriveComboBox1->geometry().right() + 1 + ToolMargin;
        SpeedButton1->setGeometry(x, ToolMargin, width() - RightGap - x, PlaceBoxHeight);
        connect(SpeedButton1, &QToolButton::clicked, this, &TOrdnerWindow::SpeedButton1Click);
    }

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_model->setRootPath(QDir::rootPath());
    DirectoryListBox1 = new QTreeView(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        DirectoryListBox1->hideColumn(column);
    DirectoryListBox1->setHeaderHidden(true);
    DirectoryListBox1->setIndentation(14);
    DirectoryListBox1->setGeometry(left, DriveComboBox1->geometry().bottom() + 1 + ToolMargin, fullWidth, TreeHeight);
    connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { treeFolderChanged(current); });
    // Folders load in the background; rows that arrive above the current one would push it away.
    m_follower = new CurrentItemFollower(DirectoryListBox1);

    Label1 = new QLabel(QStringLiteral("Aktueller Ordner"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(left, DirectoryListBox1->geometry().bottom() + 1 + ToolMargin, fullWidth, LabelHeight);
}

void TOrdnerWindow::fillPlaces()
{
    m_places = folderPlaces();
    for (const FolderPlace &place : m_places)
        DriveComboBox1->addItem(place.text, place.path);
}

void TOrdnerWindow::placeChosen(int index)
{
    if (index >= 0 && index < m_places.size())
        moveTo(m_places[index].path);
}

bool TOrdnerWindow::moveTo(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    if (!info.isDir())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const QModelIndex index = m_model->index(clean);
    if (index.isValid()) {
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            DirectoryListBox1->expand(above);
        DirectoryListBox1->setCurrentIndex(index);
        m_follower->follow();
    } else {
        // A folder the tree cannot list is still the current folder.
        DirectoryListBox1->selectionModel()->clear();
    }
    setCurrentFolder(clean);
    return true;
}

void TOrdnerWindow::treeFolderChanged(const QModelIndex &current)
{
    if (current.isValid())
        setCurrentFolder(m_model->filePath(current));
}

void TOrdnerWindow::setCurrentFolder(const QString &folder)
{
    m_current = folder;
    showCurrentFolder();
    const int place = placeHolding(m_places, m_current);
    if (place >= 0)
        DriveComboBox1->setCurrentIndex(place);
}

QString TOrdnerWindow::currentFolderText() const
{
    return withTrailingSlash(m_current);
}

void TOrdnerWindow::showCurrentFolder()
{
    // A long path is shortened in the middle for the eye; the tooltip and the result keep it whole.
    const QString text = currentFolderText();
    Label1->setText(Label1->fontMetrics().elidedText(text, Qt::ElideMiddle, Label1->width()));
    Label1->setToolTip(text);
}

void TOrdnerWindow::SpeedButton1Click()
{
    const std::optional<QString> name = askNewFolderName(this);
    if (!name)
        return;
    const QString parent = currentFolderText();
    if (!createSubfolder(parent, *name)) {
        showError(QStringLiteral("Fehler"), QStringLiteral("Ordner konnte nicht angelegt werden!"));
        return;
    }
    moveTo(parent + *name);
}
