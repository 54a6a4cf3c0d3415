// Load on orelode-highscore-server over loopback: N clients, each uploading results and reading the
// list page in turn for a bounded time, then a check that every accepted upload is in the database.
// Usage: highscore_server_load [CLIENTS [SECONDS [postgresql [SERVERS]]]]
//   defaults 8 clients, 20 s, SQLite, one server; at most 64 clients, 60 s and 8 servers. With
//   "postgresql" a private PostgreSQL server is started (as in the tests) and SERVERS server
//   processes (default 2) share it, the clients spread over them.
#include "PrivatePostgres.h"
#include "highscore_server/UploadForm.h"

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <csignal>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every fourth request of a client reads the HTML page; the others upload.
constexpr int readEvery = 4;
// A bound on each client's requests besides the time.
constexpr int maximumRequestsPerClient = 500000;

// One record per client thread, written only by that thread and read by main after every thread
// has joined; the accepted pairs are later looked up among the database rows to count lost
// uploads.
struct ClientRecord {
    std::vector<double> uploadMilliseconds;
    std::vector<double> readMilliseconds;
    std::vector<std::pair<std::string, int>> accepted;   // guid, score
    int failed = 0;
};

// The client number fills the last group zero-padded to twelve digits, so client 7 gives
// {00000000-0000-4000-8000-000000000007} and each client uploads under its own guid.
std::string guidOf(int client)
{
    char text[40];
    std::snprintf(text, sizeof text, "{00000000-0000-4000-8000-%012d}", client);
    return text;
}

