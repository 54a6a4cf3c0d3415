// Reads an application/x-www-form-urlencoded body strictly.
#include "FormBody.h"

#include <algorithm>
#include <charconv>

// decoded is cleared first, so a false result leaves a partial decoding in it; '+' becomes a blank
// and every other byte apart from '%' is copied as it is.
bool percentDecode(std::string_view text, std::string &decoded)
{
    decoded.clear();
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] != '%') {
            decoded += text[i];
        } else {
            // Exactly two hexadecimal digits (from_chars takes no sign and no "0x").
            unsigned byte = 0;
            const char *digits = text.data() + i + 1;
            // Capped at the text's end, so a trailing "%4" or "%" reads fewer than two digits and
            // is rejected.
            const char *end = text.data() + std::min(i + 3, text.size());
            const auto [stop, error] = std::from_chars(digits, end, byte, 16);
            // Both digits must be read: "%4G" stops after one digit and fails, while "%20" yields
            // a blank and skips two characters.
            if (error != std::errc() || stop != digits + 2)
                return false;
            decoded += static_cast<char>(byte);
            i += 2;
        }
    }
    return true;
}

FormBody parseFormBody(std::string_view body)
{
    FormBody form;
    std::size_t start = 0;
    // Using <= lets the last pair after the final '&' be read; a trailing '&' or "&&" yields an
    // empty pair, which is skipped.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty())
            continue;
        // A pair without '=' gives that name an empty value.
        const std::size_t equals = pair.find('=');
        std::string name;
        std::string value;
        if (!percentDecode(pair.substr(0, equals), name)
            || (equals != std::string_view::npos && !percentDecode(pair.substr(equals + 1), value))) {
            form.error = "Die Formulardaten sind fehlerhaft kodiert.";
            return form;
        }
        // Names are compared after decoding, so "a=1&%61=2" counts as a duplicate and is rejected.
        if (!form.fields.emplace(name, value).second) {
            form.error = "Das Feld \"" + name + "\" kommt mehrfach vor.";
            return form;
        }
    }
    return form;
}
