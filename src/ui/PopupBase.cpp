#include "ui/PopupBase.hpp"

#include "engine/base/Log.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

namespace solvarin {

void PopupBase::Init(UiManager& ui) {
    uiManager = ui;
}

void PopupBase::Show() {
    GetNode().SetActive(true);
}

void PopupBase::Close() {
    // Whatever goes wrong in there, a popup that stayed open would block the player for good.
    Guarded("closing a popup", [this] { Dispose(); });
    GetNode().SetActive(false);
}

void PopupBase::OnEnable() {
    GetNode().SetAsLastSibling();
    _countedBy = GameManager::Instance();
    if (_countedBy) {
        _countedBy->Call_Plus_OpenPopupUI();
    }
}

void PopupBase::OnDisable() {
    if (const auto game = std::exchange(_countedBy, nullptr)) {
        game->Call_Sub_IsOpenPopupUI();
    }
}

} // namespace solvarin
