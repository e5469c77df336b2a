/*
 * Turns text step patterns and effect descriptions into mono samples by adding every sound into
 * one buffer. For a song, startRender sizes the buffer from the longest track, renderNextTrack
 * walks one track's tokens and passes notes to renderNote and drum letters to renderDrum, and
 * finishRender scales the sum to the song's peak. All voices write through Canvas, which settles
 * what happens past the buffer's end. The noise state carries on from one drum track to the next,
 * so the order of the tracks affects the samples. bassLine and arpeggio only write patterns for
 * the same tokeniser.
 */
#include "game/art/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <sstream>

namespace art::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Any run of white space is one separator, so the trailing space left by bassLine and arpeggio
// adds no token, and an empty text gives an empty list.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string t;
    while (in >> t) {
        out.push_back(t);
    }
    return out;
}

// A cheap, repeatable noise source (the same song always renders the same samples).
struct Noise {
    // Must not be zero: the shifts and xors below would then return zero for ever.
    uint32_t state = 0x1234567u;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The low 24 bits divided by 2^23 span 0 to just under 2, so the result runs from -1 to
        // just below 1.
        return static_cast<float>(state & 0xFFFFFFu) / 8388608.0f - 1.0f;
    }
};

// Band-limited step correction for the pulse edges, so the high notes do not buzz.
double polyBlep(double t, double dt) {
    // Just after the edge the correction climbs from -1 at t = 0 to 0 at t = dt. Added to a pulse
    // that has jumped to +1, it gives 0 on the edge itself, the middle of the jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the wrap it rises from 0 towards +1, bending the -1 side to the same middle.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One sample of a band-limited pulse of that duty at `phase` (0..1), the phase stepping `dt` a
// sample: +1 before the duty, -1 after, both edges corrected.
double pulseAt(double phase, double dt, double duty) {
    const double v = (phase < duty ? 1.0 : -1.0) + polyBlep(phase, dt);
    // Shifts the phase so that the falling edge sits at 0, the only place polyBlep corrects. With
    // a duty of 0.25, phase 0.1 becomes 0.85.
    double shifted = phase - duty;
    if (shifted < 0.0) {
        shifted += 1.0;
    }
    // Subtracted because this edge steps down, not up.
    return v - polyBlep(shifted, dt);
}

// Triangle and Drums share the default with Pulse50, so a tonal blip given Wave::Drums sounds as a
// square pulse.
double dutyOf(Wave w) {
    switch (w) {
        case Wave::Pulse12:
            return 0.125;
        case Wave::Pulse25:
            return 0.25;
        default:
            return 0.5;
    }
}

// Writes into the song buffer; loops wrap around, one-offs drop what falls past the end.
struct Canvas {
    // Borrowed, not owned: the vector must outlive the canvas.
    std::vector<float>& buf;
    bool wrap;
    void add(int64_t i, float v) const {
        const auto n = static_cast<int64_t>(buf.size());
        // An empty buffer would make the remainder below divide by zero.
        if (n == 0) {
            return;
        }
        // In a loop of 1000 frames, frame 1010 lands on frame 10, so a release that runs over the
        // end sounds on top of the start.
        if (wrap) {
            i %= n;
        } else if (i >= n) {
            return;
        }
        // The remainder of a negative frame is still negative or zero, so this test also guards
        // the wrapped case.
        if (i >= 0) {
            buf[static_cast<size_t>(i)] += v;
        }
    }
};

// Level at t seconds into a note whose key is let go at `held`. With the default envelope, t =
// 0.064 is halfway through the decay: 1 - 0.4 * 0.5 = 0.8.
float envelopeAt(const Envelope& e, double t, double held) {
    double level;
    // A zero attack or decay skips its branch for any x from 0 up, so neither division meets a
    // zero.
    auto sustained = [&](double x) {
        if (x < e.attack) {
            return x / e.attack;
        }
        const double d = x - e.attack;
        if (d < e.decay) {
            return 1.0 - (1.0 - e.sustain) * (d / e.decay);
        }
        return static_cast<double>(e.sustain);
    };
    if (t < held) {
        level = sustained(t);
    } else {
        // The release starts from the level reached at `held`, even in mid-attack, so a short note
        // does not jump. The floor of 1 ms keeps a zero release from dividing by zero.
        const double r = (t - held) / std::max(0.001f, e.release);
        level = r >= 1.0 ? 0.0 : sustained(held) * (1.0 - r);
    }
    return static_cast<float>(level);
}

// The note sounds for its gated length plus the release. A token of 0.25 s with gate 0.9 and
// release 0.06 is held for 0.225 s and lasts 0.285 s, overlapping the next token by 0.035 s.
void renderNote(const Canvas& c, const Track& tr, int64_t startFrame, double seconds, int midi) {
    const double freq = noteFrequency(midi);
    const double held = seconds * tr.gate;
    const double total = held + tr.envelope.release;
    const auto frames = static_cast<int64_t>(total * kRate);
    const double duty = dutyOf(tr.wave);
    double phase = 0.0;
    for (int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double f = freq;
        if (tr.vibrato > 0.0f && t > 0.18) {
            // The sine starts from zero at 0.18 s, so the pitch bends away without a jump;
            // dividing by 12 turns semitones into octaves.
            f *= std::pow(2.0, tr.vibrato * std::sin(kTwoPi * 5.5 * (t - 0.18)) / 12.0);
        }
        const double dt = f / kRate;
        double v;
        if (tr.wave == Wave::Triangle) {
            v = 4.0 * std::abs(phase - 0.5) - 1.0;
            v = std::round(v * 8.0) / 8.0;  // the stepped triangle of old sound chips
        } else {
            v = pulseAt(phase, dt, duty);
        }
        // Summing the steps, rather than computing phase from t, keeps the wave continuous while
        // vibrato changes the frequency.
        phase += dt;
        // One subtraction is enough as long as the frequency stays below kRate, which keeps dt
        // under 1.
        if (phase >= 1.0) {
            phase -= 1.0;
        }
        c.add(startFrame + i, static_cast<float>(v) * tr.volume * envelopeAt(tr.envelope, t, held));
    }
}

void renderDrum(const Canvas& c, char kind, int64_t startFrame, float volume, Noise& noise) {
    switch (kind) {
        case 'k': {  // a falling sine thump
            const auto frames = static_cast<int64_t>(0.16 * kRate);
            double phase = 0.0;
            for (int64_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                // The pitch drops from 155 Hz towards 45 Hz, so the phase is accumulated here too.
                const double f = 45.0 + 110.0 * std::exp(-t * 30.0);
                phase += f / kRate;
                const double v = std::sin(kTwoPi * phase) * std::exp(-t * 18.0);
                c.add(startFrame + i, static_cast<float>(v) * volume * 1.4f);
            }
            break;
        }
        case 's': {  // noise with a little body
            const auto frames = static_cast<int64_t>(0.14 * kRate);
            float held = 0.0f;
            for (int64_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                // Each noise value lasts two frames, which dulls the hiss compared with the hats.
                if (i % 2 == 0) {
                    held = noise.next();
                }
                const double body = std::sin(kTwoPi * 185.0 * t) * std::exp(-t * 35.0);
                const double v = held * std::exp(-t * 22.0) * 0.8 + body * 0.5;
                c.add(startFrame + i, static_cast<float>(v) * volume);
            }
            break;
        }
        case 'h':
        case 'o': {  // bright noise, short or open
            const double len = kind == 'h' ? 0.035 : 0.12;
            const auto frames = static_cast<int64_t>(len * kRate);
            float prev = 0.0f;
            for (int64_t i = 0; i < frames; ++i) {
                const double t = static_cast<double>(i) / kRate;
                const float n = noise.next();
                const float high = n - prev;  // crude high-pass: only the hiss
                prev = n;
                const double v = high * std::exp(-t * (kind == 'h' ? 90.0 : 28.0));
                c.add(startFrame + i, static_cast<float>(v) * volume * 0.35f);
            }
            break;
        }
        // Rests, "-" and unknown letters draw nothing and leave the noise state alone.
        default:
            break;
    }
}

// Splits a chord into root and quality. Octave 0 is appended only so that noteNumber can read the
// root, and its 12 is taken off again: "F#m" gives 18 - 12 = 6 and quality "m".
int chordRoot(const std::string& chord, std::string& quality) {
    size_t n = 1;
    if (chord.size() > 1 && (chord[1] == '#' || chord[1] == 'b')) {
        n = 2;
    }
    quality = chord.substr(n);
    const int root = noteNumber(chord.substr(0, n) + "0");
    return root < 0 ? 12 : root - 12;  // pitch class 0..11
}

// Semitones in the order root, third, fifth and perhaps seventh; bassLine relies on the fifth
// being at index 2. Tones may pass 11, as "Am" gives 9, 12, 16. An unknown quality is played as a
// major triad.
std::vector<int> chordTones(const std::string& chord) {
    std::string q;
    const int r = chordRoot(chord, q);
    if (q == "m") {
        return {r, r + 3, r + 7};
    }
    if (q == "7") {
        return {r, r + 4, r + 7, r + 10};
    }
    if (q == "m7") {
        return {r, r + 3, r + 7, r + 10};
    }
    return {r, r + 4, r + 7};
}

// The inverse of noteNumber, written with sharps only: 70 gives "A#4", never "Bb4". It needs a
// midi of 0 or more, since a negative remainder would index before the table.
std::string nameOf(int midi) {
    static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    return std::string(kNames[midi % 12]) + std::to_string(midi / 12 - 1);
}

}  // namespace

