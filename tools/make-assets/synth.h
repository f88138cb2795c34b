#pragma once

#include <span>
#include <vector>

namespace assets {

// One overtone of a voice: frequency as a multiple of the note's pitch.
struct Partial {
    double ratio;
    double gain;
};

struct Note {
    double start;  // seconds
    double length; // seconds, including the release
    double pitch;  // Hz
    double gain;
    double attack; // seconds
    double decay;  // exponential decay rate per second
};

std::vector<double> silence(double seconds);

// Adds a note; higher partials die away faster, as with struck or blown
// instruments, and the note ends with a short cosine release so it never
// stops on a step.
void addNote(std::vector<double>& buffer, const Note& note, std::span<const Partial> timbre);

// Scales the whole buffer so that its largest magnitude becomes `peak`.
void normalise(std::vector<double>& buffer, double peak);

// Ramps the very start and end to zero to avoid clicks at playback edges.
void fadeEdges(std::vector<double>& buffer, double fadeIn, double fadeOut);

} // namespace assets
