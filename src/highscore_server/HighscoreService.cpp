// The HTTP side of the service on cpp-httplib.
#include "HighscoreService.h"

#include "ListPage.h"
#include "ScoreStore.h"
#include "UploadForm.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

const char plainText[] = "text/plain; charset=utf-8";
// Each pattern matches the path both with and without the /highscore prefix; the dot is escaped so
// that it matches only a literal dot.
const char savePaths[] = R"((/highscore)?/savetohighscore\.php)";
const char listPaths[] = R"((/highscore)?/highscore\.php)";

// Sets the status and a plain UTF-8 text body; every hand-written answer and error goes through
// here.
void reply(httplib::Response &response, int status, const std::string &text)
{
    response.status = status;
    response.set_content(text, plainText);   // shown by the game as it is: no line break at the end
}

// The texts of the answers that the library gives by itself (no route, too large, unreadable).
std::string statusText(int status)
{
    static const std::map<int, std::string> texts = {
        {400, "Fehlerhafte Anfrage."},
        {404, "Nicht gefunden. Die Bestenliste steht unter /highscore/highscore.php."},
        {405, "Diese Methode wird hier nicht unterstützt."},
        {413, "Anfrage zu groß (höchstens " + std::to_string(maximumBodyBytes) + " Bytes)."},
        {414, "Adresse zu lang."},
        {500, "Interner Fehler."},
    };
    const auto text = texts.find(status);
    // Any status without its own text gets a generic one; for example, 429 here gives "Fehler
    // 429.".
    return text != texts.end() ? text->second : "Fehler " + std::to_string(status) + ".";
}

// Lower-cases the header and checks only its start, so "Application/X-WWW-Form-Urlencoded;
// charset=UTF-8" passes; a missing header gives an empty string and fails.
bool isFormContent(const httplib::Request &request)
{
    std::string type = request.get_header_value("Content-Type");
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type.rfind("application/x-www-form-urlencoded", 0) == 0;
}

// The upload time, stored with each result; ListPage later formats it as UTC.
std::int64_t secondsSince1970()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Reads ?spielart= and ?guid= of the list page; false with the reason when one is unusable.
bool readListQuery(const httplib::Request &request, ListQuery &query, std::string &error)
{
    if (request.has_param("spielart")) {
        const std::string kind = request.get_param_value("spielart");
        if (kind != "1" && kind != "2") {
            error = "Unbekannte Spielart (erlaubt: 1 oder 2).";
            return false;
        }
        // A valid spielart narrows the list to that one kind.
        query.kinds = {kind == "1" ? 1 : 2};
    }
    if (request.has_param("guid")) {
        const std::string guid = request.get_param_value("guid");
        if (!isGuidShape(guid)) {
            error = "Die Spieler-Kennung (guid) hat nicht die erwartete Form.";
            return false;
        }
        query.guid = guid;
        // Upper-cased after the shape check, so the store lookup and the page both receive one
        // letter case whatever the client sent.
        std::transform(query.guid.begin(), query.guid.end(), query.guid.begin(),
                       [](unsigned char c) { return std::toupper(c); });
    }
    return true;
}

} // namespace

// The library listens with a queue of 5 waiting connections; many clients connecting at once then
// find it full and wait a second for their connection to be retried. Listening again on the bound
// socket enlarges the queue.
class ListeningServer : public httplib::Server {
public:
    // svr_sock_ is the library server's socket; listen on a socket that is already listening only
    // changes its queue length, and the result is not checked.
    void enlargeConnectionQueue() { ::listen(svr_sock_, SOMAXCONN); }
};

// The address limiter and the player limiter share one per-minute count, taken from the options.
HighscoreService::HighscoreService(const ServerOptions &options, ScoreStore &store, ServerLog &log)
    : m_options(options), m_store(store), m_log(log), m_perAddress(options.uploadsPerMinute),
      m_perPlayer(options.uploadsPerMinute), m_server(std::make_unique<ListeningServer>())
{
    const int threads = options.threads;
    // Requests are handled by a pool of options.threads worker threads.
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    // A larger body is refused by the library with 413, and the error handler below supplies that
    // answer's text.
    m_server->set_payload_max_length(maximumBodyBytes);
    m_server->set_read_timeout(options.clientTimeoutSeconds, 0);
    m_server->set_write_timeout(options.clientTimeoutSeconds, 0);
    m_server->set_keep_alive_timeout(options.clientTimeoutSeconds);
    // A kept-alive connection serves at most 100 requests before the server closes it.
    m_server->set_keep_alive_max_count(100);
    // Headers and body go out in separate writes; without this each reply waits for a delayed ACK.
    m_server->set_tcp_nodelay(true);
    registerRoutes();
}

HighscoreService::~HighscoreService() = default;

