#pragma once
// The game's music and sound effects, synthesised on first use and kept for the process.
//
// Music: "mansion", "shop", "dungeon", "battle_intro" (plays once) and "battle" (loops on from
// the intro's last sample), "pedlar", and the jingles "win" and "lose".
// Effects: "tonkachi", "tonkachi2" (hammer strokes), "sound_rankup", "hanko" (a stamp),
// "click" and "click2" (button press and release), "hit" (a blow in battle) and "monster_down"
// (a monster falls).

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace art {

// The clip of that name, made the first time it is asked for; null for an unknown name.
bk::AudioClipPtr sound(const std::string& name);
// The same clip made in parts called in turn (a piece of music a track a part), so that its
// synthesis can be spread over frames; one part for an effect or a clip made already.
std::vector<std::function<void()>> soundParts(const std::string& name);
// Whether `name` is a piece of music rather than a sound effect.
bool isMusic(const std::string& name);
// The names of every piece of music.
const std::vector<std::string>& musicNames();
// The names of every sound effect.
const std::vector<std::string>& effectNames();

}  // namespace art
