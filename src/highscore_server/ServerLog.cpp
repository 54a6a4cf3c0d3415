// The request log.
#include "ServerLog.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

ServerLog::ServerLog(const std::string &fileName)
{
    if (fileName.empty()) {
        m_file = stderr;
        return;
    }
    m_file = std::fopen(fileName.c_str(), "a");
    if (!m_file)
        throw std::runtime_error("Cannot open the log file " + fileName);
    m_ownsFile = true;
}

ServerLog::~ServerLog()
{
    if (m_ownsFile)
        std::fclose(m_file);
}

void ServerLog::write(const std::string &line)
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &parts);
    std::lock_guard lock(m_mutex);
    std::fprintf(m_file, "%s %s\n", stamp, line.c_str());
    std::fflush(m_file);
}
