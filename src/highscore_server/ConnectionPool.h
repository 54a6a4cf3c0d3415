// A few database connections shared by the server's threads: each request borrows one.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

template<typename Connection>
class ConnectionPool {
public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    ConnectionPool(int size, Opener open) : m_size(size), m_open(std::move(open)) {}

    // Runs `work` with a connection of its own; waits while all are in use. A connection is opened
    // when none is free and fewer than `size` exist.
    template<typename Work>
    auto with(Work &&work)
    {
        Lease lease(*this);
        return work(*lease.connection);
    }

private:
    struct Lease {
        explicit Lease(ConnectionPool &pool) : pool(pool) { connection = pool.take(); }
        ~Lease() { pool.give(std::move(connection)); }
        ConnectionPool &pool;
        std::unique_ptr<Connection> connection;
    };

    std::unique_ptr<Connection> take()
    {
        std::unique_lock lock(m_mutex);
        m_available.wait(lock, [this] { return !m_idle.empty() || m_opened < m_size; });
        if (!m_idle.empty()) {
            auto connection = std::move(m_idle.back());
            m_idle.pop_back();
            return connection;
        }
        ++m_opened;
        lock.unlock();
        try {
            return m_open();
        } catch (...) {
            lock.lock();
            --m_opened;
            m_available.notify_one();
            throw;
        }
    }

    void give(std::unique_ptr<Connection> connection)
    {
        std::lock_guard lock(m_mutex);
        if (connection)
            m_idle.push_back(std::move(connection));
        else
            --m_opened;
        m_available.notify_one();
    }

    const int m_size;
    Opener m_open;
    std::mutex m_mutex;
    std::condition_variable m_available;
    std::vector<std::unique_ptr<Connection>> m_idle;
    int m_opened = 0;
};
