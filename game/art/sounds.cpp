/*
 * Holds scores and effect recipes as code and turns them into audio clips on demand. A catalogue
 * maps each name to a function that makes its samples, and for music also to its score; a cache
 * keeps finished clips by name. sound() renders a clip in one go, while soundParts() splits the
 * same work into callables to be run in order, ending in the same cache. The cache has no lock, so
 * these calls belong on one thread.
 */
#include "game/art/sounds.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "game/art/synth.h"

namespace art {

namespace {

using synth::Blip;
using synth::Song;
using synth::Track;
using synth::Wave;

// Puts a space after every copy, including the last, so the tokens of neighbouring copies never
// run together. Gives an empty string when n is zero or less.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s + " ";
    }
    return out;
}

// Each token lasts two steps here and in bass(), but one step in arp() and drums(). A bar is
// therefore 8 tokens of melody against 16 of drums, and a hand-written part has to keep that ratio
// to stay level with the others.
Track melody(std::string pattern, Wave wave = Wave::Pulse25, float volume = 0.32f) {
    Track t;
    t.wave = wave;
    t.volume = volume;
    t.stepsPerToken = 2;
    t.pattern = std::move(pattern);
    t.vibrato = 0.18f;
    t.envelope = {0.004f, 0.15f, 0.55f, 0.07f};
    return t;
}

Track bass(std::string pattern, float volume = 0.5f) {
    Track t;
    t.wave = Wave::Triangle;
    t.volume = volume;
    t.stepsPerToken = 2;
    t.pattern = std::move(pattern);
    t.envelope = {0.003f, 0.05f, 0.85f, 0.03f};
    t.gate = 0.85f;
    return t;
}

Track arp(std::string pattern, float volume = 0.09f) {
    Track t;
    t.wave = Wave::Pulse12;
    t.volume = volume;
    t.stepsPerToken = 1;
    t.pattern = std::move(pattern);
    t.envelope = {0.002f, 0.06f, 0.3f, 0.03f};
    t.gate = 0.7f;
    return t;
}

Track drums(std::string pattern, float volume = 0.35f) {
    Track t;
    t.wave = Wave::Drums;
    t.volume = volume;
    t.stepsPerToken = 1;
    t.pattern = std::move(pattern);
    return t;
}

// Eight chords for eight bars: the melody has 64 tokens of two steps and the drum bar of 16 single
// steps is repeated 8 times, so both come to 128 steps. The shop, dungeon, battle and pedlar
// scores keep the same count.
Song mansion() {
    const std::string chords = "C Am F G C Am F G";
    Song s;
    s.bpm = 116;
    s.tracks = {
        melody("E5 - G5 - C6 - B5 G5  A5 - - E5 C5 - E5 -  F5 - A5 - C6 - A5 F5  G5 - - - D5 - . ."
               "  E5 F5 G5 - E5 - C5 -  A4 - C5 E5 A5 - G5 -  F5 E5 D5 - C5 - A4 -"
               "  B4 - D5 - G5 - . ."),
        bass(synth::bassLine(chords, 2, false)),
        arp(synth::arpeggio(chords, 4)),
        drums(repeat("k . h . s . h . k . h k s . h .", 8)),
    };
    return s;
}

Song shop() {
    const std::string chords = "F Dm Bb C F Dm Bb C";
    Song s;
    s.bpm = 132;
    s.tracks = {
        melody("C5 F5 A5 F5 C6 - A5 -  D5 F5 A5 - D6 - A5 -  Bb4 D5 F5 - Bb5 - A5 G5"
               "  C5 E5 G5 - C6 - . .  A5 G5 F5 - C5 - F5 -  D5 E5 F5 - A5 - F5 -"
               "  G5 F5 D5 - Bb4 - D5 -  E5 - G5 - F5 - . .",
               Wave::Pulse50, 0.26f),
        bass(synth::bassLine(chords, 2, true), 0.45f),
        arp(synth::arpeggio(chords, 4), 0.07f),
        drums(repeat("k . h h s . h . k h h . s . h h", 8), 0.32f),
    };
    return s;
}

Song dungeon() {
    const std::string chords = "Am F G Em Am F E E";
    Song s;
    s.bpm = 108;
    s.tracks = {
        melody("A4 - C5 - E5 - D5 C5  F4 - A4 - C5 - B4 A4  G4 - B4 - D5 - C5 B4  E5 - - - B4 - . ."
               "  A4 C5 E5 A5 G5 - E5 -  F5 - E5 D5 C5 - A4 -  B4 - G#4 - E4 - B4 -"
               "  E5 - D5 - B4 - G#4 -",
               Wave::Pulse50, 0.24f),
        bass(synth::bassLine(chords, 2, false), 0.55f),
        arp(synth::arpeggio(chords, 4), 0.06f),
        drums(repeat("k . . . h . . . s . . . h . . k", 8), 0.3f),
    };
    return s;
}

