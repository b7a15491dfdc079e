#pragma once

#include "engine/base/Color.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/cells/PartyCells.hpp"
#include "world/model/PartyInfo.hpp"

#include <vector>

namespace solvarin {

struct ToDoiGiaiTanInfo;

/// The party page: the player's party, one card per member, with the element lines its online members light, and the
/// leader's switches; or, without a party, the open parties to ask to join and the way to make one.
class UiToDoi final : public PopupBase {
public:
    static constexpr PopupRow Row{"UiToDoi", "UI/Popup/PopupCharacter/TabTinhNang/ToDoi/ToDoi", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    void UpdateToDoiInfo(const PartyInfo& party, bool master);
    void ReloadData(const std::vector<PartyInfoCharacter>& members);
    void CheckElement();
    void Disband(const ToDoiGiaiTanInfo& event);
    void UpdateInfoOtherToDoi(const ListToDoiShortPB& list);
    void SetLockToDoi(const PBBool& pb);
    void OnClickTimToDoi();
    void OnClickXemToDoi();
    void OnClick_TuDuyet(bool on);
    void OnChangevalue_ToggleLock(bool lock);

    /// Applications are approved at once unless the preference holds this.
    static constexpr int AskEachTime = 1;

protected:
    void OnOpen() override;

private:
    Bound<Node> toDoiPlayerScoll{this, "toDoiPlayerScoll"};
    Bound<Node> _timToDoiScoll{this, "_timToDoiScoll"};
    Bound<Node> _holderItemToDoi{this, "_holderItemToDoi"};
    Bound<Node> txtNoParty{this, "txtNoParty"};
    BoundList<ItemUIInfoSmall> itemUIInfoSmalls{this, "itemUIInfoSmalls"};
    BoundList<Label> txtElementLine{this, "txtElementLine"};
    Bound<Label> txtToDoiCount{this, "txtToDoiCount"};
    Bound<Button> btnGiaiTan{this, "btnGiaiTan"};
    Bound<Button> btnRoiToDoi{this, "btnRoiToDoi"};
    Bound<Button> btnTimToDoi{this, "btnTimToDoi"};
    Bound<Button> btnXemToDoi{this, "btnXemToDoi"};
    Bound<Button> btnTaoToDoi{this, "btnTaoToDoi"};
    Bound<Button> btnListReq{this, "btnListReq"};
    Bound<Button> btnTuDuyetOff{this, "btnTuDuyetOff"};
    Bound<Button> btnTuDuyetOn{this, "btnTuDuyetOn"};
    Bound<Button> btnlockOff{this, "btnlockOff"};
    Bound<Button> btnlockOn{this, "btnlockOn"};
    std::vector<Ref<ItemToDoi>> itemToDois;
    std::vector<PartyInfoCharacter> data;
    Color lineON{58 / 255.f, 66 / 255.f, 240 / 255.f, 1};
    Color lineOff{89 / 255.f, 89 / 255.f, 89 / 255.f, 1};
    bool isMaster = false;
    bool isTuDuyet = false;
};

} // namespace solvarin
