// The language chooser of the first start: a flag each for German and English.
#include "UnitSprachDialog.h"

#include "ClickableImage.h"
#include "DialogFrame.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

TformsprachDialog::TformsprachDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formsprachDialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(154, 93);
    setModal(true);
    setWindowTitle(QStringLiteral("Orelode"));

    // Both lines stay in both languages: the language is not known yet.
    Label1 = new QLabel(QStringLiteral("Wählen Sie Ihre Sprache"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->setGeometry(4, 8, 146, 16);
    Label2 = new QLabel(QStringLiteral("Choose your language"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter);
    Label2->setGeometry(4, 25, 146, 16);

    Image1 = new TClickableImage(QImage(QStringLiteral(":/dialogs/flag_de.png")), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setToolTip(QStringLiteral("Deutsch"));
    Image1->move(11, 47);
    Image2 = new TClickableImage(QImage(QStringLiteral(":/dialogs/flag_us.png")), this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setToolTip(QStringLiteral("English"));
    Image2->move(83, 47);
    connect(Image1, &TClickableImage::clicked, this, [this] { choose(1); });
    connect(Image2, &TClickableImage::clicked, this, [this] { choose(2); });
}

void TformsprachDialog::choose(int language)
{
    m_choice = language;
    accept();
}

int TformsprachDialog::ShowModal()
{
    m_choice = 1;
    centreOnScreen(this);
    exec();
    return m_choice;
}

void TformsprachDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // A window without a frame of the window manager draws its own edge.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
