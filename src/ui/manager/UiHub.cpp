#include "ui/manager/UiHub.hpp"

#include "world/GameManager.hpp"

namespace solvarin {

// Out of line, so that only this file compiles the construction of every event.
UiHub::UiHub() = default;
UiHub::~UiHub() = default;

WorldHub* UiHub::World() {
    GameManager* game = GameManager::Instance();
    return game ? &game->Hub() : nullptr;
}

} // namespace solvarin
