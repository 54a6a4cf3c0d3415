// The highscore list dialog: the ten places, deleting the table and the link to the online list.
#include "UnitHigh.h"

#include "Highscore.h"
#include "HighscoreUpload.h"
#include "platform/MessageService.h"
#include "services/multilang.h"
#include "widgets/Hyperlink.h"
#include "widgets/kvbutton.h"
#include "widgets/texturen.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// ColumnCount closes the enum, so it is the number of columns and sizes ColumnWidths, the caption
// ids in setCaptions and the cells of each row in fillList.
enum Column { PlaceColumn, NameColumn, ScoreColumn, LevelColumn, DateColumn, ColumnCount };
// The widths before the first filling; then the name keeps its width (a longer name is cut and
// shown whole as a tooltip), the place, points and level fit their texts and the date takes
// the rest.
constexpr int ColumnWidths[ColumnCount] = {60, 126, 68, 72, 79};

// The colours fillList gives every cell of a row whose score equals the table's LastEnteredScore.
const QColor HighlightBackground(0x00, 0x80, 0x00);
const QColor HighlightText(Qt::white);

} // namespace

// Builds the frame, list, link and buttons only; captions and rows stay empty until refresh runs,
// which ShowModal does before each showing.
TformHigh::TformHigh(Highscore &table, QWidget *parent) : QDialog(parent), m_table(table)
{
    setObjectName(QStringLiteral("formHigh"));
    setWindowTitle(QStringLiteral("Die Besten..."));
    makeFixedDialog(this, QSize(450, 314));
    m_frame = makeTexturedFrame(this);
    Label901 = m_frame.label;
    Texturpanel1 = m_frame.panel;
    Image1 = Texturpanel1->texturbild();
    QWidget *panel = Texturpanel1;
    // Centres the 409-pixel-wide list, link and button row in the panel; for example, a 429-pixel
    // panel gives (429 - 409) / 2 = 10.
    const int left = (panel->width() - 409) / 2;

    // One row per place, fixed in number; fillList writes every row, and the table owns the items
    // it is given.
    ListView1 = new QTableWidget(HighscorePlaces, ColumnCount, panel);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(left, 10, 409, 233);
    ListView1->setShowGrid(true);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::NoSelection);
    ListView1->setFocusPolicy(Qt::NoFocus);
    ListView1->setMouseTracking(true);
    ListView1->setAttribute(Qt::WA_Hover);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Ten rows fill the list below its header exactly.
    const int inside = 233 - 2 * ListView1->frameWidth() - ListView1->horizontalHeader()->sizeHint().height();
    // The style's minimum row height could be larger than the computed row height, so the minimum
    // is lowered to 1 to let the computed height take effect.
    ListView1->verticalHeader()->setMinimumSectionSize(1);
    // Integer division: for example, 200 pixels inside and ten places give rows of 20 pixels, and
    // any remainder is left as a blank strip below the last row.
    ListView1->verticalHeader()->setDefaultSectionSize(inside / HighscorePlaces);
    ListView1->horizontalHeader()->setSectionsClickable(false);
    ListView1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (int column = 0; column < ColumnCount; ++column)
        ListView1->setColumnWidth(column, ColumnWidths[column]);
    // Set after the fixed widths so that the date column takes whatever width the other four
    // leave.
    ListView1->horizontalHeader()->setStretchLastSection(true);

    hlInternet = new THyperLink(panel);
    hlInternet->setObjectName(QStringLiteral("hlInternet"));
    QFont linkFont = hlInternet->font();
    linkFont.setFamily(QStringLiteral("Tahoma"));
    hlInternet->setFont(linkFont);
    hlInternet->setAttribute(Qt::WA_TranslucentBackground);
    // The address comes from highscoreListUrl, so ORELODE_HIGHSCORE_URL moves this link along with
    // the upload.
    hlInternet->setUrl(highscoreListUrl().toString());
    hlInternet->setGeometry(left, 249, 409, 20);

    KVButton2 = makeButton(panel, QStringLiteral("KVButton2"), ButtonRed, left, 276, 190);
    KVButton2->setFontColor(Qt::white);
    // The close button's right edge is placed at left + 409, which lines it up with the list's
    // right edge.
    KVButton1 = makeButton(panel, QStringLiteral("KVButton1"), ButtonLime, left + 409 - 120, 276, 120);
    KVButton1->setDefault(true);
    // Being both the default and the cancel button, it closes the dialog through accept on Enter
    // as well as on Escape.
    KVButton1->setCancel(true);
    connect(KVButton1, &TKVButton::clicked, this, &QDialog::accept);
    connect(KVButton2, &TKVButton::clicked, this, &TformHigh::KVButton2Click);
}

// Reads every text anew on each call, so a language changed between showings appears the next time
// the dialog opens.
void TformHigh::setCaptions()
{
    setFrameCaption(m_frame, this, GetText(TextId::HighscoreCaption));
    KVButton1->setCaption(GetText(TextId::Close));
    KVButton2->setCaption(GetText(TextId::DeleteHighscore));
    hlInternet->setText(GetText(TextId::OpenOnlineHighscore));
    // Resized after the text is set because the link's text length differs between languages.
    hlInternet->adjustSize();
    const int captionIds[ColumnCount] = {TextId::Place, TextId::Name, TextId::Points, TextId::GameLevel, TextId::Date};
    QStringList captions;
    for (int id : captionIds)
        captions << GetText(id);
    ListView1->setHorizontalHeaderLabels(captions);
}

void TformHigh::fillList()
{
    // clearContents deletes the old items; the rows and columns remain, ready for the new items
    // below.
    ListView1->clearContents();
    for (int place = 1; place <= HighscorePlaces; ++place) {
        const THighscoreEntry entry = m_table.place(place);
        const QString cells[ColumnCount] = {QString::number(place), entry.nameText(), QString::number(entry.Score),
                                            QString::number(entry.Level), entry.dateText()};
        // Only the score is compared, so every place with that score is highlighted; two entries
        // of 5000 points are both shown in green when 5000 was entered last.
        const bool highlighted = entry.Score == m_table.LastEnteredScore;
        for (int column = 0; column < ColumnCount; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column == NameColumn)
                item->setToolTip(cells[column]);   // a long name is cut short in its column
            if (column == ScoreColumn || column == LevelColumn || column == PlaceColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (highlighted) {
                item->setBackground(HighlightBackground);
                item->setForeground(HighlightText);
            }
            // Places count from 1 and rows from 0.
            ListView1->setItem(place - 1, column, item);
        }
    }
    // In either language and with nine-digit scores nothing but a long name is cut.
    for (const int column : {PlaceColumn, ScoreColumn, LevelColumn})
        ListView1->resizeColumnToContents(column);
}

void TformHigh::refresh()
{
    setCaptions();
    fillList();
}

// Nothing is deleted unless the user answers Yes, and No is the preselected answer; after
// deleting, refresh redraws the emptied table at once.
void TformHigh::KVButton2Click()
{
    if (!askYesNo(GetText(TextId::QuestionCaption), GetText(TextId::ConfirmDeleteHighscore), MessageAnswer::No))
        return;
    m_table.DeleteHighscore();
    refresh();
}

// Refreshes before exec so that the captions and rows are current; focus goes to the close button
// so that a key press does not land on delete.
void TformHigh::ShowModal()
{
    refresh();
    centreOnScreen(this);
    KVButton1->setFocus();
    exec();
}
