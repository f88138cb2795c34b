// The core's words in every language it speaks. A language is one more
// entry in Wordings, and the page finds it in its contract.
#include "game/wording.h"

#include "game/texts.h"

#include <algorithm>

namespace tumblo {

namespace {

// Designated initializers must follow Wording's declaration order. The message and win texts are
// those of game/texts.h, so the German boxes and the spoken words read alike. The ten tile names
// follow palette order, wall first, then empty, then the eight stones.
constexpr Wording German{
    .language = "de",
    .languageName = "Deutsch",
    .won = {WinText, WinCaption},
    .openFailed = {OpenFailedText, ErrorCaption},
    .saveFailed = {SaveFailedText, ErrorCaption},
    .notALevel = {"Diese Datei ist kein Tumblo-Level.", ErrorCaption},
    .tooLarge = {"Diese Datei ist zu groß für ein Tumblo-Level.", ErrorCaption},
    .tiles = {"Mauer", "leer", "roter Stein", "blauer Stein", "grüner Stein", "gelber Stein",
              "violetter Stein", "orangefarbener Stein", "türkiser Stein", "rosa Stein"},
    .invisibleStone = "unsichtbarer Stein",
    .oneStone = "1 Stein",
    .stones = "%1 Steine",
    .noStoneLeft = "Kein Stein übrig.",
    .oneStoneLeft = "1 Stein übrig.",
    .stonesLeft = "%1 Steine übrig.",
    .oneMove = "1 Zug",
    .moves = "%1 Zügen",
    .left = "links",
    .right = "rechts",
    .pushedAndLies = "%1 nach %2 geschoben, liegt in Spalte %3, Zeile %4.",
    .pushedAndDissolved = "%1 nach %2 geschoben, %3 aufgelöst.",
    .thenDissolved = "Danach %1 aufgelöst.",
    .settledDissolved = "%1 aufgelöst.",
    .pickedUp = "%1 aufgenommen.",
    .putDown = "%1 abgelegt.",
    .blocked = "Kein Platz zum Schieben.",
    .solvedIn = "Gelöst mit %1.",
    .restarted = "Neustart.",
    .undone = "Zug zurückgenommen.",
    .editorOn = "Editor an.",
    .editorOff = "Editor aus.",
    .painted = "%1 gemalt in %2.",
    .paintedCell = "Spalte %1, Zeile %2",
    .cellsBetween = "; ",
    .cellsLast = " und ",
    .chosen = "%1 gewählt.",
    .cleared = "0 Steine übrig. Gewonnen.",
    .opened = "Level %1 geöffnet.",
    .startsOver = "Das Level beginnt von vorn.",
    .saved = "Level gespeichert als %1.",
    .cursorCell = "Spalte %1, Zeile %2: %3.",
    .outside = "außerhalb",
    .stoneHeld = "Stein aufgenommen.",
    .noStoneHeld = "Kein Stein aufgenommen.",
    .editorChoice = "Editor: %1 gewählt.",
};

// Every field is set here as in German, but the captions are its own strings instead of the shared
// German ErrorCaption.
constexpr Wording English{
    .language = "en",
    .languageName = "English",
    .won = {"Congratulations! You have solved the level!", "Solved"},
    .openFailed = {"Could not open the file!", "Error"},
    .saveFailed = {"Could not save the file!", "Error"},
    .notALevel = {"This file is not a Tumblo level.", "Error"},
    .tooLarge = {"This file is too large for a Tumblo level.", "Error"},
    .tiles = {"wall", "empty cell", "red stone", "blue stone", "green stone", "yellow stone",
              "purple stone", "orange stone", "cyan stone", "pink stone"},
    .invisibleStone = "invisible stone",
    .oneStone = "1 stone",
    .stones = "%1 stones",
    .noStoneLeft = "No stone left.",
    .oneStoneLeft = "1 stone left.",
    .stonesLeft = "%1 stones left.",
    .oneMove = "1 move",
    .moves = "%1 moves",
    .left = "left",
    .right = "right",
    .pushedAndLies = "%1 pushed %2, lies in column %3, row %4.",
    .pushedAndDissolved = "%1 pushed %2, %3 dissolved.",
    .thenDissolved = "Then %1 dissolved.",
    .settledDissolved = "%1 dissolved.",
    .pickedUp = "%1 picked up.",
    .putDown = "%1 put down.",
    .blocked = "No room to push.",
    .solvedIn = "Solved in %1.",
    .restarted = "Restart.",
    .undone = "Move undone.",
    .editorOn = "Editor on.",
    .editorOff = "Editor off.",
    .painted = "%1 painted in %2.",
    .paintedCell = "column %1, row %2",
    .cellsBetween = "; ",
    .cellsLast = " and ",
    .chosen = "%1 chosen.",
    .cleared = "0 stones left. Solved.",
    .opened = "Level %1 opened.",
    .startsOver = "The level starts over.",
    .saved = "Level saved as %1.",
    .cursorCell = "Column %1, row %2: %3.",
    .outside = "outside",
    .stoneHeld = "Stone picked up.",
    .noStoneHeld = "No stone picked up.",
    .editorChoice = "Editor: %1 chosen.",
};

// German must stay first, because german() returns the front entry and wordingFor falls back to
// it. std::array deduces its size and type from the entries, so each new language is simply one
// more Wording here.
constexpr std::array Wordings{German, English};

} // namespace

// Maps a message id to its text and caption. MessageId::none, and any value the switch does not
// list, falls through to the empty None pair. Its static storage keeps the returned reference
// valid after the call.
const Wording::MessageText& Wording::message(MessageId id) const {
    static constexpr MessageText None{};
    switch (id) {
    case MessageId::none:
        break;
    case MessageId::won:
        return won;
    case MessageId::openFailed:
        return openFailed;
    case MessageId::saveFailed:
        return saveFailed;
    case MessageId::notALevel:
        return notALevel;
    case MessageId::tooLarge:
        return tooLarge;
    }
    return None;
}

// The span views the static array, so it stays valid for the whole program and never owns or
// copies the entries.
std::span<const Wording> wordings() {
    return Wordings;
}

const Wording& german() {
    return Wordings.front();
}

// A linear search for an exact tag match, so "en" finds English, while "en-US" or "EN" finds
// nothing and falls back to German.
const Wording& wordingFor(std::string_view language) {
    const auto* found = std::find_if(Wordings.begin(), Wordings.end(),
                                     [&](const Wording& w) { return w.language == language; });
    return found == Wordings.end() ? german() : *found;
}

} // namespace tumblo
