// Scanner of the install-script language. It works per line in four passes: cut the line into
// texts at spaces and operator characters, merge two-character operators, classify every text by
// exact comparison, then turn literals and words into their final kinds.
#include "c_scanner.h"

#include "c_kinds.h"
#include "c_values.h"
#include "platform/Codec.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kMaxText = kMaxStringLength;
const char kOperatorChars[] = "=(){}<>;,+-*/!%[]";

// Keywords in the order the scanner compares them; "TYPEDEF" and "STRUCT" are recognised as
// words but have no kind, so they end up as upper-case identifiers.
const char *const kKeywords[] = {"IF", "DO", "FOR", "WHILE", "ELSE", "TRUE", "FALSE",
                                 "INT", "BOOL", "VOID", "STRING", "RETURN", "TYPEDEF", "STRUCT"};

struct FixedText {
    const char *text;
    int kind;
};

const FixedText kFixedTexts[] = {
    {"WHILE", TCKind::While}, {"FOR", TCKind::For}, {"RETURN", TCKind::Return},
    {"(", TCKind::OpenParen}, {")", TCKind::CloseParen}, {"{", TCKind::OpenBrace},
    {"}", TCKind::CloseBrace}, {",", TCKind::Comma}, {";", TCKind::Semicolon},
    {"+", TCKind::Plus}, {"-", TCKind::Minus}, {"*", TCKind::Star}, {"/", TCKind::Slash},
    {"<", TCKind::Less}, {">", TCKind::Greater}, {"!=", TCKind::NotEqual},
    {"=", TCKind::Assign}, {"==", TCKind::Equal}, {"&&", TCKind::And}, {"||", TCKind::Or},
    {"!", TCKind::Not}, {"IF", TCKind::If}, {"ELSE", TCKind::Else},
    {"<=", TCKind::LessEqual}, {">=", TCKind::GreaterEqual}, {"++", TCKind::Increment},
    {"+=", TCKind::PlusAssign}, {"--", TCKind::Decrement}, {"-=", TCKind::MinusAssign},
    {"*=", TCKind::StarAssign}, {"/=", TCKind::SlashAssign}, {"INT", TCKind::Int},
    {"BOOL", TCKind::Bool}, {"STRING", TCKind::String}, {"VOID", TCKind::Void},
    {"%", TCKind::Percent}, {"%=", TCKind::PercentAssign}, {"[", TCKind::OpenBracket},
    {"]", TCKind::CloseBracket}, {"[]", TCKind::ArrayMark}, {"DO", TCKind::Do},
    {"TRUE", TCKind::True}, {"FALSE", TCKind::False},
};

// Pairs of one-character operators that pass 2 merges into one token.
const char *const kMergePairs[][2] = {
    {"=", "="}, {"!", "="}, {">", "="}, {"<", "="}, {"+", "="}, {"-", "="},
    {"*", "="}, {"/", "="}, {"%", "="}, {"+", "+"}, {"-", "-"}, {"[", "]"},
};

bool isOperatorChar(char c)
{
    return c != '\0' && std::strchr(kOperatorChars, c) != nullptr;
}

bool isBlank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

