#pragma once
// The labels the scenes carry themselves, without a text key: button captions ("购买", "离开"),
// column heads ("现在", "更换"), the counter word after a count ("个"). They follow the script
// of the text table in use, so a Traditional Chinese device never sees them in Simplified
// beside Traditional item names and greetings.
//
// A scene writes the Simplified text and asks for its label:
//     button(frame, "CloseButton", sceneLabel("离开"), ...);
// and a new label gets its Traditional text in the table in scene_labels.cpp. A label missing
// there is logged and shown as written.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The label in the script of the table in use (building the table first when none exists).
std::string sceneLabel(std::string_view simplified);

// The table itself: each Simplified label with its Traditional text.
const std::vector<std::pair<std::string_view, std::string_view>>& sceneLabelTable();
