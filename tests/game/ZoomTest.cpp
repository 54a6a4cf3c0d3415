// The zoom: the level stored and read back at the next start, the scale factor it gives, the
// first start's choice, the View menu's levels with the restart, and a window started at 200 %:
// twice the pixels, drawn sharp instead of enlarged.
#include "WindowFixture.h"

#include "game/BoardGeometry.h"
#include "window/MainActions.h"
#include "window/WindowZoom.h"
#include "services/multilang.h"
#include "services/settings.h"
#include "widgets/WidgetAssets.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>

namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const char *value) : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

QAction *zoomAction(MainActions &actions, int percent)
{
    for (QAction *level : actions.zoomActions)
        if (level->data().toInt() == percent)
            return level;
    return nullptr;
}

int checkedZoom(MainActions &actions)
{
    for (QAction *level : actions.zoomActions)
        if (level->isChecked())
            return level->data().toInt();
    return 0;
}

} // namespace

TEST(Zoom, LargestFittingLevelAndScaleFactor)
{
    const QSize window(1026, 492);
    EXPECT_EQ(largestFittingZoom({1280, 1024}, window), 100);
    EXPECT_EQ(largestFittingZoom({1920, 1050}, window), 150);
    EXPECT_EQ(largestFittingZoom({2560, 1400}, window), 200);
    EXPECT_EQ(largestFittingZoom({2052, 984}, window), 200);   // exactly twice
    EXPECT_EQ(largestFittingZoom({2051, 1400}, window), 150);  // one pixel short
    EXPECT_EQ(largestFittingZoom({800, 600}, window), 100);    // smaller than 100 %: still 100

    EXPECT_DOUBLE_EQ(zoomedScaleFactor(100, QString()), 1.0);
    EXPECT_DOUBLE_EQ(zoomedScaleFactor(150, QString()), 1.5);
    EXPECT_DOUBLE_EQ(zoomedScaleFactor(200, "2"), 4.0);        // the user's own factor stays
    EXPECT_DOUBLE_EQ(zoomedScaleFactor(150, "abc"), 1.5);
    EXPECT_DOUBLE_EQ(zoomedScaleFactor(200, "-1"), 2.0);
}

TEST(Zoom, StoredLevelIsReadBackAndOnlyKnownLevelsCount)
{
    for (const auto &[text, expected] : std::initializer_list<std::pair<const char *, std::optional<int>>>{
             {"200", 200}, {" 150 ", 150}, {"100", 100}, {"175", std::nullopt}, {"gross", std::nullopt}, {"", std::nullopt}}) {
        ASSERT_TRUE(WriteSetting("zoom", text));
        EXPECT_EQ(storedZoom(), expected) << text;
    }
    ASSERT_TRUE(storeZoom(150));
    EXPECT_EQ(ReadSetting("zoom"), "150");
    ASSERT_TRUE(WriteSetting("zoom", ""));
}

TEST(Zoom, ScaleFactorAtStartMultipliesTheUsersOwnAndSurvivesARestart)
{
    ScopedVariable own("ORELODE_OWN_SCALE_FACTOR", nullptr);
    ScopedVariable factor("QT_SCALE_FACTOR", "2");  // the user's high-density setting
    ASSERT_TRUE(storeZoom(150));
    applyStoredZoom();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "3");
    // The restarted program inherits the variables: 200 % is 2 x 2, not 3 x 2.
    ASSERT_TRUE(storeZoom(200));
    applyStoredZoom();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "4");
    ASSERT_TRUE(storeZoom(100));
    applyStoredZoom();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    // Once the toolkit has read it, programs the game starts get the user's own factor.
    ASSERT_TRUE(storeZoom(200));
    applyStoredZoom();
    restoreOwnScaleFactor();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    applyStoredZoom();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "4");
    ASSERT_TRUE(WriteSetting("zoom", ""));
}

TEST(Zoom, WithoutAFactorOfTheUsersOwn100PercentLeavesTheToolkitUnscaled)
{
    ScopedVariable own("ORELODE_OWN_SCALE_FACTOR", nullptr);
    ScopedVariable factor("QT_SCALE_FACTOR", nullptr);
    ASSERT_TRUE(storeZoom(200));
    applyStoredZoom();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
    ASSERT_TRUE(storeZoom(100));
    applyStoredZoom();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    ASSERT_TRUE(storeZoom(200));
    applyStoredZoom();
    restoreOwnScaleFactor();
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    ASSERT_TRUE(WriteSetting("zoom", ""));
}

