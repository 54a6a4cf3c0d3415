// The results in a PostgreSQL database.
#include "PostgresScoreStore.h"

#include <libpq-fe.h>

#include <memory>

namespace {

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Every value goes to the server as a separate text parameter, never into the SQL text.
struct Parameters {
    std::vector<std::string> values;
    Parameters &add(std::int64_t value)
    {
        values.push_back(std::to_string(value));
        return *this;
    }
    Parameters &add(const std::string &text)
    {
        values.push_back(text);
        return *this;
    }
};

} // namespace

// One libpq connection; a broken one is reset once before a statement is given up.
class PostgresConnection {
public:
    explicit PostgresConnection(const std::string &connectionString)
        : m_connection(PQconnectdb(connectionString.c_str()))
    {
        if (PQstatus(m_connection) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(m_connection);
            PQfinish(m_connection);
            throw StoreError("Cannot connect to PostgreSQL: " + message);
        }
        // Names travel as UTF-8 whatever the database's own encoding is.
        PQsetClientEncoding(m_connection, "UTF8");
    }
    ~PostgresConnection() { PQfinish(m_connection); }
    PostgresConnection(const PostgresConnection &) = delete;
    PostgresConnection &operator=(const PostgresConnection &) = delete;

    Result run(const char *sql, const Parameters &parameters = {})
    {
        Result result = runOnce(sql, parameters);
        if (!succeeded(result) && PQstatus(m_connection) != CONNECTION_OK) {
            PQreset(m_connection);
            result = runOnce(sql, parameters);
        }
        if (!succeeded(result))
            throw StoreError(std::string("PostgreSQL: ") + PQerrorMessage(m_connection));
        return result;
    }

private:
    static bool succeeded(const Result &result)
    {
        const ExecStatusType status = PQresultStatus(result.get());
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    }

    Result runOnce(const char *sql, const Parameters &parameters)
    {
        std::vector<const char *> values;
        for (const std::string &value : parameters.values)
            values.push_back(value.c_str());
        return Result(PQexecParams(m_connection, sql, static_cast<int>(values.size()), nullptr, values.data(),
                                   nullptr, nullptr, 0),
                      &PQclear);
    }

    PGconn *m_connection;
};

namespace {

std::int64_t integer(const Result &result, int row, int column)
{
    return std::stoll(PQgetvalue(result.get(), row, column));
}

std::vector<ListedScore> readList(const Result &result)
{
    std::vector<ListedScore> list;
    for (int row = 0; row < PQntuples(result.get()); ++row) {
        list.push_back({integer(result, row, 0), PQgetvalue(result.get(), row, 1),
                        static_cast<int>(integer(result, row, 2)), static_cast<int>(integer(result, row, 3)),
                        integer(result, row, 4)});
    }
    return list;
}

// Several server processes may start at once: an advisory lock lets one of them create the table.
void createSchema(PostgresConnection &connection)
{
    connection.run("SELECT pg_advisory_lock(727340)");
    try {
        connection.run("CREATE TABLE IF NOT EXISTS scores ("
                       "id BIGSERIAL PRIMARY KEY, kind INTEGER NOT NULL, score INTEGER NOT NULL, "
                       "level INTEGER NOT NULL, name TEXT NOT NULL, guid TEXT NOT NULL, "
                       "uploaded_at BIGINT NOT NULL, address TEXT NOT NULL)");
        for (const char *sql : ScoreSql::schema)
            connection.run(sql);
    } catch (...) {
        connection.run("SELECT pg_advisory_unlock(727340)");
        throw;
    }
    connection.run("SELECT pg_advisory_unlock(727340)");
}

} // namespace

PostgresScoreStore::PostgresScoreStore(const std::string &connectionString, int connections)
    : m_pool(connections, [connectionString] { return std::make_unique<PostgresConnection>(connectionString); })
{
    m_pool.with([](PostgresConnection &connection) { createSchema(connection); });
}

PostgresScoreStore::~PostgresScoreStore() = default;

std::int64_t PostgresScoreStore::add(const StoredScore &score)
{
    return m_pool.with([&score](PostgresConnection &connection) {
        const Result inserted = connection.run(
            "INSERT INTO scores (kind, score, level, name, guid, uploaded_at, address) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7) RETURNING id",
            Parameters().add(score.kind).add(score.score).add(score.level).add(score.name).add(score.guid)
                .add(score.uploadedAt).add(score.address));
        const Result place = connection.run(
            ScoreSql::placeOf, Parameters().add(score.kind).add(score.score).add(integer(inserted, 0, 0)));
        return integer(place, 0, 0);
    });
}

std::vector<ListedScore> PostgresScoreStore::best(int kind, int limit)
{
    auto list = m_pool.with([&](PostgresConnection &connection) {
        return readList(connection.run(ScoreSql::best, Parameters().add(kind).add(limit)));
    });
    numberPlaces(list);
    return list;
}

std::vector<ListedScore> PostgresScoreStore::ofPlayer(int kind, const std::string &guid, int limit)
{
    return m_pool.with([&](PostgresConnection &connection) {
        return readList(connection.run(ScoreSql::ofPlayer, Parameters().add(kind).add(guid).add(limit)));
    });
}
