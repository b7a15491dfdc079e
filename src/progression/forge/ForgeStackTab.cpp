#include "progression/forge/ForgeStackTab.hpp"

#include "progression/forge/ForgeBench.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <algorithm>

namespace solvarin {

void ForgeStackTab::Init(UiManager& ui) {
    ForgeTab::Init(ui);
    _holders = {&*equipSlot};
}

void ForgeStackTab::OnOpen() {
    ForgeTab::OnOpen();
    Listen(uiManager->Hub().CallUpdataUpgradeResporn, {this, &ForgeStackTab::SetupTextSucess});
}

void ForgeStackTab::UpgradeResporn(const Struct_InfoItemSlot& item, std::int64_t count) {
    Place(*equipSlot, item, count);
}

void ForgeStackTab::InputEquipPb(std::int64_t id, std::int64_t want) {
    ForgeBench* window = GetNode().GetComponentInParent<ForgeBench>();
    const Struct_InfoItemSlot* item = window ? window->FinSlot(id) : nullptr;
    if (!item) {
        return;
    }
    // The grid shows what the tab does not hold yet: what is taken is added to a stack of the same item.
    const std::int64_t take = std::min(want, item->Value);
    const bool same = equipSlot->IdItem == id && !equipSlot->Record().EquipData;
    Place(*equipSlot, *item, (same ? equipSlot->valueCount : 0) + take);
    Changed();
}

void ForgeStackTab::SetupTextSucess(bool isSucess) {
    if (isSucess) {
        equipSlot->Dispose();
        Changed();
    }
}

} // namespace solvarin
