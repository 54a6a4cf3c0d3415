// The built-in text table of the game: every text it shows, in German and English.
#pragma once

#include <QString>

// The ids of the table's texts (the English text beside each).
namespace TextId {
inline constexpr int ErrorCaption = 2;              // Common error
inline constexpr int HighscoreNotSaved = 4;         // Could not save highscore!
inline constexpr int MenuFile = 5;                  // &File
inline constexpr int NewGame = 6;                   // New Game
inline constexpr int NewDeathMatch = 7;             // New Game [DeathMatch]
inline constexpr int Pause = 8;                     // Pause
inline constexpr int AbortGame = 9;                 // Abort game
inline constexpr int BossKey = 10;                  // Bosskey (q-w-e to reactivate)
inline constexpr int Exit = 11;                     // E&xit
inline constexpr int MenuView = 12;                 // &View
inline constexpr int HighscoreMenu = 13;            // Highscore
inline constexpr int MenuExtras = 14;               // E&xtras
inline constexpr int Backdrop = 15;                 // &Background
inline constexpr int Cover = 16;                    // &Cover
inline constexpr int Colour1 = 17;                  // Color &1...
inline constexpr int Colour2 = 18;                  // Color &2...
inline constexpr int SwapColours = 19;              // &Swap colors
inline constexpr int PlaySounds = 20;               // &Play sounds
inline constexpr int MenuHelp = 21;                 // ?
inline constexpr int Help = 22;                     // Help
inline constexpr int OpenCatalogue = 23;            // Open PDF product &catalogue [in German only]
inline constexpr int OpenWebSite = 24;              // Open &website [most parts in German only]
inline constexpr int About = 26;                    // &About...
inline constexpr int Level = 27;                    // Level
inline constexpr int Of = 28;                       // of
inline constexpr int LargestBlock = 29;             // Best pick: %u (%s Points)
inline constexpr int Score = 30;                    // Score
inline constexpr int FreeColumns = 31;              // Free cols: %u
inline constexpr int CleanUp = 32;                  // Clean up!
inline constexpr int LevelComplete = 33;            // Level complete!
inline constexpr int Caution = 34;                  // Caution!
inline constexpr int CautionLoud = 35;              // CAUTION!
inline constexpr int GameOver = 36;                 // Game over!
inline constexpr int ClickToGoOn = 37;              // Hit the mouse button
inline constexpr int ToTheNextLevel = 38;           // to enter the next level...
inline constexpr int DeathMatch = 39;               // DeathMatch
inline constexpr int TimeBonus = 40;                // Time Bonus: %4.0f Points
inline constexpr int ConfirmNewGame = 41;           // A game is currently running. Abort and start a new one?
inline constexpr int QuestionCaption = 42;          // Question
inline constexpr int ConfirmExit = 43;              // A game is currently running. Abort and exit?
inline constexpr int ConfirmAbort = 44;             // Sure to abort currently running game?
inline constexpr int SoundSystemError = 45;         // Sound system reports errors. You won't hear any sounds du...
inline constexpr int CatalogueNotOpened = 47;       // Could not open product catalogue. You either haven't inst...
inline constexpr int HighscoreCaption = 48;         // Hall of Fame
inline constexpr int Place = 49;                    // Position
inline constexpr int Points = 51;                   // Score
inline constexpr int GameLevel = 52;                // Level
inline constexpr int Date = 53;                     // Date
inline constexpr int Close = 54;                    // Close
inline constexpr int DeleteHighscore = 55;          // Delete highscore...
inline constexpr int ConfirmDeleteHighscore = 56;   // Are you sure you want to delete the highscore?
inline constexpr int PausedHint = 57;               // Paused - Hit F10
inline constexpr int VersionDate = 58;              // 10/13/2016
inline constexpr int LatestVersionAt = 59;          // Latest version and more games at:
inline constexpr int AGameBy = 60;                  // A game by
inline constexpr int CatalogueLink = 62;            // Product catalogue (PDF, German)
inline constexpr int NoticeCaption = 63;            // Notice
inline constexpr int Name = 69;                     // Name
inline constexpr int Language = 70;                 // Language
inline constexpr int HelpFolder = 71;               // the help folder: hilfeen/
inline constexpr int PlayerName = 82;               // Player's name
inline constexpr int Congratulations = 83;          // Congratulations!
inline constexpr int EarnedAPlace = 84;             // You have earned a position in the Highscore!
inline constexpr int EnterYourName = 85;            // Please enter your name.
inline constexpr int YourName = 86;                 // Your Name
inline constexpr int OpenGame = 87;                 // &Open game...
inline constexpr int SaveGame = 88;                 // &Save game...
inline constexpr int SavedGames = 89;               // Orelode games
inline constexpr int SavedGameIncompatible = 90;    // The saved game is not compatible to the running verison o...
inline constexpr int OpenGameFailed = 91;           // Open game failed
inline constexpr int UploadNow = 92;                // Upload now
inline constexpr int OpenOnlineHighscore = 93;      // Open internet highscore...
inline constexpr int PointsToNextBonus = 94;        // Missing points for next bonus: 
inline constexpr int NuggetIconHint = 95;           // Generates gold nuggets in every second column when clicked!
inline constexpr int ConversionIconHint = 96;       // Drag with pressed mouse button to an area of stones in or...
inline constexpr int ProxySettingsCaption = 97;     // Proxy settings
inline constexpr int IpAddress = 98;                // IP address
inline constexpr int Port = 99;                     // Port
inline constexpr int EditProxySettings = 100;       // Edit proxy settings
inline constexpr int PleaseEnterAName = 101;        // Please enter your name
inline constexpr int ConfirmDefaultName = 102;      // Do you really want to save under \"Spieler\" to the inter...
inline constexpr int CannotReadFile = 103;          // Cannot read file \"%s\". %s
inline constexpr int CannotCreateFile = 104;        // Cannot create file \"%s\". %s
inline constexpr int ReadBeyondEnd = 105;           // Read beyond end of file.
inline constexpr int NotARegularFile = 106;         // The file is not a regular file.
inline constexpr int FileDoesNotExist = 107;        // The file does not exist.
inline constexpr int FolderNotFile = 108;           // This is a folder, not a file.
inline constexpr int AccessDenied = 109;            // Access denied.
inline constexpr int FolderDoesNotExist = 110;      // The folder does not exist.
inline constexpr int HelpNotOpened = 111;           // Could not open the help. No program to show web pages...
inline constexpr int WebSiteNotOpened = 112;        // Could not open the website %s. No web browser is set up...
inline constexpr int Zoom = 120;                    // &Zoom
inline constexpr int ConfirmZoomRestart = 121;      // The new size takes effect when Orelode starts again. Abo...
} // namespace TextId

// 1 = German, 2 = English. Holds 2 until start-up decides.
extern int Language;

// The text of an id in the current language: German when Language is 1, English otherwise
// (a stored language that is neither 1 nor 2 shows English, the language before start-up).
// An id the game does not use (outside the table) yields an empty text.
QString GetText(int id);

// The text without any '&' (menu accelerators), for dialog titles made from menu texts.
QString StripAccelerator(const QString &text);