// The level is derived from the score: score 3000005 gives 3000005 % 50 = 5, so level 6; the same
// score and level go into the hash.
std::string uploadBody(const std::string &guid, int client, int score)
{
    const int level = 1 + score % 50;
    return "action=savehighscore&spiel=orp&spieler=Last" + std::to_string(client) + "&punkte=" + std::to_string(score)
           + "&version=1.52&premium=1&guid=" + guid + "&spielart=1&level=" + std::to_string(level)
           + "&hash=" + uploadHash(score, 1, level);
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Each client keeps one keep-alive connection and stops at the deadline or after
// maximumRequestsPerClient requests, whichever comes first; only uploads answered with status 200
// count as accepted.
void runClient(int port, int client, Clock::time_point deadline, ClientRecord &record)
{
    httplib::Client http("127.0.0.1", port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    const std::string guid = guidOf(client);
    for (int i = 0; i < maximumRequestsPerClient && Clock::now() < deadline; ++i) {
        const auto start = Clock::now();
        // With readEvery 4, requests 3, 7, 11 and so on read the list page, so three in four
        // requests upload.
        if (i % readEvery == readEvery - 1) {
            const auto result = http.Get("/highscore/highscore.php");
            record.readMilliseconds.push_back(millisecondsSince(start));
            // A failed read is counted but not printed.
            if (!result || result->status != 200)
                ++record.failed;
            continue;
        }
        // Because i stays below 500000, scores of different clients never meet: client 1 uses
        // 1000000 to 1499999 and client 2 starts at 2000000, so each (guid, score) pair is unique.
        const int score = client * 1000000 + i;
        const auto result = http.Post("/highscore/savetohighscore.php", uploadBody(guid, client, score),
                                      "application/x-www-form-urlencoded");
        record.uploadMilliseconds.push_back(millisecondsSince(start));
        if (result && result->status == 200) {
            record.accepted.emplace_back(guid, score);
        } else {
            // The post-increment lets only the first three failed uploads of a client be printed;
            // later ones are only counted.
            if (record.failed++ < 3) {
                std::fprintf(stderr, "upload failed: %s\n",
                             result ? (std::to_string(result->status) + " " + result->body).c_str()
                                    : httplib::to_string(result.error()).c_str());
            }
        }
    }
}

// Takes the values by copy so sorting leaves the caller's vector untouched; the index is fraction
// times the count, truncated and capped at the last element, so 1.0 gives the maximum and 0.99 of
// 200 values gives index 198; an empty list gives 0.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

using Uploads = std::set<std::pair<std::string, int>>;

// Reads every stored (guid, score) pair from the SQLite file; main calls it only after the servers
// have been stopped.
Uploads storedInSqlite(const std::string &fileName)
{
    Uploads stored;
    sqlite3 *database = nullptr;
    sqlite3_open_v2(fileName.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *query = nullptr;
    sqlite3_prepare_v2(database, "SELECT guid, score FROM scores", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW)
        stored.emplace(reinterpret_cast<const char *>(sqlite3_column_text(query, 0)), sqlite3_column_int(query, 1));
    sqlite3_finalize(query);
    sqlite3_close(database);
    return stored;
}

// Reads the same pairs from PostgreSQL, where values come back as text, so the score is parsed
// with atoi.
Uploads storedInPostgres(const std::string &connectionString)
{
    Uploads stored;
    PGconn *connection = PQconnectdb(connectionString.c_str());
    PGresult *result = PQexec(connection, "SELECT guid, score FROM scores");
    for (int row = 0; row < PQntuples(result); ++row)
        stored.emplace(PQgetvalue(result, row, 0), std::atoi(PQgetvalue(result, row, 1)));
    PQclear(result);
    PQfinish(connection);
    return stored;
}

// Starts one server process on a free port; 0 when it did not come up.
int startServer(QProcess &server, const QString &database, const QString &folder, int threads)
{
    // Port 0 leaves the choice of port to the server, which is then learned from its standard
    // output.
    server.start(QStringLiteral(KV_HIGHSCORE_SERVER),
                 {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--database"), database,
                  QStringLiteral("--uploads-per-minute"), QStringLiteral("0"), QStringLiteral("--log"),
                  folder + QStringLiteral("/requests.log"), QStringLiteral("--threads"), QString::number(threads)});
    const QRegularExpression listening(QStringLiteral("127\\.0\\.0\\.1:(\\d+)/"));
    QString output;
    // Output is gathered until the listening address appears; if ten seconds pass without new
    // output the start counts as failed.
    while (server.waitForReadyRead(10000)) {
        output += QString::fromUtf8(server.readAllStandardOutput());
        if (const auto match = listening.match(output); match.hasMatch())
            return match.captured(1).toInt();
    }
    std::fprintf(stderr, "The server did not start: %s\n", qPrintable(output + server.readAllStandardError()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A missing or non-numeric argument becomes 0 through atoi and is then clamped up, so 0
    // clients becomes 1.
    const int clients = std::clamp(argc > 1 ? std::atoi(argv[1]) : 8, 1, 64);
    const int seconds = std::clamp(argc > 2 ? std::atoi(argv[2]) : 20, 1, 60);
    const bool onPostgres = argc > 3 && std::string(argv[3]) == "postgresql";
    // Only PostgreSQL can be shared, so SQLite always runs with one server.
    const int serverCount = onPostgres ? std::clamp(argc > 4 ? std::atoi(argv[4]) : 2, 1, 8) : 1;
    QTemporaryDir folder;
    std::unique_ptr<PrivatePostgres> postgres;
    // The SQLite file is the default; with PostgreSQL the same variable holds the connection
    // string instead.
    QString database = folder.path() + QStringLiteral("/load.sqlite");
    if (onPostgres) {
        postgres = std::make_unique<PrivatePostgres>();
        if (!postgres->isRunning()) {
            std::fprintf(stderr, "PostgreSQL did not start: %s\n", qPrintable(postgres->problem()));
            return 1;
        }
        database = postgres->connectionString();
    }

    std::vector<std::unique_ptr<QProcess>> servers;
    std::vector<int> ports;
    for (int i = 0; i < serverCount; ++i) {
        servers.push_back(std::make_unique<QProcess>());
        // Each server gets at least 16 threads, or one per client when there are more clients.
        const int port = startServer(*servers.back(), database, folder.path(), std::max(16, clients));
        if (port == 0)
            return 1;
        ports.push_back(port);
    }

    std::vector<ClientRecord> records(static_cast<std::size_t>(clients));
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    // Clients are spread round-robin: with 5 clients and 2 servers they go to servers 0, 1, 0, 1,
    // 0.
    for (int client = 0; client < clients; ++client)
        threads.emplace_back(runClient, ports[static_cast<std::size_t>(client) % ports.size()], client, deadline,
                             std::ref(records[static_cast<std::size_t>(client)]));
    for (std::thread &thread : threads)
        thread.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

    // The servers are stopped and awaited before the database is read, so the rows they write
    // while finishing are included in the count.
    for (const auto &server : servers) {
        ::kill(static_cast<pid_t>(server->processId()), SIGTERM);
        server->waitForFinished(30000);
    }

    std::vector<double> uploads, reads;
    std::size_t accepted = 0, failed = 0, lost = 0;
    const Uploads stored = onPostgres ? storedInPostgres(database.toStdString()) : storedInSqlite(database.toStdString());
    for (const ClientRecord &record : records) {
        uploads.insert(uploads.end(), record.uploadMilliseconds.begin(), record.uploadMilliseconds.end());
        reads.insert(reads.end(), record.readMilliseconds.begin(), record.readMilliseconds.end());
        accepted += record.accepted.size();
        failed += static_cast<std::size_t>(record.failed);
        for (const auto &upload : record.accepted)
            lost += stored.contains(upload) ? 0 : 1;
    }
    const double requests = static_cast<double>(uploads.size() + reads.size());
    std::printf("%d clients, %d server%s on %s, %.1f s: %.0f requests (%.0f per second)\n", clients, serverCount,
                serverCount == 1 ? "" : "s", onPostgres ? "PostgreSQL" : "SQLite", elapsed, requests, requests / elapsed);
    std::printf("uploads: %zu, %.0f per second, latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", uploads.size(),
                static_cast<double>(uploads.size()) / elapsed, percentile(uploads, 0.5), percentile(uploads, 0.99),
                percentile(uploads, 1.0));
    std::printf("list page reads: %zu, latency p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", reads.size(),
                percentile(reads, 0.5), percentile(reads, 0.99), percentile(reads, 1.0));
    std::printf("accepted %zu, failed %zu, in the database %zu, lost %zu\n", accepted, failed, stored.size(), lost);
    // The run succeeds only if nothing was lost and no request failed.
    return lost == 0 && failed == 0 ? 0 : 1;
}
