#pragma once

#include "battlemodes/hub/PhoBanTab.hpp"
#include "battlemodes/hub/PhoBanTabRows.hpp"
#include "core/catalogues/BossInfoUi.hpp"
#include "engine/animation/RigWidget.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/Widget.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/widgets/CountdownLabel.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <optional>

namespace solvarin {

struct BossWordlInfoPB;

/// A boss hunt: one button for each boss of its catalogue; the boss chosen shows its name, time, map, portrait and
/// drops, and its live state from the server: who felled it last, whether it can be joined now, and when it
/// renews. Joining leaves the hub open; the server's answer is the journey to the boss.
class SanBossTab : public PhoBanTab {
public:
    void Init(UiManager& ui) override;
    /// Chooses the first boss again.
    void Show() override;

    void SetupData(int index);
    void UpdateInfoDataBoss(const BossWordlInfoPB& info);
    void OnClick_JOinBoss();

    const std::vector<BossInfoUi>& Bosses() const { return bossInfoUis; }
    const BossInfoUi* Selected() const { return curentBossInfoUi ? &*curentBossInfoUi : nullptr; }

protected:
    explicit SanBossTab(std::string_view catalogue) : catalogueName(catalogue) {}

    void OnOpen() override;
    std::vector<TabPage> SubTabs() override;

private:
    void setlaytou();
    void ClearRenewal();

    std::string_view catalogueName;
    std::vector<BossInfoUi> bossInfoUis;
    BoundList<ItemSlotUI> itemSlotUI{this, "itemSlotUI"};
    Bound<RigWidget> portrait{this, "portrait"};
    Bound<Label> txtLastKill{this, "txtLastKill"};
    /// Stands in for the last killer while nobody has felled the boss yet.
    Bound<Label> txtNoLastKill{this, "txtNoLastKill"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtTime{this, "txtTime"};
    Bound<Label> txtMap{this, "txtMap"};
    Bound<Widget> conteninfo{this, "conteninfo"};
    Bound<CountdownLabel> txtTimeReNew{this, "txtTimeReNew"};
    Bound<Node> parentbtnJoinMapBoss{this, "parentbtnJoinMapBoss"};
    Bound<Button> btnJoinMapBoss{this, "btnJoinMapBoss"};
    std::optional<BossInfoUi> curentBossInfoUi;
};

class SanBoss final : public SanBossTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::SanBoss;

    SanBoss() : SanBossTab("BossInfo") {}
};

class SanBossLackhe final : public SanBossTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::SanBossLackhe;

    SanBossLackhe() : SanBossTab("BossInfo_lackhe") {}
};

class SanBossHacma final : public SanBossTab {
public:
    static constexpr PopupRow Row = PhoBanTabRows::SanBossHacma;

    SanBossHacma() : SanBossTab("BossInfo_hacma") {}
};

} // namespace solvarin
