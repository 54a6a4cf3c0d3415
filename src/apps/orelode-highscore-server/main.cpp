// orelode-highscore-server: the online highscore service that the game's upload talks to.
#include "highscore_server/HighscoreService.h"
#include "highscore_server/ScoreStore.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

namespace {

// SIGINT and SIGTERM stop the server cleanly: a thread waits for them, so no work is done in a
// signal handler.
std::thread stopOnSignal(HighscoreService &service, sigset_t signals)
{
    return std::thread([&service, signals] {
        int received = 0;
        sigwait(&signals, &received);
        service.stop();
    });
}

} // namespace

int main(int argc, char **argv)
{
    const ParsedOptions parsed = parseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        (parsed.isError ? std::cerr : std::cout) << parsed.message;
        return parsed.isError ? 2 : 0;
    }
    const ServerOptions &options = *parsed.options;

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);   // inherited by every thread started below

    try {
        ServerLog log(options.logFile);
        const auto store = openScoreStore(options.database, options.threads);
        HighscoreService service(options, *store, log);
        const int port = service.bind();
        if (port < 0) {
            std::cerr << "Cannot listen on " << options.listenAddress << ":" << options.port << "\n";
            return 1;
        }
        const std::string address = "http://" + options.listenAddress + ":" + std::to_string(port);
        std::cout << "Listening on " << address << "/highscore/highscore.php" << std::endl;
        log.write("started on " + address + ", database " + (options.database.rfind("postgres", 0) == 0
                                                                 ? std::string("PostgreSQL")
                                                                 : options.database));
        std::thread stopper = stopOnSignal(service, signals);
        const bool served = service.run();
        // Wakes the waiting thread when serving ended without a signal (it ignores a second one).
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
        if (!served) {
            log.write("stopped: the listening socket failed");
            return 1;
        }
        log.write("stopped");
    } catch (const std::exception &error) {
        std::cerr << "orelode-highscore-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
