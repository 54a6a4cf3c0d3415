// Parser of the install-script language: a backtracking recursive descent over the token list
// that builds the program tree and keeps the error recorded at the furthest token.
#pragma once

#include "c_scanner.h"

#include <QByteArray>
#include <QString>
#include <deque>

struct TCNode {
    int Kind = 0;
    int Line = 0;             // position of the token the node was built from (the operator's
    int Column = 0;           // token for operator and assignment nodes)
    QByteArray Text;
    TCNode *Next = nullptr;
    TCNode *FirstChild = nullptr;
    TCNode *LastChild = nullptr;   // for appending in constant time

    void append(TCNode *child);
    TCNode *child(int index) const;   // 0-based; nullptr when there are fewer children
};

// Owns every node of one program; nodes live as long as the tree.
class TCSyntaxTree {
public:
    TCSyntaxTree();
    TCSyntaxTree(const TCSyntaxTree &) = delete;
    TCSyntaxTree &operator=(const TCSyntaxTree &) = delete;

    TCNode *root() const { return m_root; }
    // A new node with the kind and the position of a token (or no position without one).
    TCNode *newNode(int kind, const TCToken *token = nullptr, const QByteArray &text = QByteArray());
    // Empties the tree, leaving a fresh root (kind 38).
    void reset();

private:
    std::deque<TCNode> m_nodes;
    TCNode *m_root = nullptr;
};

// The parser's error record: the message recorded at the furthest token.
struct TCParseError {
    QString message;
    int tokenIndex = -1;
    int line = 0;
    int column = 0;

    // "<message>", CR, "Zeile: <line>, Spalte: <column>"
    QString text() const;
};

struct TCParseResult {
    bool ok = false;
    TCParseError error;
};

// Parses the tokens from `first` into `tree` (reset first) without showing anything.
TCParseResult parseProgram(TCToken *first, TCSyntaxTree &tree);

// Parses and, on failure, shows the error box ("Fehler"). Returns true when the whole list parsed.
bool Parse(TCToken *first, TCSyntaxTree &tree, TCParseError *error = nullptr);
