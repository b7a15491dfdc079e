/*
 * Draws a position as one of four pictures, which Configure reads from the element and Show picks
 * by number.
 */
#include "battlemodes/ranking/RankBadge.hpp"

#include "engine/render/Drawable.hpp"

#include <string>

namespace solvarin {

void RankBadge::Configure(const Element& element) {
    sprites = {SpriteAttribute(element, "first"), SpriteAttribute(element, "second"), SpriteAttribute(element, "third"),
               SpriteAttribute(element, "plain")};
}

void RankBadge::Show(std::int32_t position) {
    if (position < 1) {
        iconRank->GetNode().SetActive(false);
        txtIconRank->GetNode().SetActive(false);
        return;
    }
    const bool medal = position <= 3;
    iconRank->GetNode().SetActive(true);
    // Position 2 takes sprites[1] without a number and position 7 takes sprites[3] with "7", so
    // the order in Configure must stay.
    iconRank->SetSprite(sprites[medal ? position - 1 : 3]);
    txtIconRank->GetNode().SetActive(!medal);
    txtIconRank->SetText(medal ? std::string() : std::to_string(position));
}

} // namespace solvarin
