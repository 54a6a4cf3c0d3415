// What the game tests share.
#include "GameFixture.h"

#include "services/multilang.h"

#include <algorithm>

// gtest picks up this PrintTo, so failed comparisons show QStrings as quoted text.
void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

int ScriptedRandom::Random(int n)
{
    // Every draw records its range, so tests can check how many draws of which size the game made.
    ranges << n;
    const int value = queued.isEmpty() ? fallback : queued.takeFirst();
    // An out-of-range scripted value fails the test but is clamped into 0..n-1 so the game code
    // still runs.
    EXPECT_TRUE(value >= 0 && value < n) << "scripted " << value << " for Random(" << n << ")";
    return std::clamp(value, 0, n - 1);
}

namespace {

std::uint8_t codeOf(QChar c)
{
    // '.' and any unknown character give an empty cell.
    switch (c.toLatin1()) {
    case 'G': return StoneGold;
    case 'R': return StoneRed;
    case 'B': return StoneBlue;
    case 'X': return StoneGrey;
    default: return StoneEmpty;
    }
}

QChar letterOf(std::uint8_t code)
{
    // Indexed by code; codes above grey, such as highlighted stones, show as '?'.
    static const char letters[] = ".GRBX";
    return QLatin1Char(code <= StoneGrey ? letters[code] : '?');
}

} // namespace

void drawBoard(Board &board, const QStringList &rows)
{
    // Cleared first, so cells the rows leave out stay empty; rows and characters beyond the board
    // are ignored.
    board.ClearBoard();
    for (int row = 1; row <= std::min<int>(BoardRows, rows.size()); ++row) {
        const QString &text = rows[row - 1];
        for (int column = 1; column <= std::min<int>(BoardColumns, text.size()); ++column)
            board.setCode(column, row, codeOf(text[column - 1]));
    }
}

QStringList boardPicture(const Board &board)
{
    QStringList rows;
    for (int row = 1; row <= BoardRows; ++row) {
        QString text;
        // Only columns 1 to BoardColumns; the overflow column is never shown.
        for (int column = 1; column <= BoardColumns; ++column)
            text += letterOf(board.code(column, row));
        rows << text;
    }
    return rows;
}

void fillColumn(Board &board, int column, std::uint8_t code)
{
    for (int row = 1; row <= BoardRows; ++row)
        board.setCode(column, row, code);
}

void fillAllColumns(Board &board, std::uint8_t code)
{
    for (int column = 1; column <= BoardColumns; ++column)
        fillColumn(board, column, code);
}

GameTest::GameTest()
{
    // Set for every game test and set to 2 again when the test ends.
    Language = 1;
    // Scripted draws by default; a test may install another source.
    game.setRandomSource(&scripted);
}

GameTest::~GameTest()
{
    Language = 2;
}

void GameTest::startPlaying(const QStringList &rows)
{
    game.GameState = gsPlaying;
    game.Score = 0;
    game.Level = 1;
    game.ColumnsDelivered = StartColumns;
    game.ColumnsOfLevel = FirstLevelColumns;
    drawBoard(game.board, rows);
    // Clears the setup's drawing calls so a test sees only those its own action causes.
    screen.clear();
}

TimerSimulation::TimerSimulation(Game &game, RecordingPresentation &screen, ManualClock &clock)
    : m_game(game), m_screen(screen), m_clock(clock)
{
    // Due times start from the clock's present value: the next advance after AdvanceInterval,
    // cash-in every 300 ms.
    const std::uint32_t now = m_clock.tickCount();
    m_advanceEnabled = m_screen.advanceTimerEnabled;
    m_nextAdvance = now + AdvanceInterval;
    m_nextCashIn = now + 300;
    // Every recorded screen call reaches observe, so the simulation follows the game switching the
    // timer and banners.
    m_screen.observer = [this](const QString &call) { observe(call); };
}

TimerSimulation::~TimerSimulation()
{
    // Detached so the screen no longer calls into this destroyed object.
    m_screen.observer = nullptr;
}

void TimerSimulation::observe(const QString &call)
{
    if (call == QLatin1String("timer on")) {
        m_advanceEnabled = true;
        m_nextAdvance = m_clock.tickCount() + AdvanceInterval;
    } else if (call == QLatin1String("timer off")) {
        m_advanceEnabled = false;
    } else if (call.startsWith(QStringLiteral("overlay 3 "))) {
        // A type-3 overlay starts the cash-in after 80 · 30 = 2400 ms unless overlays are cleared
        // first.
        m_bannerEnd = m_clock.tickCount() + 80 * 30;
    } else if (call == QLatin1String("clear overlays")) {
        m_bannerEnd.reset();
    }
}

bool TimerSimulation::fireNext(std::uint32_t end)
{
    // The earliest of the due events; on a tie the banner goes first, then the advance, then
    // cash-in.
    std::uint32_t due = m_nextCashIn;
    if (m_advanceEnabled)
        due = std::min(due, m_nextAdvance);
    if (m_bannerEnd)
        due = std::min(due, *m_bannerEnd);
    // Nothing due by end: returns without moving the clock.
    if (due > end)
        return false;
    // Jumps the clock to the due time; if that is already past, the clock is left as it is.
    if (due > m_clock.tickCount())
        m_clock.advance(int(due - m_clock.tickCount()));
    if (m_bannerEnd && due == *m_bannerEnd) {
        m_bannerEnd.reset();
        m_game.StartCashIn();
    } else if (m_advanceEnabled && due == m_nextAdvance) {
        // The next advance counts from the planned time, not from the clock, so ticks do not
        // drift.
        m_nextAdvance += AdvanceInterval;
        ++advanceTicks;
        m_game.Timer1Timer();
    } else {
        m_nextCashIn += 300;
        m_game.CashInTick();
    }
    return true;
}

void TimerSimulation::runFor(int milliseconds)
{
    const std::uint32_t end = m_clock.tickCount() + std::uint32_t(milliseconds);
    while (fireNext(end)) {
    }
    // After the last event the clock still moves on to end, so runFor always uses up the full
    // time.
    if (m_clock.tickCount() < end)
        m_clock.advance(int(end - m_clock.tickCount()));
}

bool TimerSimulation::runUntil(const std::function<bool()> &condition, int limitMilliseconds)
{
    const std::uint32_t end = m_clock.tickCount() + std::uint32_t(limitMilliseconds);
    // The condition is checked before each event; if nothing more falls due by the limit, it
    // returns false and the clock stays at the last event.
    while (!condition()) {
        if (!fireNext(end))
            return false;
    }
    return true;
}
