#pragma once
// A small chiptune synthesiser: pulse, triangle and noise voices with envelopes, driven by
// step patterns written as text. Loops wrap their note tails around to the start, so a piece
// that loops has no seam.

#include <string>
#include <vector>

namespace art::synth {

constexpr int kRate = 24000;  // frames per second of every generated clip

enum class Wave { Pulse12, Pulse25, Pulse50, Triangle, Drums };

struct Envelope {
    float attack = 0.004f;  // seconds to full level
    float decay = 0.12f;    // seconds from full to the sustain level
    float sustain = 0.6f;   // level held while the note is down
    float release = 0.06f;  // seconds to silence after the note is let go
};

// One voice playing one pattern. Tokens are separated by spaces, one token per step of
// `stepsPerToken` sixteenths: a note ("C5", "F#3", "Bb4"), "-" holding the previous note,
// "." a rest. The drum voice reads "k" (kick), "s" (snare), "h" (hat), "o" (open hat).
struct Track {
    Wave wave = Wave::Pulse50;
    float volume = 0.3f;
    int stepsPerToken = 2;
    std::string pattern;
    Envelope envelope;
    float vibrato = 0.0f;  // depth in semitones, after a short delay
    float gate = 0.9f;     // share of the note's length that the key is held
};

struct Song {
    int bpm = 120;
    bool loop = true;
    float tail = 0.0f;  // seconds added after the last step (not for loops)
    float peak = 0.7f;  // the mix is scaled to this peak
    std::vector<Track> tracks;
};

// MIDI number of a note name ("A4" = 69); -1 when it is not a note.
int noteNumber(const std::string& token);
float noteFrequency(int midi);

// Mono PCM at kRate. A looping song is exactly its steps long.
std::vector<float> render(const Song& song);

// Helpers that write patterns from a chord list ("C Am F G7", one chord per bar of 16 steps).
std::string bassLine(const std::string& chords, int octave, bool driving);
std::string arpeggio(const std::string& chords, int octave);

// Sound effects: a sweep of a voice from one frequency to another with its own decay.
struct Blip {
    Wave wave = Wave::Pulse50;
    float start = 0.0f;  // seconds into the effect
    float length = 0.1f;
    float fromHz = 880.0f;
    float toHz = 880.0f;
    float volume = 0.5f;
    float decay = 0.05f;  // time constant of the level's fall (seconds)
    bool noise = false;   // a noise burst instead of a tone (fromHz is its brightness)
};
std::vector<float> renderEffect(const std::vector<Blip>& blips, float peak);

}  // namespace art::synth
