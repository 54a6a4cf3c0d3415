// The results in a PostgreSQL database, so that several server processes can share one list.
#pragma once

#include "ConnectionPool.h"
#include "ScoreStore.h"

class PostgresConnection;

class PostgresScoreStore : public ScoreStore {
public:
    // `connectionString` as libpq takes it: postgresql://user:password@host:port/dbname?...
    PostgresScoreStore(const std::string &connectionString, int connections);
    ~PostgresScoreStore() override;

    std::int64_t add(const StoredScore &score) override;
    std::vector<ListedScore> best(int kind, int limit) override;
    std::vector<ListedScore> ofPlayer(int kind, const std::string &guid, int limit) override;

private:
    ConnectionPool<PostgresConnection> m_pool;
};