// Reads a letter, an optional accidental and a required octave that may be negative. "Bb4" is 11 -
// 1 = 10 plus (4 + 1) * 12, which is 70. A rest, a hold or a name without an octave gives -1.
int noteNumber(const std::string& token) {
    if (token.empty()) {
        return -1;
    }
    static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = token[0];
    if (letter < 'A' || letter > 'G') {
        return -1;
    }
    int n = kBase[letter - 'A'];
    size_t i = 1;
    if (i < token.size() && token[i] == '#') {
        ++n;
        ++i;
    } else if (i < token.size() && token[i] == 'b') {
        --n;
        ++i;
    }
    if (i >= token.size()) {
        return -1;
    }
    int octave = 0;
    bool negative = false;
    if (token[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= token.size()) {
        return -1;
    }
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            return -1;
        }
        octave = octave * 10 + (token[i] - '0');
    }
    if (negative) {
        octave = -octave;
    }
    return (octave + 1) * 12 + n;
}

float noteFrequency(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

struct SongRender {
    Song song;
    double stepSeconds = 0.0;  // one sixteenth
    std::vector<float> buf;
    Noise noise;
    size_t next = 0;  // the next track to render

    // Computed from the step number each time, so rounding never builds up. At 130 bpm a step is
    // 2769.23 frames, and step 13 falls on 36000, where thirteen rounded steps would reach only
    // 35997.
    int64_t stepFrame(int64_t step) const {
        return static_cast<int64_t>(std::llround(static_cast<double>(step) * stepSeconds * kRate));
    }
};

std::shared_ptr<SongRender> startRender(const Song& song) {
    auto r = std::make_shared<SongRender>();
    r->song = song;
    // The tempo must not be zero, as it divides here.
    r->stepSeconds = 60.0 / song.bpm / 4.0;
    int steps = 0;
    for (const auto& tr : song.tracks) {
        // The longest track sets the length; shorter ones are not repeated and stay silent after
        // their last token.
        steps = std::max(steps, static_cast<int>(tokens(tr.pattern).size()) * tr.stepsPerToken);
    }
    auto length = static_cast<size_t>(r->stepFrame(steps));
    // A loop gets no tail, because Canvas wraps its releases to the start.
    if (!song.loop) {
        length += static_cast<size_t>(song.tail * kRate);
    }
    r->buf.assign(length, 0.0f);
    return r;
}

// Renders the track at the cursor and moves the cursor on; calling it with nothing left is
// harmless and returns false.
bool renderNextTrack(SongRender& r) {
    if (r.next >= r.song.tracks.size()) {
        return false;
    }
    const Track& tr = r.song.tracks[r.next++];
    const Canvas canvas{r.buf, r.song.loop};
    const auto list = tokens(tr.pattern);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& t = list[i];
        const int64_t step = static_cast<int64_t>(i) * tr.stepsPerToken;
        if (tr.wave == Wave::Drums) {
            // The letters of one token sound together, so "kh" strikes kick and hat on the same
            // step.
            for (char k : t) {
                renderDrum(canvas, k, r.stepFrame(step), tr.volume, r.noise);
            }
            continue;
        }
        const int midi = noteNumber(t);
        // Holds are skipped here because the note before them has already counted them; a "-"
        // after a rest is silent.
        if (midi < 0) {
            continue;
        }
        size_t held = 1;
        // "C5 - - ." counts 3 tokens, which at 2 sixteenths each and 120 bpm is 6 * 0.125 = 0.75
        // s.
        while (i + held < list.size() && list[i + held] == "-") {
            ++held;
        }
        const double seconds = static_cast<double>(held * tr.stepsPerToken) * r.stepSeconds;
        renderNote(canvas, tr, r.stepFrame(step), seconds, midi);
    }
    return r.next < r.song.tracks.size();
}

