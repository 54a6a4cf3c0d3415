// The results in one SQLite file, in WAL mode so that readers never wait for the writer.
#pragma once

#include "ConnectionPool.h"
#include "ScoreStore.h"

#include <mutex>

class SqliteConnection;

class SqliteScoreStore : public ScoreStore {
public:
    SqliteScoreStore(const std::string &fileName, int connections);
    ~SqliteScoreStore() override;

    std::int64_t add(const StoredScore &score) override;
    std::vector<ListedScore> best(int kind, int limit) override;
    std::vector<ListedScore> ofPlayer(int kind, const std::string &guid, int limit) override;

private:
    ConnectionPool<SqliteConnection> m_pool;
    // SQLite takes one writer at a time and lets the others poll with growing sleeps; queueing the
    // writers of this process here keeps an upload's wait short and fair.
    std::mutex m_writer;
};
