#include "world/map/UnitRenderer.hpp"

#include "characters/visual/overhead/NamePlate.hpp"
#include "characters/visual/overhead/PlateSpacing.hpp"
#include "engine/Engine.hpp"
#include "engine/animation/RigView.hpp"
#include "engine/scene/Node.hpp"
#include "engine/text/WorldText.hpp"

namespace solvarin {
namespace {

template <class T>
T* FindPart(Node& unit, std::string_view name) {
    Node* named = unit.FindByName(name);
    return (named ? *named : unit).GetComponentInChildren<T>();
}

} // namespace

void UnitRenderer::LoadVariable() {
    if (_spine) {
        return;
    }
    _unitName = FindPart<WorldText>(GetNode(), "unitName");
    _spine = FindPart<RigView>(GetNode(), "spine");
    _spineParent = _spine->GetNode().Parent();
    _shadow = GetNode().FindByName("shadow");
    // Its own name and titles stay put, and the plates of the players around it keep clear of them; a townsperson's
    // are read before strangers' plates.
    for (WorldText* text : GetNode().GetComponentsInChildren<WorldText>()) {
        if (!text->GetNode().GetComponentInParent<NamePlate>()) {
            Service<PlateSpacing>().AddFixed(*text, GetNode(), IsTownsperson());
        }
    }
}

void UnitRenderer::ChangeLayerMask(std::string_view layer, int orderLayer) {
    const SortingLayer sortingLayer = SortingLayerNamed(layer);
    GetNode().SetLayer(Layer::Named(layer));
    _spine->SetSorting(sortingLayer, SaturatingAdd(orderLayer, 1));
    // The name keeps its place among the names, but stands with every text of the world in front of every figure, so
    // that no pet or passer-by walks over it.
    _unitName->SetSorting(SortingLayer::Text, SaturatingAdd(orderLayer, 2));
}

void UnitRenderer::SetFlip(bool flip) {
    if (_flipped != flip) {
        _spineParent->SetLocalScale({flip ? -1.0f : 1.0f, 1});
        _flipped = flip;
    }
}

bool UnitRenderer::FaceFlip() const {
    return _spineParent->LocalScale().x >= 0;
}

} // namespace solvarin