TEST(Zoom, FirstStartStoresTheLevelThatFitsAndLaterStartsKeepTheStoredOne)
{
    ASSERT_TRUE(WriteSetting("zoom", ""));
    // The offscreen screen (800 x 600) has no room for more than 100 %: no restart needed.
    EXPECT_FALSE(chooseZoomAtFirstStart());
    EXPECT_EQ(ReadSetting("zoom"), "100");
    ASSERT_TRUE(storeZoom(200));
    EXPECT_FALSE(chooseZoomAtFirstStart());
    EXPECT_EQ(ReadSetting("zoom"), "200");
    ASSERT_TRUE(WriteSetting("zoom", ""));
}

class ZoomMenuTest : public WindowTest {
protected:
    ZoomMenuTest() { EXPECT_TRUE(WriteSetting("zoom", "")); }
    ~ZoomMenuTest() override { (void)WriteSetting("zoom", ""); }
};

TEST_F(ZoomMenuTest, TheViewMenuOffersTheLevelsInBothLanguagesAndChecksTheStoredOne)
{
    ASSERT_TRUE(storeZoom(150));
    show();
    MainActions &actions = form().actions();
    EXPECT_EQ(checkedZoom(actions), 150);
    EXPECT_TRUE(actions.menuAnsicht->actions().contains(actions.aZoom));
    EXPECT_EQ(actions.aZoom->text(), "&Zoom");
    QStringList captions;
    for (QAction *level : actions.zoomActions)
        captions << level->text();
    EXPECT_EQ(captions, QStringList({"100 %", "150 %", "200 %"}));
    form().aEnglischExecute();
    EXPECT_EQ(actions.aZoom->text(), "&Zoom");
    EXPECT_EQ(checkedZoom(actions), 150);
}

TEST_F(ZoomMenuTest, ANewLevelIsStoredAndRestartsAnIdleGameAtOnce)
{
    show();
    EXPECT_EQ(checkedZoom(form().actions()), 100);
    QSignalSpy restarts(&form(), &TformMain::restartRequested);
    // The level in effect: nothing to restart.
    zoomAction(form().actions(), 100)->trigger();
    EXPECT_EQ(restarts.count(), 0);
    EXPECT_TRUE(form().isVisible());

    zoomAction(form().actions(), 200)->trigger();
    EXPECT_EQ(ReadSetting("zoom"), "200");
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(messages.messages().isEmpty());
    // Closing for the restart saves what closing always saves.
    EXPECT_TRUE(QFileInfo::exists(highscoreFilePath()));
    EXPECT_EQ(ReadSetting("higruabdeck"), "0");
}

TEST_F(ZoomMenuTest, ARunningGameIsAskedForOnceAndKeptWhenThePlayerSaysNo)
{
    show();
    form().actions().aNeuesspiel->trigger();
    ASSERT_EQ(game().GameState, gsPlaying);
    QSignalSpy restarts(&form(), &TformMain::restartRequested);

    messages.queueAnswer(MessageAnswer::No);
    zoomAction(form().actions(), 150)->trigger();
    EXPECT_EQ(restarts.count(), 0);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(game().GameState, gsPlaying);
    // The choice is kept for the next start, and the menu shows it.
    EXPECT_EQ(ReadSetting("zoom"), "150");
    EXPECT_EQ(checkedZoom(form().actions()), 150);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, GetText(TextId::ConfirmZoomRestart));
    EXPECT_EQ(messages.messages()[0].caption, GetText(TextId::QuestionCaption));

    messages.queueAnswer(MessageAnswer::Yes);
    zoomAction(form().actions(), 200)->trigger();
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_FALSE(form().isVisible());
    // One question: closing for the restart does not ask about the game a second time.
    EXPECT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(ReadSetting("zoom"), "200");
}