std::vector<float> finishRender(SongRender& r) {
    while (renderNextTrack(r)) {
    }
    // The samples are moved out, so a render can be finished only once.
    std::vector<float> buf = std::move(r.buf);
    float peak = 0.0f;
    for (float v : buf) {
        peak = std::max(peak, std::abs(v));
    }
    // A silent mix is left as it is, since there is no peak to divide by. A quiet one is scaled up
    // as well as a loud one down.
    if (peak > 0.0f) {
        const float scale = r.song.peak / peak;
        for (float& v : buf) {
            v *= scale;
        }
    }
    return buf;
}

std::vector<float> render(const Song& song) {
    const std::shared_ptr<SongRender> r = startRender(song);
    return finishRender(*r);
}

// Both styles write 8 tokens per chord, so a 16-step bar needs a stepsPerToken of 2. "C" at octave
// 2, driving, gives C2 C3 C2 C3 C2 G2 C3 G2.
std::string bassLine(const std::string& chords, int octave, bool driving) {
    std::string out;
    for (const auto& chord : tokens(chords)) {
        const auto tones = chordTones(chord);
        const int root = tones[0] + (octave + 1) * 12;
        const int fifth = tones[2] + (octave + 1) * 12;
        if (driving) {  // eighths: root, octave, root, fifth ...
            const int line[8] = {root, root + 12, root, root + 12, root, fifth, root + 12, fifth};
            for (int n : line) {
                out += nameOf(n) + " ";
            }
        } else {  // quarters with a walk up to the fifth
            out += nameOf(root) + " - " + nameOf(fifth) + " - " + nameOf(root + 12) + " - " +
                   nameOf(fifth) + " - ";
        }
    }
    return out;
}

