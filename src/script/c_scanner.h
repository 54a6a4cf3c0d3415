// Scanner of the install-script language: lines of Windows-1252 bytes become a list of tokens,
// and a cursor over that list is what the parser reads.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <deque>
#include <stdexcept>
#include <string>

struct TCToken {
    QByteArray Text;      // at most 255 bytes
    int Kind = 0;
    int Line = 0;         // 1-based; 0 for the end token
    int Column = 0;       // see Scan: what a column means depends on the token
    TCToken *Next = nullptr;
    int Index = 0;        // position in the list, 0 for the first token
};

// Raised when a "#" character code is not an integer ("#A"); the scan is left unfinished.
class TCScanError : public std::runtime_error {
public:
    explicit TCScanError(const QByteArray &text);
    // "'<text>' ist kein gültiger Integerwert"
    QString message() const;
    QByteArray offendingText;
};

// The tokens of one script, in source order, always ending with one end token (kind 46).
class TCTokenList {
public:
    TCTokenList() = default;
    TCTokenList(TCTokenList &&) = default;
    TCTokenList &operator=(TCTokenList &&) = default;
    TCTokenList(const TCTokenList &) = delete;
    TCTokenList &operator=(const TCTokenList &) = delete;

    TCToken *head() { return m_tokens.empty() ? nullptr : &m_tokens.front(); }
    const std::deque<TCToken> &tokens() const { return m_tokens; }
    void append(const TCToken &token);

private:
    std::deque<TCToken> m_tokens;
};

// Scans the lines (index 0 is line 1). Throws TCScanError for a bad "#" character code.
TCTokenList Scan(const QList<QByteArray> &lines);

// The parser's read position: take moves on, look does not, set goes back to a saved token.
class TCTokenCursor {
public:
    explicit TCTokenCursor(TCToken *first = nullptr) : m_current(first) {}
    TCToken *take();
    TCToken *look() const { return m_current; }
    void set(TCToken *token) { m_current = token; }

private:
    TCToken *m_current;
};
