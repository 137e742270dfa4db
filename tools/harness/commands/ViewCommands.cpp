/*
 * Registers the commands that look at the game: its node tree, a screenshot, the reachable
 * controls, the visible texts, the recorded events and some counters. Most build JSON straight
 * into the answer, and lists are created as empty arrays first, so that finding nothing yields []
 * and not a missing key. Positions are converted from world space to pixels counted from the top
 * left.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "harness/Command.h"
#include "harness/Inspection.h"

namespace harness {

namespace {

using engine::Node;
using engine::Screen;

/// One indented line for each node: its name, then left, top, width and height on the screen.
void ListChildren(const Node& parent, std::size_t depth, Json& lines) {
    for (const Node* node : parent.Children()) {
        const engine::Rect rect = node->WorldRect();
        // World y grows upwards, so the top left corner joins the smallest x with the largest y.
        const Vec2 corner = Screen::ToTopLeft({rect.min.x, rect.max.y});
        // The empty string padded to a width of depth makes the indent: a node at depth 2 starts
        // after two spaces.
        lines.push_back(fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}{}", "", depth, node->Name(), corner.x,
                                    corner.y, rect.Size().x, rect.Size().y, node->IsActiveSelf() ? "" : " inactive"));
        // An inactive node is listed and marked, but its children are left out.
        if (node->IsActiveSelf()) ListChildren(*node, depth + 1, lines);
    }
}

const Command::Registration tree("tree [PATH]", [](Command& command) {
    // Without a path the listing starts at the top of the scene; a path that leads nowhere gives
    // null and fails below.
    const Node* top = command.HasMore() ? FindNode(command.Rest()) : &engine::Scene::Top();
    if (!top) return command.Fail("no such node");
    command.answer["path"] = top->Path();
    // The assignment returns the new array, which the recursion fills in place. The top node
    // itself is named only in "path"; the lines begin with its children.
    ListChildren(*top, 0, command.answer["nodes"] = Json::array());
});

const Command::Registration shot("shot FILE.png [SCALE]", [](Command& command) {
    const std::string_view file = command.Word();
    const float scale = command.HasMore() ? command.Number(0.05f, 2) : 1;
    // The && keeps a rejected command from writing a file; the failure message is for a shot that
    // was tried and did not succeed.
    if (command.Ready() && !command.game.Shot(file, scale)) command.Fail(fmt::format("cannot write {}", file));
});

const Command::Registration controls("controls", [](Command& command) {
    Json& list = command.answer["controls"] = Json::array();
    for (const Control& control : ReachableControls()) {
        const glm::ivec2 pixel = glm::round(Screen::ToTopLeft(control.point));
        list.push_back({{"path", control.path}, {"x", pixel.x}, {"y", pixel.y}});
    }
});

const Command::Registration texts("texts", [](Command& command) {
    Json& list = command.answer["texts"] = Json::array();
    for (const VisibleText& text : VisibleTexts()) {
        list.push_back({{"path", text.path}, {"text", text.text}, {"overflows", text.overflows}});
    }
});

const Command::Registration events("events", [](Command& command) {
    Json& list = command.answer["events"] = Json::array();
    for (const platform::Activity& event : command.game.TakeEvents()) {
        Json params = Json::object();
        // The visitor turns whichever type the variant holds into its own JSON type, so a number
        // stays a number and isn't quoted.
        for (const auto& [key, value] : event.params) params[key] = std::visit([](auto v) { return Json(v); }, value);
        list.push_back({{"sink", event.sink}, {"name", event.name}, {"params", params}});
    }
});

const Command::Registration stats("stats", [](Command& command) {
    command.answer.update({{"nodes", engine::Scene::CountNodes()},
                           {"tweens", engine::CountTweens()},
                           {"drawCalls", command.game.DrawCalls()},
                           {"missing", engine::Resources::Missing},
                           {"errors", command.game.Errors()}});
});

}  // namespace

}  // namespace harness