Song battleIntro() {
    Song s;
    s.bpm = 152;
    s.loop = false;  // exactly two bars: the loop is scheduled on its last sample
    s.tracks = {
        melody("E5 - E5 - E5 - F#5 -  G5 - A5 - B5 - - -", Wave::Pulse50, 0.3f),
        bass("E2 E2 E2 E2 E2 E2 E2 E2  B1 B1 B1 B1 B2 B2 B2 B2", 0.5f),
        drums("k . . . k . . . k . . . k . . .  s s s s s s s s s s s s s . s s", 0.35f),
    };
    // Overrides one field of the envelope melody() set; the index relies on the melody being
    // listed first.
    s.tracks[0].envelope.release = 0.02f;
    return s;
}

Song battle() {
    const std::string chords = "Em C D Em Em C D B";
    Song s;
    // Same tempo as battleIntro(), which leads into this loop, so change both together.
    s.bpm = 152;
    s.tracks = {
        melody("E5 . B4 E5 G5 - F#5 E5  C5 . G4 C5 E5 - D5 C5  D5 . A4 D5 F#5 - E5 D5"
               "  B4 - E5 - G5 - B5 -  E5 . B4 E5 G5 - A5 B5  C6 - B5 A5 G5 - E5 -"
               "  D5 - F#5 - A5 - D6 -  B5 - A5 - F#5 - D#5 -",
               Wave::Pulse25, 0.3f),
        bass(synth::bassLine(chords, 2, true), 0.5f),
        arp(synth::arpeggio(chords, 4), 0.07f),
        drums(repeat("k . h . s . h k k . h . s . h h", 8), 0.38f),
    };
    return s;
}

Song pedlar() {
    const std::string chords = "D C G D D C G A7";
    Song s;
    s.bpm = 96;
    s.tracks = {
        melody("F#5 - A5 - D6 - A5 -  G5 - E5 - C5 - E5 -  D5 - G5 - B5 - G5 -  A5 - F#5 - D5 - . ."
               "  F#5 E5 D5 - A4 - D5 -  E5 - G5 - C6 - B5 A5  B5 - G5 - D5 - B4 -"
               "  C#5 - E5 - G5 - A5 -",
               Wave::Pulse12, 0.34f),
        bass(synth::bassLine(chords, 2, false), 0.5f),
        drums(repeat("k . . h s . . h k . k h s . . h", 8), 0.28f),
    };
    return s;
}

Song win() {
    Song s;
    s.bpm = 140;
    s.loop = false;
    s.tail = 0.4f;
    s.tracks = {
        melody("C5 E5 G5 C6 - - G5 -  C6 - - - . . . .", Wave::Pulse50, 0.3f),
        melody("G4 C5 E5 G5 - - E5 -  G5 - - - . . . .", Wave::Pulse25, 0.18f),
        bass("C3 - - - - - G2 -  C3 - - - . . . .", 0.5f),
        drums("k . . . k . . . k . . . s . s .  k . . . . . . . o . . . . . . .", 0.35f),
    };
    return s;
}

Song lose() {
    Song s;
    s.bpm = 90;
    s.loop = false;
    s.tail = 0.5f;
    s.tracks = {
        melody("E5 - D#5 - D5 - C#5 - - - - -", Wave::Pulse25, 0.3f),
        bass("A2 - G#2 - G2 - F#2 - - - - -", 0.5f),
    };
    return s;
}

// Pitch scales the frequencies of the tonal layers and leaves their times alone, so one recipe
// serves several sounds. The middle layer glides from 240 to 90 at pitch 1, and from 408 to 153 at
// 1.7.
std::vector<float> hammer(float pitch) {
    return synth::renderEffect(
        {
            {Wave::Pulse50, 0.0f, 0.03f, 3000.0f * pitch, 3000.0f, 0.6f, 0.01f, true},
            {Wave::Pulse50, 0.0f, 0.12f, 240.0f * pitch, 90.0f * pitch, 0.5f, 0.04f, false},
            {Wave::Triangle, 0.005f, 0.25f, 1760.0f * pitch, 1740.0f * pitch, 0.35f, 0.07f, false},
        },
        0.6f);
}

std::vector<float> rankUp() {
    std::vector<Blip> b;
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f, 1568.0f};
    // The bound 6 has to match the length of notes. Starts run from 0 in steps of 0.07 to 0.35, so
    // the closing chord at 0.42 falls where a seventh note would.
    for (int i = 0; i < 6; ++i) {
        b.push_back({Wave::Pulse25, i * 0.07f, 0.3f, notes[i], notes[i], 0.4f, 0.12f, false});
    }
    b.push_back({Wave::Pulse50, 0.42f, 0.7f, 2093.0f, 2093.0f, 0.25f, 0.25f, false});
    b.push_back({Wave::Triangle, 0.42f, 0.7f, 1046.5f, 1046.5f, 0.4f, 0.3f, false});
    b.push_back({Wave::Pulse50, 0.42f, 0.4f, 6000.0f, 6000.0f, 0.08f, 0.1f, true});
    return synth::renderEffect(b, 0.6f);
}

std::vector<float> stamp() {
    return synth::renderEffect(
        {
            {Wave::Triangle, 0.0f, 0.18f, 160.0f, 55.0f, 0.8f, 0.06f, false},
            {Wave::Pulse50, 0.0f, 0.06f, 1500.0f, 1500.0f, 0.4f, 0.02f, true},
        },
        0.6f);
}

