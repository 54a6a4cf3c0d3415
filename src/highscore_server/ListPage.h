// The public list: an HTML page for browsers (no scripts, fits a phone) and the same data as JSON.
#pragma once

#include "ScoreStore.h"

#include <string>
#include <vector>

struct ListSection {
    int kind = 1;
    std::vector<ListedScore> entries;
};

struct ListQuery {
    std::vector<int> kinds{1, 2};
    std::string guid;   // empty: everyone's results; otherwise one player's
};

std::string listPageHtml(const ListQuery &query, const std::vector<ListSection> &sections);
std::string listPageJson(const std::vector<ListSection> &sections);
// Replaces the five characters that could end text or an attribute in HTML.
std::string escapeHtml(const std::string &text);
