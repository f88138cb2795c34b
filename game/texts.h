#pragma once

#include <array>
#include <string_view>

namespace tumblo {

// The game's own texts, German as the player reads them, the same in every
// front end that shows them.

inline constexpr std::string_view WindowTitle = "Velkor Tumblo 2000";
// The name on the error box of the start and on the program.
inline constexpr std::string_view AppTitle = "Tumblo 2000";

inline constexpr std::string_view WinText = "Glückwunsch! Sie haben das Level gelöst !!!";
inline constexpr std::string_view WinCaption = "Gewonnen";
inline constexpr std::string_view ErrorCaption = "Fehler";
inline constexpr std::string_view OpenFailedText = "Konnte Datei nicht öffnen!";
inline constexpr std::string_view SaveFailedText = "Konnte Datei nicht speichern!";
// The error box of a tile sheet that cannot be read; "%1" stands for its
// file name.
inline constexpr std::string_view FileMissingText = "Datei %1 kann nicht geöffnet werden";
// The error box of a tile sheet whose picture is larger than the game takes;
// "%1" stands for its file name, "%2" for the most pixels it may have.
inline constexpr std::string_view PictureTooLargeText =
    "Das Bild in %1 ist zu groß: höchstens %2 Bildpunkte sind erlaubt";

inline constexpr std::string_view QuitQuestion = "Hiermit beenden Sie das Programm!";
inline constexpr std::string_view QuitCaption = "Beenden";

// The help panel below the board, top line first.
inline constexpr std::array<std::string_view, 4> HelpLines{
    "Ziel: Steine so bewegen, dass Steine der selben Farbe aufeinandertreffen und sich so "
    "auflösen",
    "Ende: Wenn kein Stein mehr vorhanden ist",
    "Cursortasten - so bewegen Sie den Cursor",
    "Leertaste - So wählen einen Stein aus",
};

} // namespace tumblo
