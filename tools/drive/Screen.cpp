/*
 * Answers what a player can see and touch at this moment, reading the live scene tree and the UI
 * system anew on each call. A target is first resolved to nodes, either by walking the tree for a
 * name path or by searching the visible texts. A node then becomes a window pixel, through the UI
 * system if it has a `Widget` and through the camera's view if it stands in the world.
 */
#include "tools/drive/Screen.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/text/Markup.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/Widget.hpp"
#include "ui/hud/controls/PanelJoystick.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace solvarin {
namespace {

using ShownText = UiSystem::ShownText;

std::vector<ShownText> ShownTexts() {
    std::vector<ShownText> texts;
    for (const WorldText* text : Scenes::Root().GetComponentsInChildren<WorldText>(Search::ActiveOnly)) {
        if (text->IsRunning() && text->GetColor().a > 0 && text->WorldBounds().Overlaps(VisibleWorld())) {
            texts.push_back({&text->GetNode(), Markup::Strip(text->Text())});
        }
    }
    // World texts must stay before those of the UI: `Matches` turns this order round to put the
    // front-most first.
    std::ranges::move(Service<UiSystem>().VisibleTexts(), std::back_inserter(texts));
    std::erase_if(texts, [](const ShownText& shown) { return shown.text.empty(); });
    return texts;
}

// The path shrinks as its leading names are met, and the rest may lie at any depth below. With
// "PopupShop/btnClose", everything under a PopupShop is searched for "btnClose", while its
// siblings still look for the whole path. An inactive node rules out its whole subtree.
void CollectNamed(Node& node, std::string_view path, std::vector<Node*>& found) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    if (node.Name() == path) {
        found.push_back(&node);
    } else if (const size_t slash = path.find('/'); slash != path.npos && node.Name() == path.substr(0, slash)) {
        path.remove_prefix(slash + 1);
    }
    for (const auto& child : node.Children()) {
        CollectNamed(*child, path, found);
    }
}

/// The joystick's area is the one widget that hands a press on to the unit behind it.
bool HidesTheWorld(Vec2 windowPoint) {
    UiSystem& ui = Service<UiSystem>();
    return ui.IsOverWidget(windowPoint) && !ui.HitTest(windowPoint)->GetComponent<PanelJoystick>();
}

std::optional<Vec2> WorldTapPoint(Node& node) {
    // A name plate has no collider; it stands for the figure that carries it.
    const Collider* collider = node.GetComponentInChildren<Collider>(Search::ActiveOnly);
    if (!collider) {
        collider = node.GetComponentInParent<Collider>();
    }
    // Without a collider on, under or above it, a node is tapped at its own position.
    const Vec2 spot = collider ? collider->Bounds().Center() : node.Position();
    const Vec2 point = ViewToWindow(VisibleWorld()).Point(spot);
    if (!VisibleWorld().Contains(spot) || HidesTheWorld(point)) {
        return std::nullopt;
    }
    return point;
}

} // namespace

std::string Target::Describe() const {
    const std::string spelt = isText ? '"' + value + '"' : value;
    return nth > 0 ? fmt::format("{} {}", spelt, nth) : spelt;
}

Target Text(std::string part) {
    Target target(std::move(part));
    target.isText = true;
    return target;
}

Target Nth(Target target, int n) {
    target.nth = n;
    return target;
}

std::vector<std::string> Screen::Texts() {
    std::vector<std::string> texts;
    for (ShownText& shown : ShownTexts()) {
        texts.push_back(std::move(shown.text));
    }
    return texts;
}

std::string Screen::TextOf(const Node& node) {
    std::string joined;
    for (const ShownText& shown : ShownTexts()) {
        if (shown.node == &node || shown.node->IsInside(node)) {
            joined += joined.empty() ? shown.text : ' ' + shown.text;
        }
    }
    return joined;
}

std::vector<Node*> Screen::Matches(const Target& target) {
    std::vector<Node*> found;
    if (!target.isText) {
        CollectNamed(Scenes::Root(), target.value, found);
    } else {
        // Counted, texts go in painting order; otherwise the likeliest comes first.
        std::vector<ShownText> texts = ShownTexts();
        if (target.nth == 0) {
            std::ranges::reverse(texts);
            // Stable, so that front stays before back within both groups. For `Text("Shop")` and
            // texts painted as "Shop", "Shop now", "Shop", the result is the third, the first,
            // then "Shop now".
            std::ranges::stable_partition(texts, [&](const ShownText& shown) { return shown.text == target.value; });
        }
        for (const ShownText& shown : texts) {
            if (shown.text.find(target.value) != std::string::npos) {
                found.push_back(shown.node);
            }
        }
    }
    if (target.nth > 0) {
        // Counting past the last match gives an empty list: with two matches, 3 finds nothing.
        const auto n = static_cast<std::size_t>(target.nth);
        return n <= found.size() ? std::vector{found[n - 1]} : std::vector<Node*>{};
    }
    return found;
}

bool Screen::IsShown(Node& node) {
    // A node without a `Widget` counts as shown even outside the camera's view; `TapPoint` is what
    // refuses it there.
    return !node.GetComponent<Widget>() || Service<UiSystem>().VisibleRect(node);
}

std::optional<Vec2> Screen::TapPoint(Node& node) {
    return node.GetComponent<Widget>() ? Service<UiSystem>().TapPoint(node) : WorldTapPoint(node);
}

} // namespace solvarin
