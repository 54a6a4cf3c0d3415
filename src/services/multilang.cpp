// The built-in text table of the game: every text it shows, in German and English.
#include "multilang.h"

#include <array>

namespace {

// One row of the table. Both texts are UTF-16 string literals with static storage, so the pointers
// that findText and GetText use stay valid for the whole run.
struct TextPair {
    int id;
    const char16_t *german;
    const char16_t *english;
};

// Ids missing here are not used by the game. A "\r" is a line break.
constexpr TextPair textTable[] = {
    {2, u"Allgemeiner Fehler", u"Common error"},
    {4, u"Konnte Highscore nicht speichern!", u"Could not save highscore!"},
    {5, u"&Datei", u"&File"},
    {6, u"Neues Spiel", u"New Game"},
    {7, u"Neues Spiel [Auf Leben und Tod]", u"New Game [DeathMatch]"},
    {8, u"Pause", u"Pause"},
    {9, u"Spiel abbrechen", u"Abort game"},
    {10, u"Bosstaste (q-w-e zum Reaktivieren)", u"Bosskey (q-w-e to reactivate)"},
    {11, u"&Beenden", u"E&xit"},
    {12, u"&Ansicht", u"&View"},
    {13, u"Bestenliste", u"Highscore"},
    {14, u"E&xtras", u"E&xtras"},
    {15, u"&Hintergrund", u"&Background"},
    {16, u"A&bdecken", u"&Cover"},
    {17, u"Farbe &1...", u"Color &1..."},
    {18, u"Farbe &2...", u"Color &2..."},
    {19, u"Farben &tauschen", u"&Swap colors"},
    {20, u"Klänge ab&spielen", u"&Play sounds"},
    {21, u"?", u"?"},
    {22, u"Hilfe", u"Help"},
    {23, u"Produktkatalog im &PDF-Format öffnen", u"Open PDF product &catalogue [in German only]"},
    {24, u"&Webseite öffnen", u"Open &website [most parts in German only]"},
    {26, u"Ü&ber...", u"&About..."},
    {27, u"Stufe", u"Level"},
    {28, u"von", u"of"},
    {29, u"Größter Block: %u (%s Punkte)", u"Best pick: %u (%s Points)"},
    {30, u"Punktestand", u"Score"},
    {31, u"Freie Spalten: %u", u"Free cols: %u"},
    {32, u"Aufräumen!", u"Clean up!"},
    {33, u"Spielstufe komplett!", u"Level complete!"},
    {34, u"Aufpassen!", u"Caution!"},
    {35, u"AUFPASSEN!", u"CAUTION!"},
    {36, u"Spiel beendet!", u"Game over!"},
    {37, u"Klicken Sie mit der Maus,", u"Hit the mouse button"},
    {38, u"um zur nächsten Stufe zu gelangen...", u"to enter the next level..."},
    {39, u"Auf Leben und Tod", u"DeathMatch"},
    {40, u"Zeitbonus: %4.0f Punkte", u"Time Bonus: %4.0f Points"},
    {41, u"Es läuft bereits ein Spiel. Möchten Sie es abbrechen und neu starten?", u"A game is currently running. Abort and start a new one?"},
    {42, u"Frage", u"Question"},
    {43, u"Es läuft noch ein Spiel. Möchten Sie es abbrechen und Orelode beenden?", u"A game is currently running. Abort and exit?"},
    {44, u"Möchten Sie das laufende Spiel wirklich abbrechen?", u"Sure to abort currently running game?"},
    {45, u"Das Sound-System meldete einen Fehler. Sie werden keine Klänge in Orelode hören können.\rIst DirectX richtig installiert?", u"Sound system reports errors. You won't hear any sounds during the game.\rIs Direct X installed properly on your system?"},
    {47, u"Der Produktkatalog konnte nicht geöffnet werden.\rEntweder haben Sie keinen Adobe Acrobat Reader installiert,\roder der Produktkatalog wurde nicht zusammen mit Orelode installiert.", u"Could not open product catalogue.\rYou either haven't installed Adobe Reader or the catalogue has not been installed on your system."},
    {48, u"Bestenliste", u"Hall of Fame"},
    {49, u"Platz", u"Position"},
    {50, u"", u""},
    {51, u"Punkte", u"Score"},
    {52, u"Spielstufe", u"Level"},
    {53, u"Datum", u"Date"},
    {54, u"Schließen", u"Close"},
    {55, u"Bestenliste löschen...", u"Delete highscore..."},
    {56, u"Möchen Sie den Highscore wirklich löschen?", u"Are you sure you want to delete the highscore?"},
    {57, u"Pause - F10 drücken", u"Paused - Hit F10"},
    {58, u"13.10.2016", u"10/13/2016"},
    {59, u"Neueste Version und weitere Spiele:", u"Latest version and more games at:"},
    {60, u"Ein Spiel von", u"A game by"},
    {62, u"Produktkatalog (PDF)", u"Product catalogue (PDF, German)"},
    {63, u"Hinweis", u"Notice"},
    {68, u"", u""},
    {69, u"Name", u"Name"},
    {70, u"Sprache", u"Language"},
    {71, u"hilfe\\", u"hilfeen\\"},
    {82, u"Spielername", u"Player's name"},
    {83, u"Herzlichen Glückwunsch!", u"Congratulations!"},
    {84, u"Sie haben sich einen Platz im Highscore verdient!", u"You have earned a position in the Highscore!"},
    {85, u"Geben Sie bitte Ihren Namen ein.", u"Please enter your name."},
    {86, u"Ihr Name", u"Your Name"},
    {87, u"Spiel &laden...", u"&Open game..."},
    {88, u"Spiel &speichern...", u"&Save game..."},
    {89, u"Orelode-Spiele", u"Orelode games"},
    {90, u"Das gespeicherte Spiel ist nicht mit der laufenden Version von Orelode kompatibel.", u"The saved game is not compatible to the running verison of Orelode."},
    {91, u"Spiel laden fehlgeschlagen", u"Open game failed"},
    {92, u"Jetzt hochladen", u"Upload now"},
    {93, u"Bestenliste im Internet öffnen...", u"Open internet highscore..."},
    {94, u"Punkte bis zum nächsten Bonus: ", u"Missing points for next bonus: "},
    {95, u"Klicken, dann fällt in jeder zweiten Spalte ein Goldklumpen!", u"Generates gold nuggets in every second column when clicked!"},
    {96, u"Mit gedrückter Maustaste auf eine Steinmenge ziehen, um sie in Gold umzuwandeln!", u"Drag with pressed mouse button to an area of stones in order to convert it to gold!"},
    {97, u"Proxy-Einstellungen", u"Proxy settings"},
    {98, u"IP-Adresse", u"IP address"},
    {99, u"Port", u"Port"},
    {100, u"Proxy-Einstellungen", u"Edit proxy settings"},
    {101, u"Geben Sie bitte einen Namen ein", u"Please enter your name"},
    {102, u"Wollen Sie sich wirklich unter dem Namen \"Spieler\" in der Internet-Bestenliste verewigen?", u"Do you really want to save under \"Spieler\" to the internet high score?"},
    {103, u"Die Datei \"%s\" kann nicht gelesen werden. %s", u"Cannot read file \"%s\". %s"},
    {104, u"Die Datei \"%s\" kann nicht angelegt werden. %s", u"Cannot create file \"%s\". %s"},
    {105, u"Lesen über das Dateiende hinaus.", u"Read beyond end of file."},
    {106, u"Die Datei ist keine gewöhnliche Datei.", u"The file is not a regular file."},
    {107, u"Die Datei existiert nicht.", u"The file does not exist."},
    {108, u"Das ist ein Ordner, keine Datei.", u"This is a folder, not a file."},
    {109, u"Zugriff verweigert.", u"Access denied."},
    {110, u"Der Ordner existiert nicht.", u"The folder does not exist."},
    {111, u"Die Hilfe konnte nicht geöffnet werden.\rEntweder ist kein Programm zum Anzeigen von Webseiten eingerichtet,\roder die Hilfeseiten wurden nicht zusammen mit Orelode installiert.", u"Could not open the help.\rYou either have no program set up to show web pages or the help pages have not been installed on your system."},
    {112, u"Die Webseite %s konnte nicht geöffnet werden.\rEs ist kein Internet-Browser eingerichtet.", u"Could not open the website %s.\rNo web browser is set up on your system."},
    {120, u"&Zoom", u"&Zoom"},
    {121, u"Die neue Größe gilt, sobald Orelode neu startet. Möchten Sie das laufende Spiel abbrechen und Orelode jetzt neu starten?", u"The new size takes effect when Orelode starts again. Abort the running game and restart Orelode now?"},
};

// Walks the table from the top and returns the first row whose id matches, as a pointer into the
// constant table. The ids in the table rise and none repeats, but the search does not rely on that
// order. Each call to GetText repeats the search.
const TextPair *findText(int id)
{
    // About a hundred rows are compared at most, so a lookup costs at most that many comparisons
    // and needs no index.
    for (const TextPair &pair : textTable) {
        if (pair.id == id)
            return &pair;
    }
    // Reached for every id absent from the table, such as 3, 25, 46, 72 to 81, 113 to 119, any
    // negative id or any id above 121.
    return nullptr;
}

} // namespace

