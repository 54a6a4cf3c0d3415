// The command line of orelode-highscore-server: where it listens, where it stores, where it logs.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ServerOptions {
    std::string listenAddress = "127.0.0.1";
    int port = 8080;
    // A file name (SQLite) or a postgresql:// connection string.
    std::string database = "highscore.sqlite";
    std::string logFile;            // empty: the log goes to standard error
    int uploadsPerMinute = 10;      // per client address and per player; 0 switches the limit off
    int clientTimeoutSeconds = 5;   // a client that sends or reads nothing for this long is dropped
    int threads = 16;
};

struct ParsedOptions {
    std::optional<ServerOptions> options;   // empty: show `message` and stop
    std::string message;                    // the usage text, or what was wrong
    bool isError = false;
};

ParsedOptions parseServerOptions(const std::vector<std::string> &arguments);
std::string serverUsage();
