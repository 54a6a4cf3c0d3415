// The read-outs under the board: where the level label stands, and that no label of the bar is
// cut or runs into another in either language and either kind of game.
#include "WindowFixture.h"

#include "window/MainActions.h"
#include "window/PaintBox.h"
#include "window/StatusDisplays.h"
#include "services/multilang.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>

namespace {

// The box the label's text covers in the window's client area (left-aligned, vertically centred).
QRect textBox(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(label->text());
    const int top = label->y() + (label->height() - metrics.height()) / 2;
    return {label->x(), top, width, metrics.height()};
}

// The pixels the label's text inks, in the window's client area.
QRect inkBox(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect line = textBox(label);
    return metrics.tightBoundingRect(label->text()).translated(line.x(), line.y() + metrics.ascent());
}

// The leftmost column in which the client area shows light text pixels inside `area`, or -1.
int leftmostTextColumn(const QImage &client, const QRect &area)
{
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(client.pixel(x, y)) > 160)
                return x;
    return -1;
}

} // namespace

TEST_F(WindowTest, UpdateDisplaysPutsTheLevelLabelAtItsFixedLeft)
{
    show();
    const StatusDisplays &d = form().displays();
    MainActions &a = form().actions();
    const struct {
        const char *step;
        std::function<void()> run;
        const char *text;
        int left;
    } steps[] = {
        {"start-up", [] {}, "Stufe 1", 136},
        {"new game", [&] { a.aNeuesspiel->trigger(); }, "Stufe 1", 136},
        {"DeathMatch", [&] { a.aDeathmatch->trigger(); }, "Auf Leben und Tod", 120},
        {"level 3", [&] { startPlaying({}, 3); }, "Stufe 3", 136},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        EXPECT_EQ(d.levellabel->text(), s.text);
        // In a font wider than Arial the text keeps clear of the read-outs right of it.
        const int left = std::min(s.left, d.Label4->x() - 8 - d.levellabel->width());
        EXPECT_EQ(d.levellabel->x(), left);
        // On screen the text begins there too (the first glyph's side bearing is a pixel or two).
        const QImage client = form().centralWidget()->grab().toImage();
        const QRect row(100, d.levellabel->y(), 125, d.levellabel->height());
        const int firstText = leftmostTextColumn(client, row);
        EXPECT_GE(firstText, left);
        EXPECT_LE(firstText, left + 3);
    }
}

TEST_F(WindowTest, ReadoutLabelsAreWholeAndApartInBothLanguagesAndBothGames)
{
    show();
    StatusDisplays &d = form().displays();
    MainActions &a = form().actions();
    for (const bool deathMatch : {false, true}) {
        for (const int language : {1, 2}) {
            SCOPED_TRACE(testing::Message() << (deathMatch ? "DeathMatch" : "level 12") << ", language " << language);
            (language == 1 ? a.aDeutsch : a.aEnglisch)->trigger();
            if (deathMatch) {
                if (game().GameState != gsIdle)
                    messages.queueAnswer(MessageAnswer::Yes);  // to "start a new game?"
                a.aDeathmatch->trigger();
            } else {
                startPlaying({}, 12);
            }
            // The longest read-outs: a board of 320 gold stones, and all 32 columns free.
            form().showLargestBlock(QString::asprintf(GetText(TextId::LargestBlock).toUtf8().constData(), 320u,
                                                      "4.096.000"));
            form().showFreeColumns(QString::asprintf(GetText(TextId::FreeColumns).toUtf8().constData(), 32u),
                                   Qt::white);

            // Placed by UpdateDisplays (the new game), then centred by a switch of the language.
            for (const char *placement : {"UpdateDisplays", "language switch"}) {
                SCOPED_TRACE(placement);
                if (QByteArray(placement) != "UpdateDisplays")
                    form().ApplyLanguage();
                const QList<const QLabel *> labels{d.Label1, d.levellabel, d.Label3, d.Label4, d.Label6};
                QList<QRect> boxes;
                for (const QLabel *label : labels) {
                    const QRect box = textBox(label);
                    // Nothing is cut: the label holds its whole line of text, the bar all the ink.
                    EXPECT_GE(label->width(), box.width()) << label->objectName().toStdString();
                    EXPECT_GE(label->height(), box.height()) << label->objectName().toStdString();
                    EXPECT_TRUE(d.Shape1->geometry().contains(inkBox(label))) << label->objectName().toStdString();
                    for (const QWidget *display : {static_cast<const QWidget *>(d.KVSiebenSeg21),
                                                   static_cast<const QWidget *>(d.KVSiebenSeg22),
                                                   static_cast<const QWidget *>(d.KVSiebenSeg23)})
                        EXPECT_FALSE(box.intersects(display->geometry()))
                            << label->objectName().toStdString() << " over " << display->objectName().toStdString();
                    boxes.append(box);
                }
                for (int i = 0; i < boxes.size(); ++i)
                    for (int j = i + 1; j < boxes.size(); ++j)
                        EXPECT_FALSE(boxes[i].intersects(boxes[j]))
                            << labels[i]->text().toStdString() << " | " << labels[j]->text().toStdString();
            }
        }
    }
}

TEST_F(WindowTest, AResizeWidensTheBarButLeavesTheScoreDisplayInPlace)
{
    show();
    const StatusDisplays &d = form().displays();
    const QPoint scoreAt = d.KVSiebenSeg21->pos();
    const int paintWidth = form().paintBox()->width();

    // However the window came by its new size (a window manager, a larger screen).
    form().setMinimumSize(0, 0);
    form().setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form().resize(form().width() + 120, form().height());
    QApplication::processEvents();

    ASSERT_NE(form().paintBox()->width(), paintWidth);
    EXPECT_EQ(d.Shape1->width(), form().paintBox()->width());
    EXPECT_EQ(d.KVSiebenSeg21->pos(), scoreAt);
    EXPECT_LE(std::abs((d.Label6->x() + d.Label6->width() / 2) - (scoreAt.x() + d.KVSiebenSeg21->width() / 2)), 1);
}