// Starts at 2 so that texts fetched before start-up decides the language come out in English.
// GetText reads it on every call, so changing it affects only texts fetched afterwards; texts
// already placed in menus or dialogs keep their language.
int Language = 2;

// Looks the id up with findText, then builds a new QString from the chosen language's literal.
// Nothing is cached, so each call converts the text anew.
QString GetText(int id)
{
    const TextPair *pair = findText(id);
    // An id outside the table gives an empty QString rather than an error, so callers never need
    // to check for failure.
    if (!pair)
        return {};
    // Only the value 1 selects German; 2 and any other value, such as 0 or 3, select English. For
    // example, GetText(27) gives "Stufe" when Language is 1 and "Level" otherwise. fromUtf16 reads
    // up to the terminating zero that every u"" literal carries.
    return QString::fromUtf16(Language == 1 ? pair->german : pair->english);
}

// Turns a menu text into plain text for a title. For example, "E&xit" becomes "Exit" and "Farbe
// &1..." becomes "Farbe 1...". Every ampersand is dropped, so a doubled "&&" leaves nothing
// behind.
QString StripAccelerator(const QString &text)
{
    // Works on a copy because the argument is a const reference.
    QString stripped = text;
    // QString::remove with a character drops every occurrence, not only the first.
    stripped.remove(QLatin1Char('&'));
    return stripped;
}
