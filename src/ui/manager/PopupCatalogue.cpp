/*
 * Both accessors return the same part, Screens as its base class, so popups opened through one are
 * known to the other.
 */
#include "ui/manager/PopupCatalogue.hpp"

#include "ui/manager/UiManager.hpp"

namespace solvarin {

PopupCatalogue& UiManager::Popups() {
    return Part<PopupCatalogue>();
}

PopupRegistry& UiManager::Screens() {
    return Popups();
}

} // namespace solvarin
