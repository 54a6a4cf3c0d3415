// The one clock: the system implementation, the manual one for tests, and the installed instance.
#include "Clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>

namespace {

// Not owned; null means appClock falls back to the system clock. A ManualClock sets this while it
// lives.
Clock *installedClock = nullptr;

SystemClock &systemClock()
{
    static SystemClock instance;
    return instance;
}

} // namespace

Clock &appClock()
{
    return installedClock ? *installedClock : systemClock();
}

void setClock(Clock *replacement)
{
    installedClock = replacement;
}

std::uint32_t SystemClock::tickCount()
{
    using namespace std::chrono;
    // Milliseconds of the steady clock, cut to 32 bits, so the count wraps after 2^32 ms (about
    // 49.7 days).
    auto sinceStart = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(sinceStart);
}

QDateTime SystemClock::now()
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleep(int milliseconds)
{
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void SystemClock::waitProcessingEvents(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The do-while handles events at least once, even for zero or negative waits. Each pass
    // handles events for up to 10 ms, then sleeps 5 ms unless the deadline has passed.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!deadline.hasExpired())
            QThread::msleep(5);
    } while (!deadline.hasExpired());
}

ManualClock::ManualClock()
{
    setClock(this);
}

ManualClock::~ManualClock()
{
    // Uninstalls only if still installed, so a clock installed later stays in place.
    if (installedClock == this)
        setClock(nullptr);
}

void ManualClock::waitProcessingEvents(int milliseconds)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    advance(milliseconds);
}

void ManualClock::advance(int milliseconds)
{
    // Non-positive times are ignored, so ticks, wall time and the waited total never go backwards.
    if (milliseconds <= 0)
        return;
    m_ticks += static_cast<std::uint32_t>(milliseconds);
    m_now = m_now.addMSecs(milliseconds);
    m_waited += milliseconds;
}
