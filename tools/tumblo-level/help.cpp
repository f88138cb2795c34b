/*
 * Holds the text the tool prints for help: one text for the whole tool and one for each command.
 * commandHelp looks a command up by its exact name in a fixed table, and asksForHelp decides which
 * words count as asking for help. Every text is a view of a string literal, so the views handed
 * out stay valid for the whole run.
 */
#include "tools/tumblo-level/help.h"

#include <array>
#include <utility>

namespace tumblo {

// The exit statuses listed at the end match the constants link_commands.cpp returns: 1 unsolvable,
// 2 wrong arguments or files, 3 search limit.
const std::string_view ToolHelp =
    "usage: tumblo-level show FILE\n"
    "       tumblo-level play (FILE | --builtin) KEY...\n"
    "       tumblo-level solve (FILE | --builtin) [--max-states N]\n"
    "       tumblo-level link FILE [--solution] [--challenge N]\n"
    "       tumblo-level unlink FRAGMENT OUT\n"
    "       tumblo-level daily YYYY-MM-DD OUT\n"
    "       tumblo-level COMMAND --help\n"
    "       tumblo-level --help | --version\n"
    "\n"
    "Runs the rules of the game Tumblo on a level file, without a window.\n"
    "\n"
    "  show FILE    print the board that opening FILE gives, and its stone count\n"
    "  play         play key presses (SPACE, LEFT, UP, RIGHT, DOWN or a\n"
    "               virtual-key code) and print every redraw, sound and\n"
    "               message, then the board, cursor, selection and stone count\n"
    "  solve        find the fewest pushes that clear the level and print\n"
    "               'pushes N', one line 'COLUMN ROW LEFT|RIGHT' per push,\n"
    "               then 'keys' and the key presses that play to the win\n"
    "  link         print the fragment of the level's link, from the '#' on;\n"
    "               --solution adds a shortest solution, --challenge N a push\n"
    "               count to beat\n"
    "  unlink       write the level of a link's fragment as the level file OUT,\n"
    "               and print its solution and challenge, if it has them\n"
    "  daily        write the level of the day as the level file OUT and print\n"
    "               'par N'\n"
    "  --builtin    the game's built-in level instead of a file\n"
    "  --max-states N   stop the search after N boards\n"
    "  -h, --help   this help; after a command, that command's\n"
    "\n"
    "Columns count from 1 at the left, rows from 1 at the top; the cursor\n"
    "starts in column 5, row 6. A file is read as the game reads it; one the\n"
    "game refuses is refused with the same reason.\n"
    "\n"
    "Exit status: 0 done; 1 the level cannot be cleared; 2 wrong arguments, a\n"
    "file that cannot be opened or written, or a broken link; 3 the search\n"
    "stopped at its limit; 4 the solver failed.\n";

namespace {

// One entry per command, keyed by the name as typed; a command missing here gets no help of its
// own, and with duplicate names only the first would ever be found.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> CommandHelps{{
    {"show", "usage: tumblo-level show FILE\n"
             "\n"
             "Prints the board that opening FILE in the game gives, a line a row\n"
             "between bars (bytes that are not plain text as \\xNN), and then\n"
             "'stones N'.\n"},
    {"play", "usage: tumblo-level play (FILE | --builtin) KEY...\n"
             "\n"
             "Opens FILE (or starts with the built-in level) and plays the keys:\n"
             "SPACE, LEFT, UP, RIGHT, DOWN or a virtual-key code. Prints every\n"
             "redraw, sound, message and dialog as it comes, then the board,\n"
             "'cursor COLUMN ROW', 'selected 0|1' and 'stones N'.\n"},
    {"solve", "usage: tumblo-level solve (FILE | --builtin) [--max-states N]\n"
              "\n"
              "Finds the fewest pushes that clear the level. Prints 'pushes N',\n"
              "one line 'COLUMN ROW LEFT|RIGHT' per push (the stone's cell before\n"
              "it), then 'keys' and a key sequence that play replays to the win;\n"
              "'unsolvable' (exit status 1) when none does. A search that keeps\n"
              "more boards than its limit stops (exit status 3); --max-states N\n"
              "sets the limit, else it is what fits in 1 GiB of memory.\n"},
    {"link", "usage: tumblo-level link FILE [--solution] [--challenge N]\n"
             "\n"
             "Prints the fragment of the level's link, from the '#' on.\n"
             "--solution adds a shortest solution (exit status 1 when there is\n"
             "none), --challenge N a push count from 1 to 9999 to beat.\n"},
    {"unlink", "usage: tumblo-level unlink FRAGMENT OUT\n"
               "\n"
               "Writes the level of a link's fragment (or of a whole link) as the\n"
               "level file OUT, and prints 'solution N' with a line\n"
               "'COLUMN ROW LEFT|RIGHT' a push, and 'challenge N', when the link\n"
               "has them. A broken fragment exits with status 2 and its reason.\n"},
    {"daily", "usage: tumblo-level daily YYYY-MM-DD OUT\n"
              "\n"
              "Writes the level of that day, the one the browser edition plays,\n"
              "as the level file OUT, and prints 'par N'.\n"},
}};

} // namespace

std::optional<std::string_view> commandHelp(std::string_view command) {
    // A linear search with an exact, case-sensitive comparison, so "Show" or "show " finds
    // nothing.
    for (const auto& [name, help] : CommandHelps) {
        if (name == command) {
            return help;
        }
    }
    // Unknown or empty command names end here.
    return std::nullopt;
}

bool asksForHelp(std::string_view word) {
    // Only these two exact spellings count; "-help" or "--HELP" do not. main checks this only when
    // the word is the sole argument.
    return word == "--help" || word == "-h";
}

} // namespace tumblo
