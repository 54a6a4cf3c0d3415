// Counts uploads per key over a sliding window.
#include "RateLimiter.h"

RateLimiter::RateLimiter(int perMinute, Clock::duration window) : m_perMinute(perMinute), m_window(window) {}

bool RateLimiter::allow(const std::string &key, Clock::time_point now)
{
    if (m_perMinute <= 0)
        return true;
    std::lock_guard lock(m_mutex);
    forgetIdleKeys(now);
    std::deque<Clock::time_point> &attempts = m_attempts[key];
    while (!attempts.empty() && now - attempts.front() >= m_window)
        attempts.pop_front();
    if (attempts.size() >= static_cast<std::size_t>(m_perMinute))
        return false;
    attempts.push_back(now);
    return true;
}

// Once per window, keys whose last attempt is older than the window go, so memory follows the
// number of clients of the last minute, not of all time.
void RateLimiter::forgetIdleKeys(Clock::time_point now)
{
    if (now - m_lastCleanup < m_window)
        return;
    m_lastCleanup = now;
    std::erase_if(m_attempts, [&](const auto &entry) {
        return entry.second.empty() || now - entry.second.back() >= m_window;
    });
}
