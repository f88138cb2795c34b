/*
 * Builds each game sound by mixing notes into a silent buffer of fixed length, then calling
 * normalise and fadeEdges on it. synthesise picks the builder for an effect.
 */
#include "tools/make-assets/sounds.h"

#include "tools/make-assets/synth.h"

#include <array>

namespace assets {

namespace {

// Equal-tempered pitches used by the jingles.
constexpr double G4 = 392.00;
constexpr double C5 = 523.25;
constexpr double E5 = 659.26;
constexpr double G5 = 783.99;
constexpr double C6 = 1046.50;
constexpr double G6 = 1567.98;

// The first value of each partial is a multiple of the note's pitch; 2.02 and 4.16 lie off whole
// multiples.
constexpr std::array<Partial, 2> ClickPartials{{{1.0, 1.0}, {2.02, 0.35}}};
constexpr std::array<Partial, 1> ThumpPartials{{{1.0, 1.0}}};
constexpr std::array<Partial, 4> BellPartials{{{1.0, 1.0}, {2.0, 0.45}, {3.0, 0.2}, {4.16, 0.12}}};
// Six harmonics with falling weights.
constexpr std::array<Partial, 6> Brass{
    {{1.0, 1.0}, {2.0, 0.6}, {3.0, 0.45}, {4.0, 0.3}, {5.0, 0.18}, {6.0, 0.1}}};

} // namespace

std::vector<double> moveSound() {
    auto buffer = silence(0.05);
    // A high click and a low thump mixed in the same 0.05 seconds.
    addNote(buffer, {0.0, 0.05, 1150.0, 0.6, 0.001, 110.0}, ClickPartials);
    addNote(buffer, {0.0, 0.05, 210.0, 0.5, 0.002, 70.0}, ThumpPartials);
    normalise(buffer, 0.35);
    fadeEdges(buffer, 0.0005, 0.004);
    return buffer;
}

std::vector<double> solveSound() {
    auto buffer = silence(0.45);
    addNote(buffer, {0.00, 0.45, C6, 0.8, 0.002, 6.0}, BellPartials);
    // The second bell comes in 0.07 later; 0.07 and 0.38 add up to the buffer's 0.45 seconds, so
    // both end together.
    addNote(buffer, {0.07, 0.38, G6, 0.7, 0.002, 7.0}, BellPartials);
    normalise(buffer, 0.6);
    fadeEdges(buffer, 0.001, 0.04);
    return buffer;
}

std::vector<double> winSound() {
    auto buffer = silence(1.3);
    // A rising call, a short turn, then a held major chord.
    addNote(buffer, {0.00, 0.15, G4, 0.8, 0.012, 2.5}, Brass);
    addNote(buffer, {0.14, 0.15, C5, 0.8, 0.012, 2.5}, Brass);
    addNote(buffer, {0.28, 0.15, E5, 0.8, 0.012, 2.5}, Brass);
    addNote(buffer, {0.42, 0.23, G5, 0.9, 0.012, 2.5}, Brass);
    addNote(buffer, {0.64, 0.13, E5, 0.7, 0.012, 2.5}, Brass);
    addNote(buffer, {0.76, 0.54, G5, 0.9, 0.015, 2.0}, Brass);
    // The held chord stacks C5, E5 and G5, with G5 on top at the higher weight; 0.76 and 0.54 add
    // up to the buffer's 1.3 seconds.
    addNote(buffer, {0.76, 0.54, E5, 0.5, 0.02, 2.0}, Brass);
    addNote(buffer, {0.76, 0.54, C5, 0.5, 0.02, 2.0}, Brass);
    normalise(buffer, 0.7);
    fadeEdges(buffer, 0.002, 0.08);
    return buffer;
}

std::vector<double> synthesise(tumblo::Effect effect) {
    // No default: a new effect without a synthesiser fails the build.
    switch (effect) {
    case tumblo::Effect::move:
        return moveSound();
    case tumblo::Effect::solve:
        return solveSound();
    case tumblo::Effect::win:
        return winSound();
    }
    // Reached only for a value outside the enumerators, such as a cast integer, and gives an empty
    // buffer.
    return {};
}

} // namespace assets
