/*
 * Tests the server's pieces as plain functions, without starting a process: the upload form check
 * with its hash, the HTML and JSON list output, the per-key rate limiter, and form-body decoding.
 * form() builds the game's form with one field replaced, or removed by "<drop>". Each check case
 * passes that form to checkUploadForm and inspects either the accepted upload or the text of the
 * refusal. The list and limiter tests call their functions with hand-made data and explicit time
 * points.
 */
#include "highscore_server/FormBody.h"
#include "highscore_server/ListPage.h"
#include "highscore_server/RateLimiter.h"
#include "highscore_server/UploadForm.h"

#include <gtest/gtest.h>

namespace {

// The form sends this guid with percent-encoded braces, and the check must hand it back in this
// form.
const std::string guid = "{0E8D7E33-1111-4A2B-9C3D-ABCDEF012345}";

// The form as the game sends it, with one field replaced when `field` is given.
std::string form(const std::string &field = {}, const std::string &value = {})
{
    // The hash matches score 1234, kind 1 and level 3. Replacing a field other than these three
    // therefore leaves the checksum valid.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"action", "savehighscore"}, {"spiel", "orp"}, {"spieler", "Anna"}, {"punkte", "1234"},
        {"version", "1.52"}, {"premium", "1"}, {"guid", "%7B0E8D7E33-1111-4A2B-9C3D-ABCDEF012345%7D"},
        {"spielart", "1"}, {"level", "3"}, {"hash", uploadHash(1234, 1, 3)},
    };
    std::string body;
    for (const auto &[name, original] : fields) {
        // The "<drop>" value leaves the field out completely instead of sending it empty.
        if (name == field && value == "<drop>")
            continue;
        // For example, form("spieler", "Bert") gives
        // "action=savehighscore&spiel=orp&spieler=Bert&punkte=1234&...", with the fields in the
        // same order as above.
        body += (body.empty() ? "" : "&") + name + "=" + (name == field ? value : original);
    }
    return body;
}

} // namespace

TEST(UploadForm, TheGamesFormIsAccepted)
{
    EXPECT_EQ(uploadHash(1234, 1, 3), "D38901788C533E8286CB6400B40B386D");   // Md5Hex("1238")
    const UploadCheck check = checkUploadForm(form());
    ASSERT_TRUE(check.upload) << check.error;
    EXPECT_EQ(check.upload->kind, 1);
    EXPECT_EQ(check.upload->score, 1234);
    EXPECT_EQ(check.upload->level, 3);
    EXPECT_EQ(check.upload->name, "Anna");
    EXPECT_EQ(check.upload->guid, guid);

    // The sum wraps in 32 bits, as the game computes it.
    EXPECT_EQ(uploadHash(2147483647, 2, 888), uploadHash(-2147482759, 0, 0));
    // 2147483647 + 2 + 888 = 2147484537, which wraps in 32 bits to 2147484537 − 4294967296 =
    // −2147482759, the sum on the other side. A form with the largest int score and level 888 in a
    // DeathMatch must be accepted.
    const std::string deathMatch = "action=savehighscore&spiel=orp&spieler=A&punkte=2147483647&guid=" + guid
                                   + "&spielart=2&level=888&hash=" + uploadHash(2147483647, 2, 888);
    EXPECT_TRUE(checkUploadForm(deathMatch).upload) << checkUploadForm(deathMatch).error;
}

// Scores are refused with a sign, leading zeros, a letter, a value beyond 32 bits, or no digits.
// Levels 0 and 10000 are refused in the normal game. Guids are refused without braces or with a
// non-hex digit. Names are refused when empty or blank, longer than 30 characters, containing
// control or direction characters, or badly percent-encoded.
TEST(UploadForm, EachBadFieldIsRefusedWithItsReason)
{
    const struct {
        const char *field;
        const char *value;
        const char *reason;
    } cases[] = {
        {"hash", "D38901788C533E8286CB6400B40B386E", "Prüfsumme"},
        {"hash", "<drop>", "\"hash\" fehlt"},
        {"action", "deletehighscore", "Aktion"},
        {"spiel", "xyz", "Spiel"},
        {"spielart", "3", "\"spielart\""},
        {"spielart", "<drop>", "\"spielart\" fehlt"},
        {"punkte", "-5", "\"punkte\""},
        {"punkte", "12a", "\"punkte\""},
        {"punkte", "+12", "\"punkte\""},
        {"punkte", "0012", "\"punkte\""},
        {"punkte", "99999999999", "\"punkte\""},
        {"punkte", "", "\"punkte\""},
        {"level", "0", "\"level\""},
        {"level", "10000", "\"level\""},
        {"guid", "0E8D7E33-1111-4A2B-9C3D-ABCDEF012345", "guid"},
        {"guid", "%7B0E8D7E33-1111-4A2B-9C3D-ABCDEF01234G%7D", "guid"},
        {"spieler", "", "Namen"},
        {"spieler", "%20%09%0D%0A", "Namen"},
        {"spieler", "1234567890123456789012345678901", "zu lang"},
        {"spieler", "a%00b", "Steuerzeichen"},
        {"spieler", "a%1Bb", "Steuerzeichen"},
        {"spieler", "a%E2%80%AEb", "Steuerzeichen"},   // right-to-left override
        {"spieler", "%ZZ", "kodiert"},
        {"spieler", "a%2", "kodiert"},
    };
    // Each case must produce no upload and an error that contains its reason fragment.
    for (const auto &c : cases) {
        const UploadCheck check = checkUploadForm(form(c.field, c.value));
        EXPECT_FALSE(check.upload) << c.field << "=" << c.value;
        EXPECT_NE(check.error.find(c.reason), std::string::npos) << c.field << "=" << c.value << ": " << check.error;
    }
    // A second "punkte" field is refused as duplicated, even though the first one is valid.
    EXPECT_NE(checkUploadForm(form() + "&punkte=5").error.find("mehrfach"), std::string::npos);
    // A DeathMatch sends its columns delivered: up to 888, and 0 is possible.
    const std::string columns = "action=savehighscore&spiel=orp&spieler=A&punkte=5&guid=" + guid + "&spielart=2&level=";
    // Level 0 is refused in the normal game but accepted in a DeathMatch. Level 889 is refused.
    EXPECT_TRUE(checkUploadForm(columns + "0&hash=" + uploadHash(5, 2, 0)).upload);
    EXPECT_FALSE(checkUploadForm(columns + "889&hash=" + uploadHash(5, 2, 889)).upload);
}

