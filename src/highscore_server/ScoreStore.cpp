// Chooses the database from the --database text.
#include "ScoreStore.h"

#include "PostgresScoreStore.h"
#include "SqliteScoreStore.h"

std::unique_ptr<ScoreStore> openScoreStore(const std::string &database, int connections)
{
    if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresScoreStore>(database, connections);
    return std::make_unique<SqliteScoreStore>(database, connections);
}

void numberPlaces(std::vector<ListedScore> &list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].place = static_cast<std::int64_t>(i + 1);
}
