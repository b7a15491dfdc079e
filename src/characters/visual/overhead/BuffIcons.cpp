/*
 * Keeps one icon node for each buff id, switches it on and off, and centres those that are on.
 */
#include "characters/visual/overhead/BuffIcons.hpp"

#include "core/items/Icons.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace solvarin {

namespace {

constexpr float Pitch = 0.42f;

} // namespace

void BuffIcons::Show(std::int64_t idIcon) {
    if (!_listIconBuff.contains(idIcon)) {
        Asset<Sprite> sprite = UtilityCode::GetIconBuff(idIcon);
        if (!sprite) {
            return;
        }
        Node& icon = _pattern->Clone(&GetNode());
        icon.GetComponent<SpriteRenderer>()->SetSprite(std::move(sprite));
        _listIconBuff[idIcon] = icon;
    }
    // Switched on before `Arrange`, which counts and places active icons only.
    _listIconBuff[idIcon]->SetActive(true);
    Arrange();
}

void BuffIcons::Hide(std::int64_t idIcon) {
    if (const auto found = _listIconBuff.find(idIcon); found != _listIconBuff.end()) {
        found->second->SetActive(false);
        Arrange();
    }
}

void BuffIcons::HideAll() {
    for (const auto& [id, icon] : _listIconBuff) {
        icon->SetActive(false);
    }
}

void BuffIcons::Arrange() {
    const auto isShown = [](const auto& entry) { return entry.second->IsActiveSelf(); };
    // Three icons start at -0.42 * 2 / 2 = -0.42 and stand at -0.42, 0 and 0.42; one alone stands
    // at 0. The map orders them by id, not by when they were shown.
    float x = -Pitch * static_cast<float>(std::ranges::count_if(_listIconBuff, isShown) - 1) / 2;
    for (const auto& entry : _listIconBuff) {
        if (isShown(entry)) {
            entry.second->SetLocalPosition({x, 0});
            x += Pitch;
        }
    }
}

} // namespace solvarin