namespace {

struct ProbeResult {
    QSize paintArea;
    double pixelRatio = 0;
    QImage picture;
    QImage score;  // the score display
};

// The game started in a process of its own with the stored zoom, as the program starts.
ProbeResult startZoomed(int percent)
{
    EXPECT_TRUE(storeZoom(percent));
    const QString file = makeTestFolder(QStringLiteral("zoom%1").arg(percent)) + QStringLiteral("/paint-area.png");
    QProcess probe;
    probe.start(QStringLiteral(KV_ZOOM_PROBE), {file});
    EXPECT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QStringList fields = QString::fromLocal8Bit(probe.readAllStandardOutput()).split(' ');
    ProbeResult result;
    if (fields.size() == 3) {
        result.paintArea = QSize(fields[0].toInt(), fields[1].toInt());
        result.pixelRatio = fields[2].toDouble();
    }
    result.picture = QImage(file).convertToFormat(QImage::Format_RGB32);
    result.score = QImage(file + QStringLiteral("-score.png")).convertToFormat(QImage::Format_RGB32);
    return result;
}

// 2 x 2 squares (from even coordinates) of more than one colour within `area` of a picture
// with twice the pixels: none in a picture that was enlarged in blocks.
int detailedSquares(const QImage &picture, const QRect &area)
{
    int detailed = 0;
    for (int y = 2 * area.top(); y < 2 * area.bottom(); y += 2)
        for (int x = 2 * area.left(); x < 2 * area.right(); x += 2) {
            const QRgb p = picture.pixel(x, y);
            detailed += picture.pixel(x + 1, y) != p || picture.pixel(x, y + 1) != p || picture.pixel(x + 1, y + 1) != p;
        }
    return detailed;
}

// Pixels of a row that are neither black nor white.
int inBetweenPixels(const QImage &picture, int y, int fromX, int toX)
{
    int count = 0;
    for (int x = fromX; x < toX; ++x) {
        const QRgb pixel = picture.pixel(x, y) & 0xFFFFFF;
        count += pixel != 0 && pixel != 0xFFFFFF;
    }
    return count;
}

} // namespace

TEST_F(ZoomMenuTest, At200PercentTheBoardHasTwiceThePixelsAndItsEdgesStaySharp)
{
    const ProbeResult normal = startZoomed(100);
    const ProbeResult zoomed = startZoomed(200);
    ASSERT_FALSE(normal.picture.isNull());
    ASSERT_FALSE(zoomed.picture.isNull());
    EXPECT_DOUBLE_EQ(normal.pixelRatio, 1.0);
    EXPECT_DOUBLE_EQ(zoomed.pixelRatio, 2.0);
    // The same board in paint-area pixels, on twice the screen pixels each way.
    EXPECT_EQ(zoomed.paintArea, normal.paintArea);
    EXPECT_EQ(normal.picture.size(), normal.paintArea);
    EXPECT_EQ(zoomed.picture.size(), normal.paintArea * 2);

    // The white frame of the bonus bar on black: one pixel wide at 100 %, two at 200 %, and at
    // neither size a grey pixel beside it, as an enlarged picture would have.
    const QRect frame = bonusBarFrame(normal.paintArea);
    const int y = frame.center().y();
    EXPECT_EQ(inBetweenPixels(normal.picture, y, frame.left() - 4, frame.left() + 4), 0);
    EXPECT_EQ(inBetweenPixels(zoomed.picture, 2 * y, 2 * frame.left() - 8, 2 * frame.left() + 8), 0);
    // The two-pixel pen straddles the line between the screen pixels.
    EXPECT_EQ(QColor(normal.picture.pixel(frame.left(), y)), QColor(Qt::white));
    EXPECT_EQ(QColor(zoomed.picture.pixel(2 * frame.left() - 2, 2 * y)), QColor(Qt::black));
    EXPECT_EQ(QColor(zoomed.picture.pixel(2 * frame.left() - 1, 2 * y)), QColor(Qt::white));
    EXPECT_EQ(QColor(zoomed.picture.pixel(2 * frame.left(), 2 * y)), QColor(Qt::white));
    EXPECT_EQ(QColor(zoomed.picture.pixel(2 * frame.left() + 1, 2 * y)), QColor(Qt::black));

    // The stones hold detail finer than a 100 % pixel: a picture enlarged in blocks would show
    // every 2 x 2 square in one colour.
    const QRect stones(stoneLeft(1), stoneTop(1), 30 * 10, 29 * 10);
    EXPECT_GT(detailedSquares(zoomed.picture, stones), stones.width() * stones.height() / 4);

    // The digits come from the strip drawn at twice the size, pixel for pixel, not from the
    // normal one enlarged. The score's last digit is a 0 (cell 1 of the strip) at the right end.
    ASSERT_FALSE(normal.score.isNull());
    ASSERT_EQ(zoomed.score.size(), normal.score.size() * 2);
    const QImage large = largeGameDigitStrip().convertToFormat(QImage::Format_RGB32);
    const int cell = large.width() / 11;
    const QRgb key = large.pixel(cell, large.height() - 1);
    const int left = zoomed.score.width() - cell;
    int compared = 0;
    int same = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < cell; ++x) {
            const QRgb source = large.pixel(cell + x, y);
            if (source == key)
                continue;  // see-through: the display's black shows
            ++compared;
            same += zoomed.score.pixel(left + x, y) == source;
        }
    EXPECT_GT(compared, cell * large.height() / 2);
    EXPECT_EQ(same, compared);
}