QByteArray trimmed(const QByteArray &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

QByteArray upperAscii(const QByteArray &text)
{
    QByteArray upper = text;
    for (char &c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

struct RawToken {
    QByteArray text;
    int kind = 0;
    int line = 0;
    int column = 0;
};

// Step 1 and 2 of pass 1: no indentation, one trailing space, no two spaces in a row.
QByteArray prepareLine(const QByteArray &line)
{
    QByteArray prepared = trimmed(line) + ' ';
    QByteArray collapsed;
    collapsed.reserve(prepared.size());
    for (char c : prepared) {
        if (c == ' ' && !collapsed.isEmpty() && collapsed.back() == ' ')
            continue;
        collapsed.append(c);
    }
    return collapsed;
}

class LineCutter {
public:
    LineCutter(std::vector<RawToken> &out, int line) : m_out(out), m_line(line) {}

    // Cuts one prepared line (indentation and repeated spaces gone) into token texts, walking its
    // characters with an accumulated text and an in-string flag.
    void cut(const QByteArray &line)
    {
        QByteArray acc;
        bool inString = false;
        const qsizetype length = line.size();
        for (qsizetype i = 0; i < length; ++i) {
            const char c = line[i];
            const int p = static_cast<int>(i) + 1;
            const char next = i + 1 < length ? line[i + 1] : '\0';
            acc.append(c);
            if (c == '"') {
                inString = !inString;
                if (!inString) {
                    emitText(acc, p - 1);
                    acc.clear();
                }
            }
            if (inString)
                continue;
            if (acc == "/" && next == '/')
                return;   // comment: the rest of the line is dropped
            if (isOperatorChar(c)) {
                if (acc.size() == 1) {
                    emitText(acc, p);
                } else {
                    emitText(acc.left(acc.size() - 1), p);
                    emitText(QByteArray(1, c), p);
                }
                acc.clear();
            }
            if (!acc.isEmpty() && acc.back() == ' ') {
                emitText(acc.left(acc.size() - 1), p);
                acc.clear();
            }
            if (i + 1 < length && (isOperatorChar(next) || next == ' ') && isKeyword(acc)) {
                emitText(upperAscii(acc), p - static_cast<int>(acc.size()) + 1);
                acc.clear();
            }
        }
        // An unterminated string literal is dropped here without a message.
    }

private:
    static bool isKeyword(const QByteArray &acc)
    {
        if (acc.isEmpty() || acc.size() > 7)
            return false;
        const QByteArray upper = upperAscii(acc);
        for (const char *keyword : kKeywords) {
            if (upper == keyword)
                return true;
        }
        return false;
    }

    void emitText(const QByteArray &text, int column)
    {
        const QByteArray clean = trimmed(text);
        if (clean.isEmpty())
            return;
        m_out.push_back({clean.left(kMaxText), TCKind::Unclassified, m_line, column});
    }

    std::vector<RawToken> &m_out;
    int m_line;
};

bool mergesWith(const QByteArray &first, const QByteArray &second)
{
    for (const auto &pair : kMergePairs) {
        if (first == pair[0] && second == pair[1])
            return true;
    }
    return false;
}

// Merges adjacent one-character operators into two-character ones; a merged token is never
// merged a second time ("===" gives "==" and "=").
std::vector<RawToken> mergeOperators(const std::vector<RawToken> &tokens)
{
    std::vector<RawToken> merged;
    merged.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i + 1 < tokens.size() && mergesWith(tokens[i].text, tokens[i + 1].text)) {
            RawToken joined = tokens[i];
            joined.text += tokens[i + 1].text;
            merged.push_back(joined);
            ++i;
        } else {
            merged.push_back(tokens[i]);
        }
    }
    return merged;
}

bool allDigits(const QByteArray &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool allHexDigits(const QByteArray &text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (hexDigit(text[i]) < 0)
            return false;
    }
    return true;
}

// "$" literals: digits weighed from the right and summed in a wrapping 32-bit integer.
QByteArray hexToDecimal(const QByteArray &text)
{
    quint32 value = 0;
    quint32 weight = 1;
    for (qsizetype i = text.size() - 1; i >= 1; --i) {
        value += static_cast<quint32>(hexDigit(text[i])) * weight;
        weight *= 16;
    }
    return QByteArray::number(static_cast<qint32>(value));
}

// Classifies a token text by the fixed vocabulary; a later rule overrides an earlier one.
int classify(RawToken &token)
{
    const QByteArray &text = token.text;
    int kind = TCKind::Unclassified;
    for (const FixedText &fixed : kFixedTexts) {
        if (text == fixed.text) {
            kind = fixed.kind;
            break;
        }
    }
    if (text.front() == '"' && text.back() == '"')
        kind = TCKind::StringLiteral;
    if (text.front() == '#')
        kind = TCKind::CharCode;
    if (allDigits(text, 0))
        kind = TCKind::IntLiteral;
    if (text.front() == '$' && allHexDigits(text, 1)) {
        kind = TCKind::IntLiteral;
        token.text = hexToDecimal(text);
    }
    return kind;
}

// The integer after "#": decimal, or hexadecimal after "$"; anything else stops the scan.
char charCodeValue(const QByteArray &text)
{
    const QByteArray number = text.mid(1);
    bool ok = false;
    qint64 value = 0;
    if (number.startsWith('$') && number.size() > 1 && number.size() <= 9 && allHexDigits(number, 1)) {
        value = number.mid(1).toLongLong(&ok, 16);
    } else if (!number.isEmpty() && allDigits(number, 0)) {
        value = number.toLongLong(&ok, 10);
        ok = ok && value <= 2147483647;
    }
    if (!ok)
        throw TCScanError(number);
    return static_cast<char>(value & 0xFF);
}

// Finishes the tokens: literals lose their quotes, character codes become strings, words become function
// names when "(" follows them and identifiers otherwise.
void finish(std::vector<RawToken> &tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        RawToken &token = tokens[i];
        if (token.kind == TCKind::StringLiteral) {
            token.text = token.text.size() >= 2 ? token.text.mid(1, token.text.size() - 2) : QByteArray();
        } else if (token.kind == TCKind::CharCode) {
            token.text = QByteArray(1, charCodeValue(token.text));
            token.kind = TCKind::StringLiteral;
        } else if (token.kind == TCKind::Unclassified) {
            const bool callFollows = i + 1 < tokens.size() && tokens[i + 1].kind == TCKind::OpenParen;
            token.kind = callFollows ? TCKind::FunctionName : TCKind::Identifier;
        }
    }
}

} // namespace

TCScanError::TCScanError(const QByteArray &text)
    : std::runtime_error(QByteArray("'" + text + "' ist kein gültiger Integerwert").toStdString()),
      offendingText(text)
{
}

QString TCScanError::message() const
{
    return QLatin1Char('\'') + decodeWindows1252(offendingText) + QStringLiteral("' ist kein gültiger Integerwert");
}

void TCTokenList::append(const TCToken &token)
{
    const bool hadTokens = !m_tokens.empty();
    m_tokens.push_back(token);
    TCToken &added = m_tokens.back();
    added.Next = nullptr;
    added.Index = static_cast<int>(m_tokens.size()) - 1;
    if (hadTokens)
        m_tokens[m_tokens.size() - 2].Next = &added;
}

TCTokenList Scan(const QList<QByteArray> &lines)
{
    std::vector<RawToken> raw;
    for (qsizetype n = 0; n < lines.size(); ++n)
        LineCutter(raw, static_cast<int>(n) + 1).cut(prepareLine(lines[n]));
    std::vector<RawToken> tokens = mergeOperators(raw);
    for (RawToken &token : tokens)
        token.kind = classify(token);
    tokens.push_back({QByteArray(), TCKind::End, 0, 0});
    finish(tokens);

    TCTokenList list;
    for (const RawToken &token : tokens)
        list.append({token.text, token.kind, token.line, token.column, nullptr, 0});
    return list;
}

TCToken *TCTokenCursor::take()
{
    TCToken *token = m_current;
    if (token && token->Next)
        m_current = token->Next;
    return token;
}
