#pragma once
#include "engine/scene/Bound.hpp"

#include <map>

namespace solvarin {

class SpriteRenderer;

/// A centred row of the icons of a unit's buffs. Template: "Ingame/Player/BuffIcons".
class BuffIcons final : public Component {
public:
    /// An id without a picture shows nothing.
    void Show(std::int64_t idIcon);
    void Hide(std::int64_t idIcon);
    void HideAll();

private:
    void Arrange();

    Bound<Node> _pattern{this, "icon"};
    /// Each is made when its id is first shown, and kept.
    std::map<std::int64_t, LastingRef<Node>> _listIconBuff;
};

} // namespace solvarin
