#pragma once

#include "engine/tweens/Tween.hpp"
#include "engine/widgets/Label.hpp"
#include "progression/character/TabNhanVat.hpp"
#include "progression/character/TabTinhNang.hpp"
#include "protocol/RecordsFwd.hpp"
#include "social/guild/TabGiaToc.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

struct PlayerProperties;
struct Struct_UpdateExp;

/// The player's own window, with its six tabs. It unfolds and folds; the open tab stays open inside the closed window.
class PopupCharacter : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupCharacter", "UI/Popup/CharacterInfoPopup"};

    void Init(UiManager& ui) override;

    /// Always opens on the bag. Nothing while the window unfolds or folds.
    void Show() override;
    /// Opens on that tab, and on that page of the tab's own host.
    void Show(const PopupRow& tab);
    void Show(const PopupRow& tab, const PopupRow& page);
    /// Opens on a private chat with that player.
    void Show(const PlayerProperties& chatWith) { ShowChatRieng(chatWith); }
    void Show(const RankPB& chatWith) { ShowChatRiengRank(chatWith); }
    void Close() override;

    /// What a tap on the tab's button does; by its place among the buttons.
    void Onclick_BtnTab(int id) { tabHolder->Choose(id); }
    void BtnTabIcon(int id) { tabHolder->OnClickSelectBtn(id); }

    // Each closes the open tab first, and marks its own button.
    void ShowTabNhanVat() { tabHolder->Open(TabNhanVat::Row); }
    void ShowTabUeTho() { tabHolder->Open(DiscipleTab); }
    void ShowTabNhiemVu();
    void ShowTabGiaToc() { tabHolder->Open(GuildTab); }
    void ShowTabTinhNang() { tabHolder->Open(TabTinhNang::Row); }
    void ShowTabTinNhan();

    /// The messages tab, on a private chat with that player.
    void ShowChatRieng(const PlayerProperties& player);
    void ShowChatRiengRank(const RankPB& rank);

    // Made on first use; null for a tab that this client lacks.
    TabNhanVat* GetTabNhanVat() { return tabHolder->Get<TabNhanVat>(); }
    PopupBase* GetTabUeTho() { return tabHolder->Get(DiscipleTab); }
    PopupBase* GetTabNhiemVu();
    TabGiaToc* GetTabGiaToc() { return tabHolder->Get<TabGiaToc>(); }
    /// Only if it has been made.
    TabGiaToc* FindTabGiaToc() const { return tabHolder->Find<TabGiaToc>(); }
    TabTinhNang* GetTabTinhNang() { return tabHolder->Get<TabTinhNang>(); }
    PopupBase* GetTabTinNhan();

    void CloseTabNhanVat() { tabHolder->Close(TabNhanVat::Row); }
    /// Passes the equipment set's news to the character tab, if that tab has been made.
    void UpdateKickBoTrangBi();
    void CloseTabNhiemVu();
    void CloseTabGiaToc() { tabHolder->Close(GuildTab); }
    void CloseTabTinhNang() { tabHolder->Close(TabTinhNang::Row); }
    void OffAllTab() { tabHolder->CloseAll(); }
    void DarkColorAllTabBtn() { tabHolder->ActiveAllBtnTab(); }

    static constexpr PopupRow DiscipleTab{"TabUeTho", "UI/Popup/PopupCharacter/TabUeTho/TabUeTho", PopupLayer::Page};
    static constexpr PopupRow GuildTab = TabGiaToc::Row;

protected:
    void OnOpen() override;

private:
    enum class Motion { None, Unfolding, Folding };

    void OnCloseTapped();
    void SetMotion(Motion motion);
    void OnFolded();
    void UpdateExp(const Struct_UpdateExp& exp);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnCloseBig{this, "btnCloseBig"};
    Bound<Button> btnTaiKhoan{this, "btnTaiKhoan"};
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> tabHolder{this, "tabHolder"};
    Bound<Node> _popup{this, "Frame"};
    Bound<Label> _txtSucManh{this, "_txtSucManh"};
    Tween scalePopupTween;
    Motion _runningScale = Motion::None;
};

} // namespace solvarin
