#include "ui/Panelbase.hpp"

#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin {

void Panelbase::OnStart() {
    GameManager* game = GameManager::Instance();
    uiManager = game ? &game->uiManager() : GetNode().GetComponentInParent<UiManager>();
}

} // namespace solvarin
