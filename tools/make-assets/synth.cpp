/*
 * Building blocks for the synthesised sounds. silence makes a zero buffer of a given length,
 * addNote mixes an additive note into a buffer, normalise scales the buffer to a peak, and
 * fadeEdges tapers both ends. Times in seconds are turned into sample counts at
 * tumblo::SampleRate.
 */
#include "tools/make-assets/synth.h"

#include "media/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {

namespace {

std::size_t samplesFor(double seconds) {
    // Rounds to the nearest sample, so a tiny duration can round down to zero samples.
    return static_cast<std::size_t>(std::lround(seconds * tumblo::SampleRate));
}

// Smooth 0..1 ramp (raised cosine).
double ramp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    // The result is 0 at x ≤ 0, 0.5 at x = 0.5 and 1 at x ≥ 1, and its slope is flat at both ends.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

} // namespace

std::vector<double> silence(double seconds) {
    return std::vector<double>(samplesFor(seconds));
}

void addNote(std::vector<double>& buffer, const Note& note, std::span<const Partial> timbre) {
    constexpr double release = 0.012;
    const std::size_t first = samplesFor(note.start);
    const std::size_t count = samplesFor(note.length);
    // Samples past the end of the buffer are dropped, so a note that runs long is cut off and the
    // buffer never grows.
    for (std::size_t i = 0; i < count && first + i < buffer.size(); ++i) {
        const double t = static_cast<double>(i) / tumblo::SampleRate;
        // The second ramp reaches zero exactly at the note's end, because (length - t) / release
        // falls from 1 to 0 over the last 12 ms.
        const double edge = ramp(t / note.attack) * ramp((note.length - t) / release);
        double value = 0.0;
        for (const Partial& p : timbre) {
            // The decay rate grows with the partial's ratio: ratio 1 decays at note.decay, and
            // ratio 3 decays at twice that rate.
            const double fade = std::exp(-t * note.decay * (0.5 + 0.5 * p.ratio));
            value += p.gain * fade * std::sin(2.0 * std::numbers::pi * note.pitch * p.ratio * t);
        }
        buffer[first + i] += note.gain * edge * value;
    }
}

void normalise(std::vector<double>& buffer, double peak) {
    double largest = 0.0;
    for (const double s : buffer) {
        largest = std::max(largest, std::abs(s));
    }
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (largest == 0.0) {
        return;
    }
    for (double& s : buffer) {
        s *= peak / largest;
    }
}

void fadeEdges(std::vector<double>& buffer, double fadeIn, double fadeOut) {
    const std::size_t in = std::min(samplesFor(fadeIn), buffer.size());
    const std::size_t out = std::min(samplesFor(fadeOut), buffer.size());
    for (std::size_t i = 0; i < in; ++i) {
        buffer[i] *= ramp(static_cast<double>(i) / static_cast<double>(in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        // Counting from the end, i = 0 is the last sample, which is multiplied by ramp(0) = 0.
        buffer[buffer.size() - 1 - i] *= ramp(static_cast<double>(i) / static_cast<double>(out));
    }
}

} // namespace assets
