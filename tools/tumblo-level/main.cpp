/*
 * The program's entry point: --help, -h and --version are answered here when they are the only
 * argument, and every other argument list, an empty one included, goes to runTumbloLevel with
 * standard output and standard error.
 */
#include "tools/tumblo-level/commands.h"
#include "tools/tumblo-level/help.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    // argv[0], the program's path, is left out.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Help after a command, such as "show --help", is not handled here; runTumbloLevel receives
    // it.
    if (args.size() == 1 && tumblo::asksForHelp(args[0])) {
        std::cout << tumblo::ToolHelp;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << "tumblo-level " << TUMBLO_VERSION << '\n';
        return 0;
    }
    return tumblo::runTumbloLevel(args, std::cout, std::cerr);
}
