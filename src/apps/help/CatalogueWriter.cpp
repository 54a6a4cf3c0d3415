// Writes the product catalogue as an A4 PDF file.
#include "CatalogueWriter.h"

#include "BoardSketch.h"
#include "CatalogueProducts.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

const QColor Charcoal(43, 43, 43);
const QColor GameGrey(82, 82, 82);
const QColor Gold(212, 160, 23);
const QColor PaleGold(240, 205, 110);
const QColor Ink(34, 34, 34);
const QColor Muted(110, 110, 110);

constexpr double PageWidth = 210.0;   // A4, millimetres
constexpr double PageHeight = 297.0;
constexpr double Margin = 18.0;

// Lays out the catalogue in millimetres on whatever resolution the PDF writer uses.
class CataloguePages {
public:
    CataloguePages(QPainter &painter, double unitsPerMm) : p(painter), unit(unitsPerMm) {}

    void titlePage();
    void featuredPage(const CatalogueProduct &product, int pageNumber);
    void othersPage(const QList<CatalogueProduct> &products, int pageNumber);

private:
    QRectF mm(double x, double y, double w, double h) const { return {x * unit, y * unit, w * unit, h * unit}; }
    double toMm(double units) const { return units / unit; }

    static QFont font(double points, bool bold = false, bool italic = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        // Unhinted metrics keep the letter spacing of the PDF even at every zoom level.
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    // Draws wrapped text into a box of the given width and returns the height it took, in mm.
    double text(double x, double y, double width, const QString &s, const QFont &f, const QColor &colour,
                int align = Qt::AlignLeft)
    {
        p.setFont(f);
        p.setPen(colour);
        const int flags = align | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF box = mm(x, y, width, PageHeight);
        const QRectF used = QFontMetricsF(f, p.device()).boundingRect(box, flags, s);
        p.drawText(box, flags, s);
        return toMm(used.height());
    }

    double bullets(double x, double y, double width, const QStringList &items, double points);
    void header(const QString &title, const QString &subtitle);
    void footer(int pageNumber);
    void emblem(const QString &kind, const QRectF &box);

    QPainter &p;
    double unit;
};

void CataloguePages::titlePage()
{
    p.fillRect(mm(0, 0, PageWidth, PageHeight), Charcoal);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 0.8 * unit));
    p.drawRect(mm(10, 10, PageWidth - 20, PageHeight - 20));
    p.setPen(QPen(Gold, 0.3 * unit));
    p.drawRect(mm(12, 12, PageWidth - 24, PageHeight - 24));

    QFont maker = font(15, true);
    maker.setLetterSpacing(QFont::PercentageSpacing, 130);
    text(Margin, 32, PageWidth - 2 * Margin, QStringLiteral("KERV-SOFTWARE"), maker, Gold, Qt::AlignHCenter);
    text(Margin, 46, PageWidth - 2 * Margin, QStringLiteral("Produktkatalog"), font(40, true), Qt::white,
         Qt::AlignHCenter);
    text(Margin, 68, PageWidth - 2 * Margin, QStringLiteral("Spiele und kleine Helfer für Ihren Rechner"),
         font(14), QColor(200, 200, 200), Qt::AlignHCenter);

    const QRectF picture = mm(Margin + 2, 92, PageWidth - 2 * Margin - 4, (PageWidth - 2 * Margin - 4) * 10.0 / 32.0);
    paintBoardSketch(p, picture);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gold, 0.6 * unit));
    p.drawRect(picture.adjusted(-1.5 * unit, -1.5 * unit, 1.5 * unit, 1.5 * unit));

    double y = 92 + toMm(picture.height()) + 14;
    y += text(Margin, y, PageWidth - 2 * Margin, QStringLiteral("Neu: Orelode 1.52"), font(20, true), PaleGold,
              Qt::AlignHCenter);
    text(Margin, y + 2, PageWidth - 2 * Margin,
         QStringLiteral("Das Goldgräber-Denkspiel mit Stufen, Bonus-Symbolen und Internet-Bestenliste"), font(12),
         QColor(220, 220, 220), Qt::AlignHCenter);

    // Contents
    const double left = 45, width = PageWidth - 90;
    double cy = 200;
    text(left, cy, width, QStringLiteral("Inhalt"), font(13, true), Gold);
    cy += 9;
    const QList<QPair<QString, QString>> contents = {
        {QStringLiteral("Orelode 1.52"), QStringLiteral("Seite 2")},
        {QStringLiteral("Funkelfeld · Zettelwirt · Taktwerk"), QStringLiteral("Seite 3")},
        {QStringLiteral("So erreichen Sie uns"), QStringLiteral("Seite 3")},
    };
    for (const auto &[entry, page] : contents) {
        text(left, cy, width, entry, font(12), Qt::white);
        text(left, cy, width, page, font(12), QColor(200, 200, 200), Qt::AlignRight);
        p.setPen(QPen(QColor(90, 90, 90), 0.2 * unit));
        p.drawLine(mm(left, cy + 7, width, 0).topLeft(), mm(left, cy + 7, width, 0).topRight());
        cy += 9;
    }

    text(Margin, 262, PageWidth - 2 * Margin, makerWebsite(), font(16, true), Gold, Qt::AlignHCenter);
    text(Margin, 271, PageWidth - 2 * Margin, QStringLiteral("Ausgabe Oktober 2016"), font(10),
         QColor(170, 170, 170), Qt::AlignHCenter);
}

