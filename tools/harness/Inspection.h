#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// What a player would see and could touch right now.
namespace harness {

struct Control {
    std::string path;
    /// A world point at which a tap reaches it.
    engine::Vec2 point;
};

struct VisibleText {
    std::string path;
    std::string text;
    bool overflows = false;
    /// Both as drawn, in the world.
    float fontSize = 0;
    engine::Rect area;
    bool scrolls = false;
};

/// Back to front.
std::vector<Control> ReachableControls();
/// Back to front.
std::vector<VisibleText> VisibleTexts();

/// Where the pictures and texts of `node` and below are drawn and can be seen, in the world; null when nowhere.
std::optional<engine::Rect> DrawnArea(const engine::Node& node);

/// Whether `name` is the end of the path in whole names. "Panel/Close" also matches with levels between the two.
bool PathMatches(std::string_view path, std::string_view name);
/// The frontmost reachable control whose path matches.
std::optional<Control> FindControl(std::string_view name);
/// The first node whose path matches, an active one if there is any; or null.
engine::Node* FindNode(std::string_view name);

}  // namespace harness
