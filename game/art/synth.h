#pragma once
// A small chiptune synthesiser: pulse, triangle and noise voices with envelopes, driven by
// step patterns written as text. Loops wrap their note tails around to the start, so a piece
// that loops has no seam.

#include <memory>
#include <string>
#include <vector>

namespace art::synth {

constexpr int kRate = 24000;  // frames per second of every generated clip

// The voice a track or blip plays: pulses of three widths, a triangle, or the drum kit.
enum class Wave { Pulse12, Pulse25, Pulse50, Triangle, Drums };

// How a note's level rises, settles and dies away.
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
    float volume = 0.3f;    // the voice's level in the mix
    int stepsPerToken = 2;  // sixteenths each token lasts
    std::string pattern;    // the tokens, as above
    Envelope envelope;
    float vibrato = 0.0f;  // depth in semitones, after a short delay
    float gate = 0.9f;     // share of the note's length that the key is held
};

// A piece of music: tracks played together at one tempo.
struct Song {
    int bpm = 120;              // quarter notes a minute
    bool loop = true;           // the clip plays round without a seam
    float tail = 0.0f;          // seconds added after the last step (not for loops)
    float peak = 0.7f;          // the mix is scaled to this peak
    std::vector<Track> tracks;  // played together, from the first step
};

// MIDI number of a note name ("A4" = 69); -1 when it is not a note.
int noteNumber(const std::string& token);
// The frequency in hertz of MIDI note `midi` (equal temperament, A4 = 440 Hz).
float noteFrequency(int midi);

// Mono PCM at kRate. A looping song is exactly its steps long.
std::vector<float> render(const Song& song);
// The same, a track at a time, so that the work can be spread over frames: start, render the
// tracks in turn, finish (which renders any left and scales the mix). The samples are those of
// render().
struct SongRender;
// Starts a song's render: nothing is synthesised yet.
std::shared_ptr<SongRender> startRender(const Song& song);
// Renders the next track; whether any is left.
bool renderNextTrack(SongRender& r);
// Renders the tracks left, scales the mix and hands over the samples.
std::vector<float> finishRender(SongRender& r);

// Helpers that write patterns from a chord list ("C Am F G7", one chord per bar of 16 steps).
// A bass line on the chords' roots and fifths: in eighths when `driving`, else in quarters.
std::string bassLine(const std::string& chords, int octave, bool driving);
// Broken chords in sixteenths over the same chord list.
std::string arpeggio(const std::string& chords, int octave);

// Sound effects: a sweep of a voice from one frequency to another with its own decay.
struct Blip {
    Wave wave = Wave::Pulse50;
    float start = 0.0f;     // seconds into the effect
    float length = 0.1f;    // seconds
    float fromHz = 880.0f;  // the pitch it starts at
    float toHz = 880.0f;    // the pitch it sweeps to by its end
    float volume = 0.5f;
    float decay = 0.05f;  // time constant of the level's fall (seconds)
    bool noise = false;   // a noise burst instead of a tone (fromHz is its brightness)
};
// Mono PCM at kRate of the blips mixed, scaled to `peak`.
std::vector<float> renderEffect(const std::vector<Blip>& blips, float peak);

}  // namespace art::synth