void CataloguePages::header(const QString &title, const QString &subtitle)
{
    p.fillRect(mm(0, 0, PageWidth, 36), Charcoal);
    p.fillRect(mm(0, 36, PageWidth, 1.2), Gold);
    text(Margin, 9, PageWidth - 2 * Margin, title, font(26, true), Qt::white);
    text(Margin, 24, PageWidth - 2 * Margin, subtitle, font(12), PaleGold);
    QFont maker = font(8, true);
    maker.setLetterSpacing(QFont::PercentageSpacing, 130);
    text(Margin, 12, PageWidth - 2 * Margin, QStringLiteral("KERV-SOFTWARE"), maker, Gold, Qt::AlignRight);
}

void CataloguePages::footer(int pageNumber)
{
    p.fillRect(mm(Margin, 281, PageWidth - 2 * Margin, 0.4), Gold);
    text(Margin, 283, PageWidth - 2 * Margin, QStringLiteral("Kerv-Software · Produktkatalog"), font(8), Muted);
    text(Margin, 283, PageWidth - 2 * Margin,
         makerWebsite() + QStringLiteral(" · Seite ") + QString::number(pageNumber), font(8), Muted, Qt::AlignRight);
}

double CataloguePages::bullets(double x, double y, double width, const QStringList &items, double points)
{
    const double start = y;
    const double indent = 5.5;
    for (const QString &item : items) {
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawRect(mm(x + 0.5, y + 1.6, 2.0, 2.0));
        y += text(x + indent, y, width - indent, item, font(points), Ink) + 1.8;
    }
    return y - start;
}

