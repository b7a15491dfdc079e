#pragma once
#include "engine/assets/Assets.hpp"
#include "engine/scene/Component.hpp"

#include <vector>

namespace solvarin {

class Sprite;

/// Shows a list of sprites in turn on its node's `SpriteRenderer`.
/// Attributes: `sprites`, and `frameUpdate`, the fixed steps for each.
class SwitchSprite final : public Component {
private:
    void Configure(const Element& element) override;
    void OnFixedStep() override;

    std::vector<Asset<Sprite>> _sprites;
    int _frameUpdate = 20;
    int _frame = 0;
    std::size_t _index = 0;
};

} // namespace solvarin
