/*
 * Fills a boss hunt tab from two sources: the catalogue gives each boss's fixed details, and the
 * server gives its live state. Init loads the catalogue and turns each boss into a sub-tab whose
 * callback is SetupData; that draws the fixed part and asks for the state, which
 * UpdateInfoDataBoss draws when it arrives.
 */
#include "battlemodes/hunt/SanBoss.hpp"

#include "core/bundles/Animations.hpp"
#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

#include <map>

namespace solvarin {
namespace {

constexpr std::int64_t MsPerSecond = 1000;

/// The hunts' catalogues, each read once.
struct HuntCatalogues {
    // The keys are views that do not own their text, so each name must outlive the map. The hunts
    // shown pass string literals, which do.
    std::map<std::string_view, LazyCatalogue<BossInfoUi>> byName;

    const std::vector<BossInfoUi>& Rows(std::string_view name) {
        // try_emplace builds a catalogue only for a new name; a repeated name returns the entry
        // already there.
        return byName.try_emplace(name, name).first->second.Rows();
    }
};

} // namespace

void SanBossTab::Init(UiManager& ui) {
    // The bosses must be loaded before the base Init, which calls SubTabs; with the list still
    // empty, the tab would get no buttons.
    bossInfoUis = Service<HuntCatalogues>().Rows(catalogueName);
    Log::Info("{}: {} bosses", catalogueName, bossInfoUis.size());
    PhoBanTab::Init(ui);
    btnJoinMapBoss->Clicked.Add(this, &SanBossTab::OnClick_JOinBoss);
    txtTimeReNew->Ended.Add(this, &SanBossTab::ClearRenewal);
}

std::vector<TabPage> SanBossTab::SubTabs() {
    std::vector<TabPage> tabs;
    for (int index = 0; index < std::ssize(bossInfoUis); ++index) {
        const BossInfoUi& boss = bossInfoUis[static_cast<std::size_t>(index)];
        tabs.push_back({.caption = boss.name, .then = {this, [this, index] { SetupData(index); }}});
    }
    return tabs;
}

void SanBossTab::OnOpen() {
    Listen(uiManager->Hub().CallDataInfoBossData, {this, &SanBossTab::UpdateInfoDataBoss});
}

void SanBossTab::Show() {
    // The first boss is chosen again, which asks for its state.
    PhoBanTab::Show();
}

void SanBossTab::SetupData(int index) {
    if (index < 0 || index >= std::ssize(bossInfoUis)) {
        return;
    }
    // The optional holds a copy of the row, and the join button later reads its id from there.
    const BossInfoUi& boss = curentBossInfoUi.emplace(bossInfoUis[static_cast<std::size_t>(index)]);
    txtName->SetPlainText(boss.name);
    // An id of 0 hides the button's parent, whatever the server says of the button itself.
    parentbtnJoinMapBoss->SetActive(boss.id != 0);
    txtTime->SetPlainText(boss.time);
    txtMap->SetPlainText(boss.mapName);

    UtilityCode::SetAssetDataSpineEnemyInstance_Bundle(*portrait, boss.spinId);
    UtilityCode::SetAnimationSpine(*portrait, "idle", true);
    portrait->GetNode().SetLocalScale({boss.sizeScale, boss.sizeScale});

    const std::vector<giftJson>& drops = boss.listGiftDieRandom;
    // Walks the slots, not the drops: with 3 drops and 5 slots, the last two are cleared, while
    // drops beyond the last slot are not shown.
    for (int slot = 0; slot < itemSlotUI.Count(); ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (at < drops.size()) {
            itemSlotUI[slot].InitShowSmallInfo(drops[at].infoId, drops[at].number);
        } else {
            itemSlotUI[slot].Dispose();
        }
    }
    SendMsgUtils::SenInfoBoss(boss.spinId);
    setlaytou();
}

void SanBossTab::UpdateInfoDataBoss(const BossWordlInfoPB& info) {
    // The state is the chosen boss's: the message names no other that this tab could tell apart.
    if (info.timeRenew <= 0) {
        ClearRenewal();
    } else {
        // Integer division cuts the time to whole seconds: 12,999 ms starts at 12,000.
        txtTimeReNew->Start(info.timeRenew / MsPerSecond * MsPerSecond);
    }
    txtLastKill->SetPlainText(info.lastKill);
    txtNoLastKill->SetVisible(info.lastKill.empty());
    btnJoinMapBoss->SetVisible(info.Active);
    setlaytou();
}

void SanBossTab::OnClick_JOinBoss() {
    if (curentBossInfoUi) {
        SendMsgUtils::PlayerJoinSpecialByIdBoss(curentBossInfoUi->id);
    }
}

// Serves both a state without a renewal time and the countdown's own end.
void SanBossTab::ClearRenewal() {
    txtTimeReNew->Stop();
    txtTimeReNew->GetNode().GetComponent<Label>()->SetText("");
}

void SanBossTab::setlaytou() {
    conteninfo->LayoutNow();
}

} // namespace solvarin
