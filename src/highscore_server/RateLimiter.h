// Counts uploads per key (a client address, a player) over the last minute and refuses the excess.
#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // `perMinute` 0 allows everything.
    explicit RateLimiter(int perMinute, Clock::duration window = std::chrono::minutes(1));

    // Records an attempt for the key at `now`; false when the key already had `perMinute` attempts
    // within the window (the refused attempt is not counted, so a client that waits gets through).
    bool allow(const std::string &key, Clock::time_point now);

private:
    void forgetIdleKeys(Clock::time_point now);

    const int m_perMinute;
    const Clock::duration m_window;
    std::mutex m_mutex;
    std::unordered_map<std::string, std::deque<Clock::time_point>> m_attempts;
    Clock::time_point m_lastCleanup{};
};