TEST(UploadForm, NamesAreTrimmedAndStoredAsUtf8)
{
    const struct {
        const char *sent;
        std::string stored;
    } cases[] = {
        {"J%C3%B6rg", "J\xC3\xB6rg"},                  // UTF-8, as the game sends it
        {"J%F6rg", "J\xC3\xB6rg"},                     // Windows-1252 from older clients
        {"%80%20Euro", "\xE2\x82\xAC Euro"},           // 0x80 is the euro sign in Windows-1252
        {"+%20Anna+Lena%09%0A", "Anna Lena"},          // blanks and controls around the name go
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"Robert'); DROP TABLE scores;--", "Robert'); DROP TABLE scores;--"},
        {"%3Cscript%3Ealert(1)%3C/script%3E", "<script>alert(1)</script>"},
    };
    // The names with SQL and HTML text pass the check unchanged, because escaping belongs to the
    // output, not to the check.
    for (const auto &c : cases) {
        const UploadCheck check = checkUploadForm(form("spieler", c.sent));
        ASSERT_TRUE(check.upload) << c.sent << ": " << check.error;
        EXPECT_EQ(check.upload->name, c.stored) << c.sent;
    }

    // The limit counts characters, not bytes: 30 umlauts of two bytes each are fine, 31 are not.
    std::string umlauts;
    // Thirty "%C3%A4" decode to 30 characters but 60 bytes.
    for (int i = 0; i < 30; ++i)
        umlauts += "%C3%A4";
    EXPECT_TRUE(checkUploadForm(form("spieler", umlauts)).upload);
    EXPECT_FALSE(checkUploadForm(form("spieler", umlauts + "%C3%A4")).upload);
}

TEST(ListPage, NamesAreEscaped)
{
    // All five characters are replaced: <, >, ", ' and &.
    EXPECT_EQ(escapeHtml("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
    // List kind 1 holds one entry with a script name, and list kind 2 is empty, which must show
    // "Noch keine Einträge.".
    const std::string html = listPageHtml({}, {{1, {{1, "<script>alert(1)</script>", 10, 1, 0}}}, {2, {}}});
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("Noch keine Einträge."), std::string::npos);
    // The quote inside the name is escaped as \" in the JSON, so the name cannot end the string
    // early.
    EXPECT_NE(listPageJson({{1, {{1, "\"}]", 10, 1, 0}}}}).find(R"("spieler":"\"}]")"), std::string::npos);
}

TEST(RateLimiter, AllowsSoManyPerMinuteAndKey)
{
    RateLimiter limiter(3);
    // The clock is passed in, so the test picks any fixed start and adds seconds to it.
    const auto start = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.allow("a", start + std::chrono::seconds(i)));
    // The fourth attempt within the minute is refused for "a". Key "b" counts on its own.
    EXPECT_FALSE(limiter.allow("a", start + std::chrono::seconds(10)));
    EXPECT_TRUE(limiter.allow("b", start + std::chrono::seconds(10)));
    // A minute after the first attempt one more is allowed; refused attempts did not count.
    EXPECT_TRUE(limiter.allow("a", start + std::chrono::seconds(60)));
    EXPECT_FALSE(limiter.allow("a", start + std::chrono::seconds(60)));
    // At 122 s, the allowed attempts at 1, 2 and 60 s are all more than a minute old.
    EXPECT_TRUE(limiter.allow("a", start + std::chrono::seconds(122)));

    // A limit of 0 means no limit, even for 1000 attempts at the same moment.
    RateLimiter unlimited(0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(unlimited.allow("a", start));
}

TEST(FormBody, FieldsArePercentDecoded)
{
    // "+" becomes a space and "%2B" becomes "+". The empty pair between "&&" is skipped, and "c"
    // without "=" gets an empty value. Keys are decoded too ("%41" becomes "A"). Lower-case hex is
    // accepted, and the byte "%e4" stays a single raw byte, with no conversion of its encoding.
    const FormBody body = parseFormBody("a=1+2%2B3&&b=&c&%41=%e4");
    EXPECT_TRUE(body.error.empty());
    EXPECT_EQ(body.fields.at("a"), "1 2+3");
    EXPECT_EQ(body.fields.at("b"), "");
    EXPECT_EQ(body.fields.at("c"), "");
    EXPECT_EQ(body.fields.at("A"), "\xE4");
}
