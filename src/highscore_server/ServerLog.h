// The request log: one line per request, appended to a file or written to standard error.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

class ServerLog {
public:
    // Empty file name: standard error. Throws std::runtime_error when the file cannot be opened.
    explicit ServerLog(const std::string &fileName);
    ~ServerLog();
    ServerLog(const ServerLog &) = delete;
    ServerLog &operator=(const ServerLog &) = delete;

    // Writes the line with the current UTC time in front and flushes it.
    void write(const std::string &line);

private:
    std::mutex m_mutex;
    std::FILE *m_file = nullptr;
    bool m_ownsFile = false;
};
