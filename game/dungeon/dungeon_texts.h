#pragma once
// What the dungeon's screens read: the run's messages by their "DUNGEONCTRL_" keys (with the
// Japanese fallbacks the keys carry), and the few button labels that have no key yet, kept
// here in one place.

#include <string>
#include <string_view>

namespace dungeon_texts {

// The text of `key`, `fallback` when the table lacks it.
std::string tr(std::string_view key, std::string_view fallback);
// Replaces "{0}", "{1}" in `pattern` with the arguments.
std::string format(std::string pattern, const std::string& a0, const std::string& a1 = {});
// A line break in a composed message.
inline constexpr std::string_view kBreak = "\n";

// Labels without a key, in the current language (Simplified or Traditional Chinese).
enum class Label {
    GoNext,
    BackHome,
    Yes,
    No,
    Buy,
    Decline,
    FirstBattleHint,
    FirstVictoryHint,
    AreaClearHint,
    Attack
};
// The label's text in the current language.
std::string label(Label which);

}  // namespace dungeon_texts
