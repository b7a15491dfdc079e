/*
 * Holds the current red dot kinds and hands the whole list, not the change, to the UI hub. Adding
 * or removing a single kind notifies only if the list really changed.
 */
#include "ui/manager/RedDotList.hpp"

#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <algorithm>

namespace solvarin {
namespace {

using enum Enum_RedDoteNotice;

constexpr Enum_RedDoteNotice BattleModeKinds[] = {
    OPEN_SVO_DEN,       OPEN_DAI_CHIEN_GIA_TOC, OPEN_DHVT, OPEN_TIEU_DOI_CHIEN, OPEN_SUPER_OMEGA, SON_THUY_PK,
    OPEN_DHVT_NHI_DONG, OPEN_DHVT_NGOAI_HANG,
};

} // namespace

RedDotList& UiManager::RedDots() {
    return Part<RedDotList>();
}

// Replaces the old list entirely and keeps any duplicates in the new one; the later removals erase
// every copy of a kind.
void RedDotList::AddDataToRedotList(std::vector<std::int32_t> kinds) {
    _kinds = std::move(kinds);
    CallReddotNotice();
}

void RedDotList::AddDotActionToList(std::int32_t kind) {
    if (std::ranges::find(_kinds, kind) == _kinds.end()) {
        _kinds.push_back(kind);
        CallReddotNotice();
    }
}

void RedDotList::RemoveDotActionFormList(std::int32_t kind) {
    if (std::erase(_kinds, kind) > 0) {
        CallReddotNotice();
    }
}

void RedDotList::RemoveRedDotPhoBan() {
    for (const Enum_RedDoteNotice kind : BattleModeKinds) {
        std::erase(_kinds, static_cast<std::int32_t>(kind));
    }
    // Sent once after all the erasing, even if no kind was removed.
    CallReddotNotice();
}

void RedDotList::CallReddotNotice() const {
    _ui.Hub().NotifyReddotNotice(_kinds);
}

} // namespace solvarin
