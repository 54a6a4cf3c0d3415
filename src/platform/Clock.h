// The one clock: tick counter, wall time and the two waits of both programs. Tests install a
// ManualClock so waits are instant and time moves only when they say so.
#pragma once

#include <QDateTime>
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like a 32-bit tick counter.
    virtual std::uint32_t tickCount() = 0;
    virtual QDateTime now() = 0;
    // Blocks the calling thread (animation frames); window events wait.
    virtual void sleep(int milliseconds) = 0;
    // Waits while the window keeps repainting and timers keep firing.
    virtual void waitProcessingEvents(int milliseconds) = 0;
};

// The clock in use: the system clock unless a test installed another one.
Clock &appClock();
// Installs a clock (not owned); nullptr restores the system clock.
void setClock(Clock *replacement);

class SystemClock : public Clock {
public:
    std::uint32_t tickCount() override;
    QDateTime now() override;
    void sleep(int milliseconds) override;
    void waitProcessingEvents(int milliseconds) override;
};

// A clock that only moves when told: waits return at once and add their time.
class ManualClock : public Clock {
public:
    // Installs itself for its lifetime.
    ManualClock();
    ~ManualClock() override;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    std::uint32_t tickCount() override { return m_ticks; }
    QDateTime now() override { return m_now; }
    void sleep(int milliseconds) override { advance(milliseconds); }
    // Handles the window events that are already queued, then moves time forward.
    void waitProcessingEvents(int milliseconds) override;

    void advance(int milliseconds);
    void setNow(const QDateTime &now) { m_now = now; }
    void setTickCount(std::uint32_t ticks) { m_ticks = ticks; }
    // Total time spent in sleep and waitProcessingEvents, for tests that check the waits happened.
    qint64 waitedMilliseconds() const { return m_waited; }

private:
    std::uint32_t m_ticks = 1000;
    QDateTime m_now = QDateTime(QDate(2016, 10, 13), QTime(12, 0));
    qint64 m_waited = 0;
};
