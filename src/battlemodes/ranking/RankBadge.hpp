#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"

#include <array>
#include <cstdint>

namespace solvarin {

/// A position on a board: the medals of the first three places without a number, then the plain badge with it.
/// Attributes: the four pictures `first`, `second`, `third` and `plain`.
class RankBadge final : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/Ranking/RankBadge";

    /// Positions count from 1; below that the badge shows nothing.
    void Show(std::int32_t position);

private:
    void Configure(const Element& element) override;

    Bound<Image> iconRank{this, "iconRank"};
    Bound<Label> txtIconRank{this, "txtIconRank"};
    std::array<Asset<Sprite>, 4> sprites;
};

} // namespace solvarin