void CataloguePages::featuredPage(const CatalogueProduct &product, int pageNumber)
{
    header(product.name, product.kind);

    const double width = PageWidth - 2 * Margin;
    const double pictureHeight = width * 3.0 / 8.0;
    const QRectF picture = mm(Margin, 46, width, pictureHeight);
    paintWindowSketch(p, picture, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Charcoal, 0.5 * unit));
    p.drawRect(picture);

    double y = 46 + pictureHeight + 2;
    y += text(Margin, y, width, QStringLiteral("Orelode mitten in Stufe 2: 27 von 38 Spalten sind geliefert."),
              font(8.5, false, true), Muted);
    y += 5;
    y += text(Margin, y, width, product.description, font(11), Ink) + 7;

    y += text(Margin, y, width, QStringLiteral("Auf einen Blick"), font(14, true), Charcoal) + 3;
    y += bullets(Margin, y, width, product.features, 10.5) + 6;

    // Scoring at a glance: the value of a gold block grows with the square of its size.
    const double boxHeight = 33;
    const QRectF box = mm(Margin, y, width, boxHeight);
    p.setPen(QPen(Gold, 0.5 * unit));
    p.setBrush(QColor(250, 244, 225));
    p.drawRoundedRect(box, 2 * unit, 2 * unit);
    text(Margin + 5, y + 4, width - 10, QStringLiteral("Was ein Goldblock wert ist"), font(11, true), Charcoal);
    const QList<QPair<QString, QString>> values = {
        {QStringLiteral("2 Steine"), QStringLiteral("40")},       {QStringLiteral("10 Steine"), QStringLiteral("1.000")},
        {QStringLiteral("11 Steine"), QStringLiteral("2.420")},   {QStringLiteral("20 Steine"), QStringLiteral("8.000")},
        {QStringLiteral("31 Steine"), QStringLiteral("38.440")},
    };
    const double column = (width - 10) / values.size();
    for (int i = 0; i < values.size(); ++i) {
        const double x = Margin + 5 + i * column;
        text(x, y + 12, column, values[i].first, font(9), Muted, Qt::AlignHCenter);
        text(x, y + 17, column, values[i].second, font(13, true), QColor(160, 115, 10), Qt::AlignHCenter);
        text(x, y + 24.5, column, QStringLiteral("Punkte"), font(8.5), Muted, Qt::AlignHCenter);
    }
    y += boxHeight + 8;

    // How to play, in three steps side by side.
    const QList<QPair<QString, QString>> steps = {
        {QStringLiteral("Anklicken"),
         QStringLiteral("Zwei oder mehr gleiche Steine, die sich berühren, verschwinden mit einem Klick.")},
        {QStringLiteral("Gold sammeln"),
         QStringLiteral("Große Goldblöcke sind viel mehr wert: Die Punkte wachsen mit dem Quadrat der Größe.")},
        {QStringLiteral("Platz behalten"),
         QStringLiteral("Alle sieben Sekunden kommt eine Spalte dazu. Ist keine mehr frei, ist das Spiel aus.")},
    };
    const double gap = 5;
    const double stepWidth = (width - 2 * gap) / steps.size();
    for (int i = 0; i < steps.size(); ++i) {
        const double x = Margin + i * (stepWidth + gap);
        p.setPen(Qt::NoPen);
        p.setBrush(Charcoal);
        p.drawEllipse(mm(x, y, 8, 8));
        text(x, y + 1.4, 8, QString::number(i + 1), font(11, true), PaleGold, Qt::AlignHCenter);
        text(x + 11, y + 1.2, stepWidth - 11, steps[i].first, font(11, true), Charcoal);
        text(x, y + 11, stepWidth, steps[i].second, font(9.5), Ink);
    }
    footer(pageNumber);
}

