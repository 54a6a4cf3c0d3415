// The game's version and the maker's web site, named once for the window, the dialogs and the upload.
#pragma once

// The version in the window title and the about box, sent with uploaded highscores.
inline constexpr char ProgramVersion[] = "1.52";
// The maker's web site: the Help menu's and the about box's link; the highscore service lives below it.
inline constexpr char MakerWebSite[] = "http://www.kerv-software.de";
