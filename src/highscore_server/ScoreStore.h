// Where uploaded results are kept: the interface both databases implement, and how one is chosen.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct StoredScore {
    int kind = 1;
    int score = 0;
    int level = 0;
    std::string name;          // UTF-8
    std::string guid;
    std::int64_t uploadedAt = 0;   // seconds since 1970 (UTC)
    std::string address;       // the client's address
};

struct ListedScore {
    std::int64_t place = 0;    // place among all results of the kind
    std::string name;
    int score = 0;
    int level = 0;
    std::int64_t uploadedAt = 0;
};

// A database that cannot be opened or that failed a statement.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Safe to call from several threads at once. Ranking: higher score first; of equal scores the
// earlier upload first.
class ScoreStore {
public:
    virtual ~ScoreStore() = default;
    // Stores the result and returns the place it reached among the results of its kind.
    virtual std::int64_t add(const StoredScore &score) = 0;
    // The best results of a kind, at most `limit`.
    virtual std::vector<ListedScore> best(int kind, int limit) = 0;
    // One player's best results of a kind with their places among all results of the kind.
    virtual std::vector<ListedScore> ofPlayer(int kind, const std::string &guid, int limit) = 0;
};

// "postgresql://..." (or "postgres://...") opens PostgreSQL; anything else is an SQLite file name.
// Creates the table when it is missing. Throws StoreError.
std::unique_ptr<ScoreStore> openScoreStore(const std::string &database, int connections);

// The ranking as SQL, shared by both databases (they speak the same dialect here).
namespace ScoreSql {
// The best list reads the ranking index in order; its places are the row numbers.
inline constexpr const char *best =
    "SELECT 0, name, score, level, uploaded_at FROM scores WHERE kind = $1 ORDER BY score DESC, id ASC LIMIT $2";
// A window function numbers all results of the kind, then the player's are picked out.
inline constexpr const char *ofPlayer =
    "SELECT place, name, score, level, uploaded_at FROM ("
    "SELECT name, score, level, uploaded_at, guid, "
    "ROW_NUMBER() OVER (ORDER BY score DESC, id ASC) AS place FROM scores WHERE kind = $1"
    ") AS ranked WHERE guid = $2 ORDER BY place LIMIT $3";
// The place of a result just stored: every result ranked above it, plus itself.
inline constexpr const char *placeOf =
    "SELECT COUNT(*) FROM scores WHERE kind = $1 AND (score > $2 OR (score = $2 AND id <= $3))";
inline constexpr const char *schema[] = {
    "CREATE INDEX IF NOT EXISTS scores_ranking ON scores (kind, score DESC, id)",
    "CREATE INDEX IF NOT EXISTS scores_player ON scores (guid)",
};
} // namespace ScoreSql

// Numbers a best list 1, 2, 3, ... (its query returns the results in ranking order).
void numberPlaces(std::vector<ListedScore> &list);