void CataloguePages::emblem(const QString &kind, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(GameGrey);
    p.drawRoundedRect(box, box.width() * 0.12, box.width() * 0.12);
    const QRectF inner = box.adjusted(box.width() * 0.15, box.height() * 0.15, -box.width() * 0.15, -box.height() * 0.15);
    if (kind == QLatin1String("lights")) {
        const double cell = inner.width() / 3;
        const bool lit[9] = {true, false, true, false, true, true, true, true, false};
        for (int i = 0; i < 9; ++i) {
            const QRectF lamp(inner.left() + (i % 3) * cell, inner.top() + (i / 3) * cell, cell, cell);
            p.setBrush(lit[i] ? PaleGold : QColor(40, 40, 40));
            p.drawEllipse(lamp.adjusted(cell * 0.12, cell * 0.12, -cell * 0.12, -cell * 0.12));
        }
    } else if (kind == QLatin1String("notes")) {
        const QColor colours[3] = {QColor(120, 200, 120), QColor(110, 170, 230), QColor(250, 225, 90)};
        for (int i = 0; i < 3; ++i) {
            const double shift = inner.width() * 0.12 * i;
            const QRectF sheet(inner.left() + shift, inner.top() + shift, inner.width() * 0.75, inner.height() * 0.75);
            p.setBrush(colours[i]);
            p.drawRect(sheet);
        }
        p.setPen(QPen(QColor(120, 100, 40), box.width() * 0.025));
        const double x0 = inner.left() + inner.width() * 0.32, x1 = inner.right() - inner.width() * 0.08;
        for (int line = 0; line < 3; ++line) {
            const double ly = inner.top() + inner.height() * (0.45 + line * 0.13);
            p.drawLine(QPointF(x0, ly), QPointF(x1, ly));
        }
    } else if (kind == QLatin1String("clock")) {
        p.setBrush(QColor(245, 245, 245));
        p.setPen(QPen(Gold, box.width() * 0.05));
        p.drawEllipse(inner);
        p.setPen(QPen(Charcoal, box.width() * 0.05, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre = inner.center();
        p.drawLine(centre, centre + QPointF(0, -inner.height() * 0.36));
        p.drawLine(centre, centre + QPointF(inner.width() * 0.24, inner.height() * 0.1));
    }
    p.restore();
}

void CataloguePages::othersPage(const QList<CatalogueProduct> &products, int pageNumber)
{
    header(QStringLiteral("Weitere Produkte"), QStringLiteral("Kleine Spiele und Werkzeuge von Kerv-Software"));

    const double emblemSize = 28;
    const double textLeft = Margin + emblemSize + 8;
    const double textWidth = PageWidth - Margin - textLeft;
    double y = 48;
    for (const CatalogueProduct &product : products) {
        emblem(product.emblem, mm(Margin, y, emblemSize, emblemSize));
        double ty = y;
        ty += text(textLeft, ty, textWidth, product.name, font(17, true), Charcoal);
        ty += text(textLeft, ty + 0.5, textWidth, product.kind, font(10.5, false, true), QColor(160, 115, 10)) + 3;
        ty += text(textLeft, ty, textWidth, product.description, font(10.5), Ink) + 3;
        ty += bullets(textLeft, ty, textWidth, product.features, 10);
        y = qMax(ty, y + emblemSize) + 9;
    }

    // Contact
    const double boxHeight = 42;
    const double top = 281 - 10 - boxHeight;
    const QRectF box = mm(Margin, top, PageWidth - 2 * Margin, boxHeight);
    p.setPen(QPen(Gold, 0.8 * unit));
    p.setBrush(Charcoal);
    p.drawRoundedRect(box, 3 * unit, 3 * unit);
    const double inner = PageWidth - 2 * Margin - 16;
    text(Margin + 8, top + 6, inner, QStringLiteral("So erreichen Sie uns"), font(14, true), Gold);
    text(Margin + 8, top + 15, inner, QStringLiteral("Kerv-Software im Internet: ") + makerWebsite(), font(12, true),
         Qt::white);
    text(Margin + 8, top + 24, inner,
         QStringLiteral("Dort finden Sie die neuesten Versionen aller Programme, die Internet-Bestenliste von "
                        "Orelode und Antworten auf häufige Fragen."),
         font(10), QColor(215, 215, 215));
    footer(pageNumber);
}

}  // namespace

bool writeCatalogue(const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(600);
        writer.setTitle(QStringLiteral("Kerv-Software – Produktkatalog"));
        writer.setCreator(QStringLiteral("Kerv-Software"));

        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = QStringLiteral("Cannot start a PDF page in %1").arg(path);
            return false;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        CataloguePages pages(painter, writer.resolution() / 25.4);
        pages.titlePage();
        writer.newPage();
        pages.featuredPage(featuredProduct(), 2);
        writer.newPage();
        pages.othersPage(otherProducts(), 3);
        painter.end();
    }
    if (!file.commit()) {
        *error = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
