#pragma once

#include "engine/widgets/controls/Toggle.hpp"
#include "ui/hud/boards/BattleBoard.hpp"
#include "ui/hud/boards/SidePanel.hpp"
#include "ui/widgets/cells/PartyCells.hpp"

#include <string>

namespace solvarin {

struct PartyInfo;

/// The tracker, with a tab each for the quest log, the party and the battle mode.
class PanelNhiemVuVaToDoi final : public SidePanel {
public:
    void Init() override;
    void Dispose() override;

    // The tabs. The battle mode's takes the place of the quest log's.
    void Onclick_ShowNhiemVu();
    void Onclick_ShowToDoi();
    void Onclick_ShowPhoBan();

    /// `log` is markup; `idMap` is where the mission plays.
    void Add_LogNhiemVu(const std::string& log, std::int32_t idMap);
    void Onclick_DichChuyenNhiemVu();
    void OnClick_ShowNhiemVuTutorial();

    void UpdateInfoToDOi(const PartyInfo& partyInfo, bool isMaster);
    void DisBanToDoi();
    void Onclick_OpenToDoi();

    void SetDataPhoBan(const BattleStatePB& state);
    void SetActiveBtnExit(bool set) { btnThoatPhoBan->SetVisible(set); }
    void ThoatPhoBan();

    /// Back in the open world: drops the battle mode's page, if there is one.
    void CloseDataPhoBan();

private:
    enum class Page { Quest, Party, Battle };

    void ShowPage(Page page);

    /// What the party's page listens to, which ends when another page is chosen.
    Subscriptions _partyPage;

    Bound<Toggle> btnNhiemvu{this, "btnNhiemvu"};
    Bound<Button> btnNhiemvu1{this, "btnNhiemvu1"};
    Bound<Toggle> btnTodoi{this, "btnTodoi"};
    Bound<Toggle> btnPhoBan{this, "btnPhoBan"};

    Bound<Node> scollNhiemVu{this, "scollNhiemVu"};
    Bound<Button> openPopupTele{this, "openPopupTele"};
    Bound<Label> _textNvChinh{this, "_textNvChinh"};
    Bound<Button> _BtnHoanThanhNvChinh{this, "_BtnHoanThanhNvChinh"};
    std::int32_t idMapNhiemVu = 0;

    Bound<Node> scrollToDoi{this, "scrollToDoi"};
    Bound<Node> members{this, "members"};
    Bound<Button> openPopupToDoi{this, "openPopupToDoi"};
    BoundList<ItemInfoTargetPanelNhiemVuVaToDoi> ToDoiObj{this, "ToDoiObj"};
    Bound<Button> btnDuyetToDoi{this, "btnDuyetToDoi"};
    Bound<Button> btnTimToDoi{this, "btnTimToDoi"};

    Bound<BattleBoard> scrollPhoBan{this, "scrollPhoBan"};
    Bound<Button> btnThoatPhoBan{this, "btnThoatPhoBan"};
};

} // namespace solvarin