std::vector<float> click(float hz) {
    return synth::renderEffect({{Wave::Pulse50, 0.0f, 0.05f, hz, hz * 0.7f, 0.5f, 0.02f, false}},
                               0.45f);
}

struct Entry {
    bool music;
    std::function<std::vector<float>()> make;
    // Null for effects, whose entries leave it out; soundParts() uses that to tell what can be
    // split.
    Song (*song)() = nullptr;  // a piece of music's score, for rendering it a track at a time
};

// Built on the first call and constant afterwards. The name lists at the end are written out by
// hand, so a new entry has to be added to one of them as well.
const std::map<std::string, Entry>& catalogue() {
    static const std::map<std::string, Entry> c = {
        {"mansion", {true, [] { return synth::render(mansion()); }, mansion}},
        {"shop", {true, [] { return synth::render(shop()); }, shop}},
        {"dungeon", {true, [] { return synth::render(dungeon()); }, dungeon}},
        {"battle_intro", {true, [] { return synth::render(battleIntro()); }, battleIntro}},
        {"battle", {true, [] { return synth::render(battle()); }, battle}},
        {"pedlar", {true, [] { return synth::render(pedlar()); }, pedlar}},
        {"win", {true, [] { return synth::render(win()); }, win}},
        {"lose", {true, [] { return synth::render(lose()); }, lose}},
        {"tonkachi", {false, [] { return hammer(1.0f); }}},
        {"tonkachi2", {false, [] { return hammer(1.26f); }}},
        {"sound_rankup", {false, rankUp}},
        {"hanko", {false, stamp}},
        {"click", {false, [] { return click(1320.0f); }}},
        {"click2", {false, [] { return click(880.0f); }}},
        {"hit", {false, [] { return hammer(1.7f); }}},
        {"monster_down", {false, [] { return hammer(0.6f); }}},
    };
    return c;
}

std::map<std::string, bk::AudioClipPtr>& cache() {
    static std::map<std::string, bk::AudioClipPtr> c;
    return c;
}

}  // namespace

bk::AudioClipPtr sound(const std::string& name) {
    auto& c = cache();
    if (auto it = c.find(name); it != c.end()) {
        return it->second;
    }
    const auto& cat = catalogue();
    auto it = cat.find(name);
    // An unknown name is not cached, so the cache holds only names from the catalogue.
    if (it == cat.end()) {
        return nullptr;
    }
    bk::AudioClipPtr clip = bk::AudioClip::create(name, 1, synth::kRate, it->second.make());
    c[name] = clip;
    return clip;
}

std::vector<std::function<void()>> soundParts(const std::string& name) {
    const auto it = catalogue().find(name);
    // The end test must come before the dereference. For an effect, a cached clip or an unknown
    // name, the single part defers to sound(), which handles all three.
    if (cache().contains(name) || it == catalogue().end() || it->second.song == nullptr) {
        return {[name] { sound(name); }};
    }
    // The score is written out in the first part, the tracks rendered one a part, the mix
    // scaled and kept in the last: the samples are those sound() makes at once.
    auto render = std::make_shared<std::shared_ptr<synth::SongRender>>();
    // Writes out the score merely to count its tracks; the first part builds it again. The four
    // tracks of mansion() give 1 + 3 + 1 = 5 parts, the two of lose() give 3.
    const size_t tracks = it->second.song().tracks.size();
    std::vector<std::function<void()>> parts;
    // The parts share the outer pointer, whose inner one is empty until this part fills it. The
    // later parts dereference it unchecked, so they must run in order, once each.
    parts.emplace_back([render, make = it->second.song] {
        *render = synth::startRender(make());
        synth::renderNextTrack(**render);
    });
    // Starts at 1 because the first part has rendered track 0 already.
    for (size_t t = 1; t < tracks; ++t) {
        parts.emplace_back([render] { synth::renderNextTrack(**render); });
    }
    parts.emplace_back([render, name] {
        // sound() may have made the clip between two parts; the cached one is then kept, so all
        // callers go on sharing one clip.
        if (!cache().contains(name)) {
            cache()[name] =
                bk::AudioClip::create(name, 1, synth::kRate, synth::finishRender(**render));
        }
        // Frees the render even while the caller still holds the callables.
        render->reset();
    });
    return parts;
}

// False for an unknown name too; the jingles count as music.
bool isMusic(const std::string& name) {
    auto it = catalogue().find(name);
    return it != catalogue().end() && it->second.music;
}

const std::vector<std::string>& musicNames() {
    static const std::vector<std::string> names = {"mansion", "shop",   "dungeon", "battle_intro",
                                                   "battle",  "pedlar", "win",     "lose"};
    return names;
}

const std::vector<std::string>& effectNames() {
    static const std::vector<std::string> names = {
        "tonkachi", "tonkachi2", "sound_rankup", "hanko", "click", "click2", "hit", "monster_down"};
    return names;
}

}  // namespace art