void HighscoreService::registerRoutes()
{
    m_server->Post(savePaths, [this](const httplib::Request &request, httplib::Response &response) {
        save(request, response);
    });
    m_server->Get(listPaths, [this](const httplib::Request &request, httplib::Response &response) {
        list(request, response);
    });
    // A wrong method on either path gets a 405 that names the right method and page, instead of
    // the library's bare answer.
    m_server->Get(savePaths, [](const httplib::Request &, httplib::Response &response) {
        reply(response, 405, "Ergebnisse werden per POST gesendet. Die Bestenliste steht unter highscore.php.");
    });
    m_server->Post(listPaths, [](const httplib::Request &, httplib::Response &response) {
        reply(response, 405, "Die Bestenliste wird mit GET abgerufen; Ergebnisse gehen an savetohighscore.php.");
    });
    m_server->Get("/", [](const httplib::Request &, httplib::Response &response) {
        response.set_redirect("/highscore/highscore.php");
    });
    m_server->set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // Only a body that is still empty is filled, so the texts set by reply in save and list
        // keep their own wording.
        if (response.body.empty())
            reply(response, response.status, statusText(response.status));
    });
    // A throwing handler is logged with its path and answered with the generic 500 text; no
    // exception detail reaches the client.
    m_server->set_exception_handler([this](const httplib::Request &request, httplib::Response &response,
                                           std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception &exception) {
            m_log.write("error " + request.path + ": " + exception.what());
        } catch (...) {
            m_log.write("error " + request.path + ": unknown exception");
        }
        reply(response, 500, statusText(500));
    });
    // One log line per request: address, method, path, status and body size in bytes.
    m_server->set_logger([this](const httplib::Request &request, const httplib::Response &response) {
        m_log.write(request.remote_addr + " " + request.method + " " + request.path + " " + std::to_string(response.status)
                    + " " + std::to_string(request.body.size()) + "B");
    });
}

// The address limit is checked before anything is parsed, so an address over its limit costs no
// parsing; the player limit needs the parsed guid, so it comes after the form check.
void HighscoreService::save(const httplib::Request &request, httplib::Response &response)
{
    // One time point is used for both limiters.
    const auto now = RateLimiter::Clock::now();
    if (!m_perAddress.allow(request.remote_addr, now)) {
        reply(response, 429, "Nicht gespeichert: zu viele Uploads von dieser Adresse. Bitte in einer Minute noch einmal versuchen.");
        return;
    }
    if (!isFormContent(request)) {
        reply(response, 400, "Nicht gespeichert: erwartet werden Formulardaten (application/x-www-form-urlencoded).");
        return;
    }
    const UploadCheck check = checkUploadForm(request.body);
    if (!check.upload) {
        reply(response, 400, "Nicht gespeichert: " + check.error);
        return;
    }
    const ScoreUpload &upload = *check.upload;
    if (!m_perPlayer.allow(upload.guid, now)) {
        reply(response, 429, "Nicht gespeichert: zu viele Uploads dieses Spielers. Bitte in einer Minute noch einmal versuchen.");
        return;
    }
    try {
        // The store returns the new result's place, which is reported back to the game and shown
        // to the player as it is.
        const std::int64_t place = m_store.add({upload.kind, upload.score, upload.level, upload.name, upload.guid,
                                                secondsSince1970(), request.remote_addr});
        reply(response, 200, "Gespeichert: Platz " + std::to_string(place) + " der Bestenliste ("
                                 + (upload.kind == 2 ? "DeathMatch" : "normales Spiel") + ").");
    } catch (const StoreError &error) {
        m_log.write(std::string("store error: ") + error.what());
        reply(response, 503, "Nicht gespeichert: der Highscore-Dienst ist gerade gestört. Bitte später noch einmal versuchen.");
    }
}

void HighscoreService::list(const httplib::Request &request, httplib::Response &response)
{
    ListQuery query;
    std::string error;
    // Without a format parameter the page is HTML.
    const std::string format = request.has_param("format") ? request.get_param_value("format") : "html";
    if (format != "html" && format != "json")
        error = "Unbekanntes Format (erlaubt: html oder json).";
    // A bad format skips readListQuery through the short circuit, so its error text is the one
    // sent.
    if (!error.empty() || !readListQuery(request, query, error)) {
        reply(response, 400, error);
        return;
    }
    try {
        std::vector<ListSection> sections;
        // One section per listed kind; a guid switches each section from the best results to that
        // player's own results, with at most listLength rows either way.
        for (const int kind : query.kinds) {
            sections.push_back({kind, query.guid.empty() ? m_store.best(kind, listLength)
                                                         : m_store.ofPlayer(kind, query.guid, listLength)});
        }
        if (format == "json")
            response.set_content(listPageJson(sections), "application/json; charset=utf-8");
        else
            response.set_content(listPageHtml(query, sections), "text/html; charset=utf-8");
    } catch (const StoreError &storeError) {
        m_log.write(std::string("store error: ") + storeError.what());
        reply(response, 503, "Die Bestenliste ist gerade nicht erreichbar. Bitte später noch einmal versuchen.");
    }
}

int HighscoreService::bind()
{
    // Port 0 lets the system choose a port and returns it; a fixed port returns itself when bound.
    // For example, 8080 gives 8080 on success and -1 on failure.
    const int port = m_options.port == 0 ? m_server->bind_to_any_port(m_options.listenAddress)
                     : m_server->bind_to_port(m_options.listenAddress, m_options.port) ? m_options.port
                                                                                      : -1;
    // The connection queue is enlarged only when a socket was bound.
    if (port > 0)
        m_server->enlargeConnectionQueue();
    return port;
}

bool HighscoreService::run()
{
    // Blocks on the socket bound by bind until stop is called.
    return m_server->listen_after_bind();
}

void HighscoreService::stop()
{
    m_server->stop();
}
