// The game's sound events by number; GameSounds maps each to its wave file.
#pragma once

enum class SoundEvent {
    Push = 1,           // a column is pushed in
    GroupClick = 2,     // a group of two or more is clicked
    Cash = 3,           // gold points credited, a cash-in column, a conversion
    Stone = 4,          // an extra stone or nugget falls; a bonus threshold passed
    LevelComplete = 5,
    GameOver = 6,       // game over or abort
    Laugh = 7,          // a click that hits nothing (raised by the window)
    Highscore = 8,      // the name entry opens (raised by the highscore dialogs)
    WarnOneFree = 9,
    WarnNoneFree = 10,
    LastColumn = 11,
};
