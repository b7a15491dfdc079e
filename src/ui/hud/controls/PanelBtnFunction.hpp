#pragma once

#include "engine/tweens/Tween.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/Panelbase.hpp"

namespace solvarin {

/// The menu: two rows of shortcuts to the main windows, which fold away to the right.
class PanelBtnFunction final : public Panelbase {
public:
    void Init() override;

    /// Takes the newbie packs off the menu once all have been bought.
    void CheckTanThu(const VipDataPB& vipDataPB);

    void ActiveBtnClose(bool set) { btnClose->SetVisible(set); }
    void OnClick_BtnClose() { SetFolded(!_isFolded); }

    /// Folds the menu.
    void Close() { SetFolded(true); }

private:
    void SetFolded(bool folded);
    void Slide(Widget& row, float x);

    BoundList<Button> listfuncButton{this, "listfuncButton"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Widget> holderBtnRect{this, "holderBtnRect"};
    Bound<Widget> holderBtnRect1{this, "holderBtnRect1"};
    bool _isFolded = false;
};

/// On a menu button: while it is lifted out of its row, the row's "fakebtn" keeps its place.
class FunctionButtonCheck final : public Component {
private:
    void OnCreate() override;
    void OnParentChanged() override;

    int Sibling = 0;
    LastingRef<Node> fakebtn;
};

} // namespace solvarin
