// The upload form the game posts: its checks, from the action to the hash, in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ScoreUpload {
    int kind = 1;      // 1 normal game, 2 DeathMatch
    int score = 0;
    int level = 0;     // the level reached; for a DeathMatch the columns delivered
    std::string name;  // UTF-8, trimmed
    std::string guid;  // braces form, upper case
};

struct UploadCheck {
    std::optional<ScoreUpload> upload;
    std::string error;   // German, for the player; set when upload is empty
};

// The game's check value: Md5Hex of the decimal sum score + kind + level in signed 32-bit arithmetic.
std::string uploadHash(int score, int kind, int level);
// The braces form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} in either letter case.
bool isGuidShape(std::string_view text);
// Reads and checks a request body; the reason for a refusal is ready to show to the player.
UploadCheck checkUploadForm(std::string_view body);