// Writes 16 tokens per chord, for a stepsPerToken of 1. The second half lifts the root an octave:
// "C" at octave 4 starts C4 E4 G4 E4 and later C5 E4 G4 E4. The seventh of a chord is not used.
std::string arpeggio(const std::string& chords, int octave) {
    std::string out;
    for (const auto& chord : tokens(chords)) {
        const auto tones = chordTones(chord);
        const int base = (octave + 1) * 12;
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int k = 0; k < 2; ++k) {
            for (int o : order) {
                const int n = base + tones[static_cast<size_t>(o) % tones.size()] +
                              (k == 1 && o == 0 ? 12 : 0);
                out += nameOf(n) + " ";
            }
        }
    }
    return out;
}

std::vector<float> renderEffect(const std::vector<Blip>& blips, float peak) {
    float end = 0.0f;
    for (const auto& b : blips) {
        end = std::max(end, b.start + b.length);
    }
    // The extra 0.02 s leaves a short silence after the last blip.
    std::vector<float> buf(static_cast<size_t>((end + 0.02f) * kRate), 0.0f);
    const Canvas canvas{buf, false};
    Noise noise;
    for (const auto& b : blips) {
        const auto frames = static_cast<int64_t>(b.length * kRate);
        const auto start = static_cast<int64_t>(b.start * kRate);
        double phase = 0.0;
        float held = 0.0f;
        // Frames each noise value is held: 6000 Hz gives 4, and a lower figure sounds duller. The
        // two floors prevent a division by zero here and a remainder by zero in the loop.
        const int hold = std::max(1, static_cast<int>(kRate / std::max(1.0f, b.fromHz)));
        for (int64_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double x =
                static_cast<double>(i) / static_cast<double>(std::max<int64_t>(1, frames));
            // Three factors: the decay, a 2 ms ramp that avoids a click at the start, and a cubic
            // fade that brings the level to zero at the end however slow the decay is.
            const double level = std::exp(-t / std::max(0.001f, b.decay)) *
                                 std::min(1.0, t / 0.002) * (1.0 - x * x * x);
            double v;
            if (b.noise) {
                if (i % hold == 0) {
                    held = noise.next();
                }
                v = held;
            } else {
                // Sweeps by equal ratios, as pitch is heard: 440 to 880 Hz passes 622 Hz halfway.
                // Both frequencies must be above zero for a tone.
                const double f = b.fromHz * std::pow(b.toHz / b.fromHz, x);
                const double dt = f / kRate;
                if (b.wave == Wave::Triangle) {
                    v = 4.0 * std::abs(phase - 0.5) - 1.0;
                } else {
                    v = pulseAt(phase, dt, dutyOf(b.wave));
                }
                phase += dt;
                if (phase >= 1.0) {
                    phase -= 1.0;
                }
            }
            canvas.add(start + i, static_cast<float>(v * level) * b.volume);
        }
    }
    float top = 0.0f;
    for (float v : buf) {
        top = std::max(top, std::abs(v));
    }
    if (top > 0.0f) {
        for (float& v : buf) {
            v *= peak / top;
        }
    }
    return buf;
}

}  // namespace art::synth
