#pragma once

#include "engine/scene/Node.hpp"
#include "engine/widgets/PointerHandler.hpp"

#include <functional>
#include <vector>

namespace solvarin {

/// Follows the underlined links of a guide text, `<Label component="HuongDanClickableText"/>`. A link's id is a
/// decimal `Enum_HuongDanShowType`: a shop, or the way to the bean tree.
class HuongDanClickableText : public Component, public PointerHandler {
public:
    /// Runs before a link is followed; several add up.
    void InitAction(std::function<void()> action);

    void OnPointerClick(const PointerEvent& event) override;

    /// What a click on that link does: the actions, then the place it names. An id that is no number does nothing.
    void Follow(std::string_view link);

private:
    std::vector<std::function<void()>> linkAction;
};

} // namespace solvarin
