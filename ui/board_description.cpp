/*
 * Builds the German sentences a screen reader hears about the board and the editor. cellName turns
 * a cell code, through tileIndex, into a word, and the describe functions combine such words with
 * columns, rows and stone counts in their singular or plural forms. spoken raises a sentence's
 * first letter, so that a lower-case name such as "leer" or "roter Stein" can begin one.
 */
#include "ui/board_description.h"

#include <QStringList>

#include <array>

namespace tumblo {

namespace {

// The stones "1" to "8", in the colours of the tile sheet.
constexpr std::array<const char*, 8> StoneNames{
    "roter Stein",     "blauer Stein",         "grüner Stein",   "gelber Stein",
    "violetter Stein", "orangefarbener Stein", "türkiser Stein", "rosa Stein",
};

// Three forms: 0 gives "Kein Stein", 1 the singular, and any other count the plural with its
// number.
QString stonesLeft(int count) {
    if (count == 0) {
        return QStringLiteral("Kein Stein übrig.");
    }
    if (count == 1) {
        return QStringLiteral("1 Stein übrig.");
    }
    return QStringLiteral("%1 Steine übrig.").arg(count);
}

QString stones(int count) {
    // Only 1 takes the singular; 0 gives "0 Steine".
    return count == 1 ? QStringLiteral("1 Stein") : QStringLiteral("%1 Steine").arg(count);
}

} // namespace

QString spoken(QString text) {
    // An empty text is returned as it is.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

QString describePush(const KeyReport& report, CellCode pushed) {
    if (!report.push) {
        return {};
    }
    const PushReport& push = *report.push;
    // A landing column left of the starting column means left; every other case is said as right.
    const QString way =
        push.landing.col < push.from.col ? QStringLiteral("links") : QStringLiteral("rechts");
    QString text = spoken(cellName(pushed));
    text += QStringLiteral(" nach %1 geschoben").arg(way);
    // A stone that met nothing is said with its new cell; otherwise only the number of stones that
    // dissolved with it.
    if (push.dissolved.empty()) {
        text += QStringLiteral(", liegt in Spalte %1, Zeile %2.")
                    .arg(push.landing.col)
                    .arg(push.landing.row);
    } else {
        text +=
            QStringLiteral(", %1 aufgelöst.").arg(stones(static_cast<int>(push.dissolved.size())));
    }
    // Adds up the stones of every settle round after the push, e.g. rounds of 2 and 3 add " Danach
    // 5 Steine aufgelöst.".
    int later = 0;
    for (const SettleRound& round : report.rounds) {
        later += static_cast<int>(round.dissolved.size());
    }
    if (later > 0) {
        text += QStringLiteral(" Danach %1 aufgelöst.").arg(stones(later));
    }
    return text;
}

QString describeWin(const KeyReport& report, CellCode pushed) {
    QString text = describePush(report, pushed);
    // With no push describePush returned an empty text, so only stones dissolved in settle rounds
    // can be said.
    if (!report.push) {
        // Stones that settled and met without a push (a board left by the
        // editor, say).
        int dissolved = 0;
        for (const SettleRound& round : report.rounds) {
            dissolved += static_cast<int>(round.dissolved.size());
        }
        if (dissolved > 0) {
            text = QStringLiteral("%1 aufgelöst.").arg(stones(dissolved));
        }
    }
    // The space goes in only when a sentence comes before the win.
    if (!text.isEmpty()) {
        text += QLatin1Char(' ');
    }
    return text + QStringLiteral("0 Steine übrig. Gewonnen.");
}

QString describeOpened(const QString& levelName) {
    return QStringLiteral("Level %1 geöffnet.").arg(levelName);
}

QString describePaint(CellCode code, const std::vector<Cell>& cells) {
    QStringList where;
    for (const Cell& cell : cells) {
        where.append(QStringLiteral("Spalte %1, Zeile %2").arg(cell.col).arg(cell.row));
    }
    // "A; B und C": a semicolon between cells, whose own comma stays inside.
    QString joined = where.join(QStringLiteral("; "));
    // E.g. three cells give "A; B; C", and the last "; " turns into " und " to give "A; B und C";
    // a single cell stays as it is.
    if (where.size() > 1) {
        const qsizetype last = joined.lastIndexOf(QStringLiteral("; "));
        joined.replace(last, 2, QStringLiteral(" und "));
    }
    return spoken(QStringLiteral("%1 gemalt in %2.").arg(cellName(code), joined));
}

QString describeChosen(CellCode code) {
    return spoken(QStringLiteral("%1 gewählt.").arg(cellName(code)));
}

QString describeSaved(const QString& fileName) {
    return QStringLiteral("Level gespeichert als %1.").arg(fileName);
}

QString cellName(CellCode code) {
    // Tile 0 is a wall and 1 an empty cell; tiles 2 to 9 name the stones in StoneNames order, e.g.
    // tile 3 is "blauer Stein".
    const int tile = tileIndex(code);
    if (tile == 0) {
        return QStringLiteral("Mauer");
    }
    if (tile == 1) {
        return QStringLiteral("leer");
    }
    return QString::fromUtf8(StoneNames[static_cast<std::size_t>(tile - 2)]);
}

QString describeBoard(const GameState& state, const TLevel& shown) {
    QString text =
        QStringLiteral("Spalte %1, Zeile %2: ").arg(state.CursorCol).arg(state.CursorRow);
    // The cursor may stand off the grid, and then it is said as "außerhalb" instead of a cell.
    const bool onBoard = state.CursorCol >= 1 && state.CursorCol <= Columns &&
                         state.CursorRow >= 1 && state.CursorRow <= Rows;
    text += onBoard ? cellName(shown.at(state.CursorCol, state.CursorRow))
                    : QStringLiteral("außerhalb");
    text += state.Selected ? QStringLiteral(". Stein aufgenommen. ")
                           : QStringLiteral(". Kein Stein aufgenommen. ");
    // The stones are counted in `shown`, the board being described.
    text += stonesLeft(countStones(shown));
    // Only in editor mode is the palette's chosen tile added.
    if (state.EditorMode) {
        text +=
            QStringLiteral(" Editor: %1 gewählt.").arg(cellName(codeOfTile(state.PaletteIndex)));
    }
    return text;
}

} // namespace tumblo
