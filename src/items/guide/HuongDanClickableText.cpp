/*
 * A left click on a link in the label of the same node is turned into a number, and that number
 * selects the guide tab to open. Clicks beside a link, or with another button, do nothing.
 */
#include "items/guide/HuongDanClickableText.hpp"

#include "core/text/TextFormat.hpp"
#include "engine/base/Log.hpp"
#include "engine/widgets/Label.hpp"
#include "ui/manager/GuideLinks.hpp"

namespace solvarin {

void HuongDanClickableText::InitAction(std::function<void()> action) {
    linkAction.push_back(std::move(action));
}

void HuongDanClickableText::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Left) {
        return;
    }
    if (const std::optional<std::string> link = GetNode().GetComponent<Label>()->LinkAt(event.position)) {
        Follow(*link);
    }
}

void HuongDanClickableText::Follow(std::string_view link) {
    const std::optional<std::int32_t> place = UtilityCode::ReadWholeNumber<std::int32_t>(link);
    if (!place) {
        Log::Warning("A guide link leads nowhere: {}", link);
        return;
    }
    // Runs before the tab opens, so that a popup holding this text can close itself first.
    for (const auto& action : linkAction) {
        action();
    }
    OpenHuongDanTab(Enum_HuongDanShowType{*place});
}

} // namespace solvarin
