// The HTTP side of the service: the upload and list routes, limits, time-outs and the request log.
#pragma once

#include "RateLimiter.h"
#include "ServerLog.h"
#include "ServerOptions.h"

#include <memory>

namespace httplib {
struct Request;
struct Response;
}
class ListeningServer;
class ScoreStore;

// The largest request body taken; the game's form is a few hundred bytes.
constexpr std::size_t maximumBodyBytes = 4096;
// How many results a list shows.
constexpr int listLength = 100;

class HighscoreService {
public:
    HighscoreService(const ServerOptions &options, ScoreStore &store, ServerLog &log);
    ~HighscoreService();

    // Binds the listening socket; returns the port (the chosen one for port 0) or -1.
    int bind();
    // Serves until stop() is called from another thread or a signal handler's helper.
    bool run();
    void stop();

private:
    void registerRoutes();
    void save(const httplib::Request &request, httplib::Response &response);
    void list(const httplib::Request &request, httplib::Response &response);

    const ServerOptions m_options;
    ScoreStore &m_store;
    ServerLog &m_log;
    RateLimiter m_perAddress;
    RateLimiter m_perPlayer;
    std::unique_ptr<ListeningServer> m_server;
};
