/*
 * Gives a panel its manager before Init runs, and ends its subscriptions on destruction.
 */
#include "ui/Panelbase.hpp"

#include "ui/manager/UiManager.hpp"

namespace solvarin {

void Panelbase::Start(UiManager& ui) {
    uiManager = ui;
    Init();
}

void Panelbase::OnDestroy() {
    if (uiManager) {
        Dispose();
    }
    EndListening();
}

} // namespace solvarin
