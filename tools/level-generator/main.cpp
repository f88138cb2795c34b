/*
 * Passes the arguments after the program name to runLevelGenerator and returns its status.
 */
#include "tools/level-generator/generator_commands.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return tumblo::runLevelGenerator(args, std::cout, std::cerr);
}
