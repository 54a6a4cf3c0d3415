// The command line of orelode-highscore-server.
#include "ServerOptions.h"

#include <charconv>
#include <functional>
#include <map>

namespace {

bool parseNumber(const std::string &text, int low, int high, int &value)
{
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

ParsedOptions failure(const std::string &text)
{
    return {std::nullopt, text + "\n\n" + serverUsage(), true};
}

// What each option with a value does with it; false when the value is not acceptable.
using Setter = std::function<bool(ServerOptions &, const std::string &)>;

const std::map<std::string, Setter> &setters()
{
    static const std::map<std::string, Setter> table = {
        {"--listen", [](ServerOptions &o, const std::string &v) { o.listenAddress = v; return !v.empty(); }},
        {"--port", [](ServerOptions &o, const std::string &v) { return parseNumber(v, 0, 65535, o.port); }},
        {"--database", [](ServerOptions &o, const std::string &v) { o.database = v; return !v.empty(); }},
        {"--log", [](ServerOptions &o, const std::string &v) { o.logFile = v; return !v.empty(); }},
        {"--uploads-per-minute",
         [](ServerOptions &o, const std::string &v) { return parseNumber(v, 0, 1000000, o.uploadsPerMinute); }},
        {"--client-timeout",
         [](ServerOptions &o, const std::string &v) { return parseNumber(v, 1, 3600, o.clientTimeoutSeconds); }},
        {"--threads", [](ServerOptions &o, const std::string &v) { return parseNumber(v, 1, 1024, o.threads); }},
    };
    return table;
}

} // namespace

std::string serverUsage()
{
    return "Usage: orelode-highscore-server [options]\n"
           "  --listen ADDRESS          address to listen on (default 127.0.0.1; 0.0.0.0 for all)\n"
           "  --port PORT               port to listen on (default 8080; 0 picks a free one)\n"
           "  --database FILE|URL       SQLite file (default highscore.sqlite) or\n"
           "                            postgresql://user:password@host/dbname\n"
           "  --log FILE                append the request log to FILE (default: standard error)\n"
           "  --uploads-per-minute N    uploads per client address and per player (default 10, 0: no limit)\n"
           "  --client-timeout SECONDS  drop clients that stall for this long (default 5)\n"
           "  --threads N               connections served at once (default 16)\n"
           "  --help                    show this text\n";
}

ParsedOptions parseServerOptions(const std::vector<std::string> &arguments)
{
    ServerOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return {std::nullopt, serverUsage(), false};
        std::string name = argument;
        std::string value;
        bool hasValue = false;
        if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            hasValue = true;
        }
        const auto setter = setters().find(name);
        if (setter == setters().end())
            return failure("Unknown option: " + argument);
        if (!hasValue) {
            if (i + 1 >= arguments.size())
                return failure("Option " + name + " needs a value");
            value = arguments[++i];
        }
        if (!setter->second(options, value))
            return failure("Invalid value for " + name + ": " + value);
    }
    return {options, {}, false};
}
