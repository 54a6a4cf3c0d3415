// The results in one SQLite file, in WAL mode so that readers never wait for the writer.
#pragma once

#include "ConnectionPool.h"
#include "ScoreStore.h"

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
};
