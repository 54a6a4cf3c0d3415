// The about box: title, version, pictures, and the links to the help and the catalogue.
#include "UnitUeber.h"

#include "services/HelpCommands.h"
#include "services/ProductInfo.h"
#include "services/multilang.h"
#include "widgets/Hyperlink.h"
#include "widgets/kvbutton.h"
#include "widgets/texturen.h"

#include <QFrame>
#include <QLabel>

namespace {

// Makes a named label with a translucent background so the texture behind shows through; the
// caller sets its place and text.
QLabel *transparentLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

TformUeber::TformUeber(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formUeber"));
    makeFixedDialog(this, QSize(527, 391));
    // The contents go on the textured panel, so every geometry below is in panel coordinates.
    m_frame = makeTexturedFrame(this);
    Label901 = m_frame.label;
    Texturpanel1 = m_frame.panel;
    QWidget *panel = Texturpanel1;
    // A right margin of 14 mirrors the left x of 14; the widths of Label3 and the separator reach
    // up to it.
    const int right = panel->width() - 14;

    Label1 = transparentLabel(panel, QStringLiteral("Label1"));
    QFont titleFont = Label1->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    Label1->setFont(titleFont);
    // The title comes from the version constant and is not translated, so it is set here rather
    // than in setCaptions.
    Label1->setText(QStringLiteral("Orelode ") + QLatin1String(ProgramVersion));
    Label1->setGeometry(14, 12, 300, 22);

    Label5 = transparentLabel(panel, QStringLiteral("Label5"));
    Label5->setGeometry(14, 36, 300, 18);

    // The picture of the game sits in a sunken frame.
    const QPixmap game(QStringLiteral(":/dialogs/about_game.png"));
    Bevel2 = new QFrame(panel);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setLineWidth(2);
    // The bevel is 4 pixels larger than the picture, 2 on each side for its line width of 2, and
    // the picture sits at (2, 2) inside it.
    Bevel2->setGeometry(14, 62, game.width() + 4, game.height() + 4);
    Image1 = new QLabel(Bevel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(game);
    Image1->setGeometry(2, 2, game.width(), game.height());

    // Beside the picture: the maker and its logo.
    const int column = Bevel2->geometry().right() + 18;
    // The column starts 18 pixels right of the bevel's right edge, and Label3 stretches from there
    // to the right margin.
    Label3 = transparentLabel(panel, QStringLiteral("Label3"));
    Label3->setGeometry(column, 62, right - column, 18);
    Image2 = new QLabel(panel);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAttribute(Qt::WA_TranslucentBackground);
    const QPixmap logo(QStringLiteral(":/dialogs/logo.png"));
    Image2->setPixmap(logo);
    Image2->setGeometry(column, 84, logo.width(), logo.height());

    // Under the picture, on one line: where the latest version is, and the link to it.
    Label2 = transparentLabel(panel, QStringLiteral("Label2"));
    // The width of 200 is provisional; setCaptions fits Label2 to its translated text and places
    // the link after it.
    Label2->setGeometry(14, 298, 200, 18);
    HyperLink1 = new THyperLink(QLatin1String(MakerWebSite), panel);
    HyperLink1->setObjectName(QStringLiteral("HyperLink1"));
    // The shown text and the target are both the maker's web site.
    HyperLink1->setUrl(QLatin1String(MakerWebSite));
    QFont linkFont = HyperLink1->font();
    linkFont.setFamily(QStringLiteral("Tahoma"));
    HyperLink1->setFont(linkFont);
    HyperLink1->setAttribute(Qt::WA_TranslucentBackground);
    // Sizing the link now gives it the height that setCaptions uses to centre it on Label2.
    HyperLink1->adjustSize();

    Bevel1 = new QFrame(panel);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(14, 324, right - 14, 4);

    const int buttonTop = 342;
    KVButton2 = makeButton(panel, QStringLiteral("KVButton2"), ButtonYellow, 14, buttonTop, 100);
    KVButton3 = makeButton(panel, QStringLiteral("KVButton3"), ButtonYellow, 124, buttonTop, 230);
    // The Close button's width of 110 ends exactly at the right margin.
    KVButton1 = makeButton(panel, QStringLiteral("KVButton1"), ButtonLime, right - 110, buttonTop, 110);
    KVButton1->setDefault(true);
    KVButton1->setCancel(true);
    connect(KVButton1, &TKVButton::clicked, this, &QDialog::accept);
    // The help and catalogue buttons leave the box open.
    connect(KVButton2, &TKVButton::clicked, this, [] { OpenHelp(); });
    connect(KVButton3, &TKVButton::clicked, this, [] { OpenCatalogue(); });
}

void TformUeber::setCaptions()
{
    // The caption is the Help menu's item; its accelerator mark has no place in a title.
    setFrameCaption(m_frame, this, StripAccelerator(GetText(TextId::About)));
    Label5->setText(GetText(TextId::VersionDate));
    Label2->setText(GetText(TextId::LatestVersionAt));
    // Label2 is fitted before the link is moved, because the link's place depends on the
    // translated text. With Label2 at x 14, 150 wide and 18 high, and a link 14 high, right() is
    // 163, so the link goes to x 169, 2 pixels below Label2's top.
    Label2->adjustSize();
    HyperLink1->move(Label2->geometry().right() + 6, Label2->y() + (Label2->height() - HyperLink1->height()) / 2);
    Label3->setText(GetText(TextId::AGameBy));
    KVButton1->setCaption(GetText(TextId::Close));
    KVButton2->setCaption(GetText(TextId::Help));
    KVButton3->setCaption(GetText(TextId::CatalogueLink));
}

void TformUeber::ShowModal()
{
    setCaptions();
    centreOnScreen(this);
    // Runs on every show, so captions follow the current language; focus starts on Close.
    KVButton1->setFocus();
    exec();
}
