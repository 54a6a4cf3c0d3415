// The checks of the upload form.
#include "UploadForm.h"

#include "FormBody.h"
#include "PlayerName.h"
#include "platform/Md5.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// A form field name with the inclusive range its value must fall into; the refusal text quotes
// both bounds.
struct NumberField {
    const char *name;
    int low;
    int high;
};

// The ranges of the numbers sent. A normal game reaches levels far below 10000; a DeathMatch sends
// its columns delivered, which stop at its 888 columns.
constexpr NumberField scoreField{"punkte", 0, std::numeric_limits<std::int32_t>::max()};
constexpr NumberField kindField{"spielart", 1, 2};
constexpr NumberField levelField{"level", 1, 9999};
// Uses the same form field "level" as levelField; checkUploadForm chooses between the two by the
// kind read first.
constexpr NumberField columnsField{"level", 0, 888};

// Every one of these is checked for presence before any is read, so the later fields.at calls
// cannot throw; extra fields are ignored.
constexpr const char *requiredFields[] = {"action", "spiel", "spieler", "punkte", "guid", "spielart", "level", "hash"};

// Plain decimal digits only: no sign, no blanks, no leading zeros beyond a single "0".
bool readNumber(const std::string &text, const NumberField &field, int &value)
{
    // At most 10 digits, so from_chars into long long cannot overflow: 9999999999 still fits, and
    // the range check below refuses anything above the int32 maximum. "", "007", "+5" and " 5" are
    // all refused here.
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')
        || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    long long parsed = 0;
    std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Example: spielart "3" passes the digit checks but fails the range 1 to 2.
    if (parsed < field.low || parsed > field.high)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// For kindField this gives: Das Feld "spielart" ist keine gültige Zahl (erlaubt: 1 bis 2).
std::string numberError(const NumberField &field)
{
    return "Das Feld \"" + std::string(field.name) + "\" ist keine gültige Zahl (erlaubt: " + std::to_string(field.low)
           + " bis " + std::to_string(field.high) + ").";
}

// Works on a copy, byte by byte through std::toupper.
std::string upperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// An empty upload together with the reason, returned straight to the caller.
UploadCheck refuse(const std::string &reason)
{
    return {std::nullopt, reason};
}

} // namespace

// Adding as unsigned and converting back gives the wrapped signed sum with no signed overflow:
// score 2147483647, kind 1 and level 1 sum to -2147483647, which is hashed as the text
// "-2147483647".
std::string uploadHash(int score, int kind, int level)
{
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(score) + static_cast<std::uint32_t>(kind)
                                               + static_cast<std::uint32_t>(level));
    const std::string decimal = std::to_string(sum);
    return Md5Hex(QByteArrayView(decimal.data(), static_cast<qsizetype>(decimal.size()))).toStdString();
}

bool isGuidShape(std::string_view text)
{
    // Length 38: every X accepts any hex digit of either case, and each other position must match
    // exactly.
    constexpr std::string_view shape = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
    if (text.size() != shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool fits = shape[i] == 'X' ? std::isxdigit(static_cast<unsigned char>(text[i])) != 0 : text[i] == shape[i];
        if (!fits)
            return false;
    }
    return true;
}

UploadCheck checkUploadForm(std::string_view body)
{
    // A body that does not parse is refused before any field is looked at.
    const FormBody form = parseFormBody(body);
    if (!form.error.empty())
        return refuse(form.error);
    const auto &fields = form.fields;
    for (const char *name : requiredFields) {
        if (!fields.contains(name))
            return refuse("Das Feld \"" + std::string(name) + "\" fehlt.");
    }
    if (fields.at("action") != "savehighscore")
        return refuse("Unbekannte Aktion (erwartet: savehighscore).");
    if (fields.at("spiel") != "orp")
        return refuse("Unbekanntes Spiel (erwartet: orp).");

    ScoreUpload upload;
    // The kind has to be read first because it chooses the range the level is checked against.
    if (!readNumber(fields.at("spielart"), kindField, upload.kind))
        return refuse(numberError(kindField));
    if (!readNumber(fields.at("punkte"), scoreField, upload.score))
        return refuse(numberError(scoreField));
    // Example: kind 2 with level 900 is refused (0 to 888); kind 1 with level 0 is refused (1 to
    // 9999).
    const NumberField &level = upload.kind == 2 ? columnsField : levelField;
    if (!readNumber(fields.at("level"), level, upload.level))
        return refuse(numberError(level));
    if (!isGuidShape(fields.at("guid")))
        return refuse("Die Spieler-Kennung (guid) hat nicht die erwartete Form.");
    // Stored in upper case, so the same guid sent in either case gives one value.
    upload.guid = upperCase(fields.at("guid"));
    const PlayerName name = checkPlayerName(fields.at("spieler"));
    if (!name.error.empty())
        return refuse(name.error);
    upload.name = name.utf8;
    // Checked last because the expected hash is computed from the numbers already parsed and
    // range-checked.
    if (upperCase(fields.at("hash")) != uploadHash(upload.score, upload.kind, upload.level))
        return refuse("Die Prüfsumme (hash) stimmt nicht.");
    // An empty error marks success.
    return {upload, {}};
}
