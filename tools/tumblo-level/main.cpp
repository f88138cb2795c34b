#include "tools/tumblo-level/commands.h"

#include <iostream>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Help =
    "usage: tumblo-level show FILE\n"
    "       tumblo-level play (FILE | --builtin) KEY...\n"
    "       tumblo-level solve (FILE | --builtin) [--max-states N]\n"
    "       tumblo-level link FILE [--solution] [--challenge N]\n"
    "       tumblo-level unlink FRAGMENT OUT\n"
    "       tumblo-level daily YYYY-MM-DD OUT\n"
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
    "\n"
    "Columns count from 1 at the left, rows from 1 at the top; the cursor\n"
    "starts in column 5, row 6.\n"
    "\n"
    "Exit status: 0 done; 1 the level cannot be cleared; 2 wrong arguments, a\n"
    "file that cannot be opened or written, or a broken link; 3 the search\n"
    "stopped at its limit; 4 the solver failed.\n";

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << Help;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "tumblo-level " << TUMBLO_VERSION << '\n';
        return 0;
    }
    return tumblo::runTumbloLevel(args, std::cout, std::cerr);
}
