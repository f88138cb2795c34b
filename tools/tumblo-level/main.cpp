#include "tools/tumblo-level/commands.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return tumblo::runTumbloLevel(args, std::cout, std::cerr);
}
