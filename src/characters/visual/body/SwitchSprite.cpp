/*
 * Counts fixed steps and, whenever the count reaches `_frameUpdate`, hands the sprite renderer the
 * next of the sprites that `Configure` loaded.
 */
#include "characters/visual/body/SwitchSprite.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

void SwitchSprite::Configure(const Element& element) {
    _frameUpdate = element.Int("frameUpdate", _frameUpdate);
    for (const std::string_view path : element.Words("sprites")) {
        _sprites.push_back(Assets::Load<Sprite>(path));
    }
    if (_sprites.empty()) {
        element.Fail("SwitchSprite needs at least one sprite");
    }
}

void SwitchSprite::OnFixedStep() {
    // With 20, nineteen steps return here and the twentieth changes the sprite, the very first one
    // included.
    if (++_frame < _frameUpdate) {
        return;
    }
    _frame = 0;
    Ref<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>())->SetSprite(_sprites.at(_index));
    _index = (_index + 1) % _sprites.size();
}

} // namespace solvarin
