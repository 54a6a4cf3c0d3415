// The results in one SQLite file.
#include "SqliteScoreStore.h"

#include <sqlite3.h>

// One open database handle with the settings every connection needs.
class SqliteConnection {
public:
    explicit SqliteConnection(const std::string &fileName)
    {
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(fileName.c_str(), &m_handle, flags, nullptr) != SQLITE_OK) {
            const std::string message = m_handle ? sqlite3_errmsg(m_handle) : "out of memory";
            sqlite3_close(m_handle);
            throw StoreError("Cannot open the database " + fileName + ": " + message);
        }
        // Writers queue for each other instead of failing at once.
        sqlite3_busy_timeout(m_handle, 10000);
        // WAL: readers see the last commit while a writer works. NORMAL syncs at checkpoints: a
        // crash of the server loses nothing that was committed.
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = NORMAL");
    }
    ~SqliteConnection() { sqlite3_close(m_handle); }
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    void execute(const char *sql)
    {
        char *message = nullptr;
        if (sqlite3_exec(m_handle, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string text = message ? message : sqlite3_errmsg(m_handle);
            sqlite3_free(message);
            throw StoreError(std::string("SQLite: ") + text);
        }
    }

    sqlite3 *handle() const { return m_handle; }
    [[noreturn]] void fail() const { throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(m_handle)); }

private:
    sqlite3 *m_handle = nullptr;
};

namespace {

// A prepared statement that is finalised however its scope is left.
class Statement {
public:
    Statement(SqliteConnection &connection, const char *sql) : m_connection(connection)
    {
        if (sqlite3_prepare_v2(connection.handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK)
            connection.fail();
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int index, std::int64_t value)
    {
        check(sqlite3_bind_int64(m_statement, index, value));
        return *this;
    }
    Statement &bind(int index, const std::string &text)
    {
        check(sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is there to read.
    bool step()
    {
        const int result = sqlite3_step(m_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            m_connection.fail();
        return result == SQLITE_ROW;
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string text(int column) const
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : std::string();
    }

private:
    void check(int result)
    {
        if (result != SQLITE_OK)
            m_connection.fail();
    }

    SqliteConnection &m_connection;
    sqlite3_stmt *m_statement = nullptr;
};

std::vector<ListedScore> readList(Statement &statement)
{
    std::vector<ListedScore> list;
    while (statement.step()) {
        list.push_back({statement.integer(0), statement.text(1), static_cast<int>(statement.integer(2)),
                        static_cast<int>(statement.integer(3)), statement.integer(4)});
    }
    return list;
}

void createSchema(SqliteConnection &connection)
{
    connection.execute("CREATE TABLE IF NOT EXISTS scores ("
                       "id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL, score INTEGER NOT NULL, "
                       "level INTEGER NOT NULL, name TEXT NOT NULL, guid TEXT NOT NULL, "
                       "uploaded_at INTEGER NOT NULL, address TEXT NOT NULL)");
    for (const char *sql : ScoreSql::schema)
        connection.execute(sql);
}

} // namespace

SqliteScoreStore::SqliteScoreStore(const std::string &fileName, int connections)
    : m_pool(connections, [fileName] { return std::make_unique<SqliteConnection>(fileName); })
{
    m_pool.with([](SqliteConnection &connection) { createSchema(connection); });
}

SqliteScoreStore::~SqliteScoreStore() = default;

std::int64_t SqliteScoreStore::add(const StoredScore &score)
{
    return m_pool.with([this, &score](SqliteConnection &connection) {
        std::lock_guard writing(m_writer);
        Statement insert(connection, "INSERT INTO scores (kind, score, level, name, guid, uploaded_at, address) "
                                     "VALUES ($1, $2, $3, $4, $5, $6, $7)");
        insert.bind(1, score.kind).bind(2, score.score).bind(3, score.level).bind(4, score.name).bind(5, score.guid);
        insert.bind(6, score.uploadedAt).bind(7, score.address).step();
        Statement place(connection, ScoreSql::placeOf);
        place.bind(1, score.kind).bind(2, score.score).bind(3, sqlite3_last_insert_rowid(connection.handle()));
        place.step();
        return place.integer(0);
    });
}

std::vector<ListedScore> SqliteScoreStore::best(int kind, int limit)
{
    auto list = m_pool.with([&](SqliteConnection &connection) {
        Statement query(connection, ScoreSql::best);
        query.bind(1, kind).bind(2, limit);
        return readList(query);
    });
    numberPlaces(list);
    return list;
}

std::vector<ListedScore> SqliteScoreStore::ofPlayer(int kind, const std::string &guid, int limit)
{
    return m_pool.with([&](SqliteConnection &connection) {
        Statement query(connection, ScoreSql::ofPlayer);
        query.bind(1, kind).bind(2, guid).bind(3, limit);
        return readList(query);
    });
}
