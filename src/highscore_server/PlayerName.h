// The player's name as uploaded: bytes in UTF-8 or Windows-1252, checked and stored as UTF-8.
#pragma once

#include <string>

constexpr int maximumNameLength = 30;

struct PlayerName {
    std::string utf8;    // trimmed; set when error is empty
    std::string error;   // why the name is refused
};

// Valid UTF-8 is read as UTF-8, anything else as Windows-1252 (older clients send their code page).
// Blanks and control characters around the name are dropped; 1 to 30 characters must remain, none
// of them a control or a text-direction character.
PlayerName checkPlayerName(const std::string &bytes);
