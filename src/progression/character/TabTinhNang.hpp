#pragma once

#include "ui/widgets/TabHost.hpp"

namespace solvarin {

class UiCaiDat;

/// The character window's tab for friends, enemies, the party and the settings.
class TabTinhNang : public PopupBase {
public:
    void Init(UiManager& ui) override;

    /// Always opens on the friends.
    void Show() override;

    // Each closes the open page first, and marks its own header.
    void ShowUIBanBe() { pages->Open(Friends); }
    void ShowUIKeThu() { pages->Open(Enemies); }
    void ShowUiToDoi() { pages->Open(Party); }
    void ShowUiCaiDat() { pages->Open(Settings); }

    void CloseUiBanBe() { pages->Close(FriendsPage); }
    void CloseUiKeThu() { pages->Close(FriendsPage); }
    void CloseUiToDoi() { pages->Close(PartyPage); }
    void CloseUiCaiDat() { pages->Close(SettingsPage); }
    void CloseAllTab() { pages->CloseAll(); }

    // Made on first use; null for a page that this client lacks.
    PopupBase* GetUiBanBe() { return pages->Get(FriendsPage); }
    PopupBase* GetUiToDoi() { return pages->Get(PartyPage); }
    UiCaiDat* GetUiCaiDat();

private:
    /// In the order of the buttons.
    enum Header { Friends, Enemies, Party, Settings };

    /// It lists the enemies too.
    static constexpr PopupRow FriendsPage{"UiBanBe", "UI/Popup/PopupCharacter/TabTinhNang/BanBe/BanBe"};
    static constexpr PopupRow PartyPage{"UiToDoi", "UI/Popup/PopupCharacter/TabTinhNang/ToDoi/ToDoi"};
    static constexpr PopupRow SettingsPage{"UiCaiDat", "UI/Popup/PopupCharacter/TabTinhNang/CatDat/CaiDat"};

    BoundList<Button> listBtnHeader{this, "listBtnHeader"};
    Bound<TabHost> pages{this, "pages"};
};

} // namespace solvarin
