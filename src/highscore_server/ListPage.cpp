// The public list as HTML and as JSON.
#include "ListPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <ctime>

namespace {

// The page's only styling, inlined in every HTML page; even rows are shaded, and long names may
// break anywhere on narrow screens.
const char pageStyle[] =
    "body{font-family:sans-serif;margin:0 auto;max-width:44em;padding:0.5em;color:#222}"
    "h1{font-size:1.4em}h2{font-size:1.15em;margin-top:1.5em}"
    "table{border-collapse:collapse;width:100%}"
    "th,td{padding:0.3em 0.4em;border-bottom:1px solid #ccc;text-align:left}"
    "td.n,th.n{text-align:right}tr:nth-child(even){background:#f3f3f3}"
    "td.name{word-break:break-word}nav a{margin-right:0.8em;display:inline-block;white-space:nowrap}"
    "@media (max-width:30em){th,td{padding:0.25em 0.15em;font-size:0.95em}}";

// Any kind other than 2 is titled as a normal game.
std::string kindTitle(int kind)
{
    return kind == 2 ? "DeathMatch" : "Normales Spiel";
}

std::string formatTime(std::int64_t seconds, const char *format)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // UTC, which matches the "Datum (UTC)" heading and the Z suffix in the JSON.
    gmtime_r(&time, &parts);
    // Big enough for both formats used in this file, which give 16 and 20 characters.
    char text[40];
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

std::string tableHtml(const ListSection &section)
{
    if (section.entries.empty())
        return "<p>Noch keine Einträge.</p>\n";
    std::string html = "<table><thead><tr><th class=\"n\">Platz</th><th>Name</th><th class=\"n\">Punkte</th>"
                       "<th class=\"n\">";
    // In a DeathMatch the level field holds the columns delivered, so this column is headed
    // accordingly.
    html += section.kind == 2 ? "Spalten" : "Level";
    html += "</th><th>Datum (UTC)</th></tr></thead><tbody>\n";
    for (const ListedScore &entry : section.entries) {
        // Only the name is user text, so only the name is escaped; the numbers and the date cannot
        // contain markup.
        html += "<tr><td class=\"n\">" + std::to_string(entry.place) + "</td><td class=\"name\">" + escapeHtml(entry.name)
                + "</td><td class=\"n\">" + std::to_string(entry.score) + "</td><td class=\"n\">"
                + std::to_string(entry.level) + "</td><td>" + formatTime(entry.uploadedAt, "%d.%m.%Y %H:%M")
                + "</td></tr>\n";
    }
    return html + "</tbody></table>\n";
}

std::string link(const std::string &query, const char *caption)
{
    std::string html = "<a href=\"highscore.php";
    // Escaped so that the '&' between two parts becomes "&amp;" inside the attribute.
    html += escapeHtml(query);
    html += "\">";
    html += caption;
    html += "</a>";
    return html;
}

// The query of a link: the kind (may be empty) and the player being shown (may be empty).
std::string linkQuery(const std::string &kind, const std::string &player)
{
    std::string query;
    for (const std::string &part : {kind, player}) {
        if (part.empty())
            continue;
        query += query.empty() ? '?' : '&';
        query += part;
    }
    return query;
}

std::string navigationHtml(const ListQuery &query)
{
    // The braces of a guid are percent-encoded so that the link stays a plain query.
    std::string player;
    if (!query.guid.empty()) {
        player = "guid=%7B";
        // Drops the first and last characters, taken as the braces; "{ABC}" would become
        // "guid=%7BABC%7D".
        player += query.guid.substr(1, query.guid.size() - 2);
        player += "%7D";
    }
    std::string html = "<nav>";
    // "Alle" keeps the player filter and drops only the kind.
    html += link(linkQuery({}, player), "Alle");
    html += link(linkQuery("spielart=1", player), "Normales Spiel");
    html += link(linkQuery("spielart=2", player), "DeathMatch");
    if (!player.empty())
        html += link({}, "Alle Spieler");
    return html + "</nav>\n";
}

} // namespace

// Replaces the five characters that are special in HTML text and attributes; all other bytes,
// UTF-8 included, pass through unchanged.
std::string escapeHtml(const std::string &text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The order is fixed: head with style, heading, navigation, then the player note if a guid was
// given, then one section per list in the given order.
std::string listPageHtml(const ListQuery &query, const std::vector<ListSection> &sections)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>Orelode – Bestenliste</title><style>";
    html += pageStyle;
    html += "</style></head>\n<body>\n<h1>Orelode – Bestenliste</h1>\n" + navigationHtml(query);
    // The guid was upper-cased and shape-checked in readListQuery, but it is still escaped before
    // it is written.
    if (!query.guid.empty())
        html += "<p>Die Ergebnisse eines Spielers (" + escapeHtml(query.guid) + ") mit ihren Plätzen.</p>\n";
    for (const ListSection &section : sections)
        html += "<section>\n<h2>" + kindTitle(section.kind) + "</h2>\n" + tableHtml(section) + "</section>\n";
    return html + "</body></html>\n";
}

// Names are read as UTF-8 when converted; the place is widened to 64 bits so that the JSON number
// is not cut; the output is compact.
std::string listPageJson(const std::vector<ListSection> &sections)
{
    QJsonArray lists;
    for (const ListSection &section : sections) {
        QJsonArray entries;
        for (const ListedScore &entry : section.entries) {
            entries.append(QJsonObject{
                {QStringLiteral("platz"), static_cast<qint64>(entry.place)},
                {QStringLiteral("spieler"), QString::fromStdString(entry.name)},
                {QStringLiteral("punkte"), entry.score},
                {QStringLiteral("level"), entry.level},
                {QStringLiteral("zeit"), QString::fromStdString(formatTime(entry.uploadedAt, "%Y-%m-%dT%H:%M:%SZ"))},
            });
        }
        lists.append(QJsonObject{{QStringLiteral("spielart"), section.kind}, {QStringLiteral("eintraege"), entries}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("listen"), lists}}).toJson(QJsonDocument::Compact).toStdString();
}
