#pragma once

#include "engine/tweens/Tween.hpp"
#include "engine/widgets/Label.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

class TabNhanVat;
class TabTinhNang;
struct PlayerProperties;
struct Struct_UpdateExp;

/// The player's own window, with its six tabs. It unfolds and folds; the open tab stays open inside the closed window.
class PopupCharacter : public PopupBase {
public:
    /// In the order of the buttons.
    enum Tab { Character, Disciple, Missions, Guild, Features, Messages };

    void Init(UiManager& ui) override;

    /// Always opens on the bag. Nothing while the window unfolds or folds.
    void Show() override;
    void Close() override;

    /// What a tap on the tab's button does.
    void Onclick_BtnTab(Tab id) { tabHolder->Choose(id); }
    void BtnTabIcon(Tab id) { tabHolder->Mark(id); }

    // Each closes the open tab first, and marks its own button.
    void ShowTabNhanVat() { tabHolder->Open(Character); }
    void ShowTabUeTho() { tabHolder->Open(Disciple); }
    void ShowTabNhiemVu() { tabHolder->Open(Missions); }
    void ShowTabGiaToc() { tabHolder->Open(Guild); }
    void ShowTabTinhNang() { tabHolder->Open(Features); }
    void ShowTabTinNhan() { tabHolder->Open(Messages); }

    /// The messages tab, on a private chat with that player.
    void ShowChatRieng(const PlayerProperties& player);
    void ShowChatRiengRank(const RankPB& rank);

    // Made on first use; null for a tab that this client lacks.
    TabNhanVat* GetTabNhanVat();
    PopupBase* GetTabUeTho();
    PopupBase* GetTabNhiemVu();
    PopupBase* GetTabGiaToc();
    TabTinhNang* GetTabTinhNang();
    PopupBase* GetTabTinNhan();

    void CloseTabNhanVat();
    void CloseTabNhiemVu();
    void CloseTabGiaToc();
    void CloseTabTinhNang();
    void OffAllTab() { tabHolder->CloseAll(); }
    void DarkColorAllTabBtn() { tabHolder->Mark(TabHost::NoTab); }

private:
    enum class Motion { None, Unfolding, Folding };

    void OnCloseTapped();
    void SetMotion(Motion motion);
    void OnFolded();
    void UpdateExp(const Struct_UpdateExp& exp);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnCloseBig{this, "btnCloseBig"};
    Bound<Button> btnTaiKhoan{this, "btnTaiKhoan"};
    BoundList<Button> ListTabBtn{this, "ListTabBtn"};
    Bound<TabHost> tabHolder{this, "tabHolder"};
    Bound<Node> _popup{this, "Frame"};
    Bound<Label> _txtSucManh{this, "_txtSucManh"};
    Tween scalePopupTween;
    Motion _runningScale = Motion::None;
};

} // namespace solvarin
