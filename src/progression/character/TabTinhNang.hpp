#pragma once

#include "progression/character/UiCaiDat.hpp"
#include "ui/widgets/TabHost.hpp"

namespace solvarin {

/// The character window's tab for friends, enemies, the party and the settings.
class TabTinhNang : public PopupBase {
public:
    static constexpr PopupRow Row{"TabTinhNang", "UI/Popup/PopupCharacter/TabTinhNang/TabTinhNang", PopupLayer::Page};
    static constexpr PopupRow PartyPage{"UiToDoi", "UI/Popup/PopupCharacter/TabTinhNang/ToDoi/ToDoi"};

    void Init(UiManager& ui) override;

    // Each closes the open page first, and marks its own header.
    void ShowUIBanBe() { pages->Open(FriendsTab); }
    void ShowUIKeThu() { pages->Open(EnemiesTab); }
    void ShowUiToDoi() { pages->Open(PartyPage); }
    void ShowUiCaiDat() { pages->Open(UiCaiDat::Row); }

    void CloseUiBanBe() { pages->Close(FriendsPage); }
    void CloseUiKeThu() { pages->Close(FriendsPage); }
    void CloseUiToDoi() { pages->Close(PartyPage); }
    void CloseUiCaiDat() { pages->Close(UiCaiDat::Row); }
    void CloseAllTab() { pages->CloseAll(); }

    // Made on first use; null for a page that this client lacks.
    PopupBase* GetUiBanBe() { return pages->Get(FriendsPage); }
    PopupBase* GetUiToDoi() { return pages->Get(PartyPage); }
    UiCaiDat* GetUiCaiDat();

protected:
    /// Always opens on the friends.
    void OnOpen() override { ShowUIBanBe(); }

private:
    void OpenEnemies();

    static constexpr std::string_view FriendsTab = "Bạn bè";
    static constexpr std::string_view EnemiesTab = "Kẻ thù";

    /// It lists the enemies too.
    static constexpr PopupRow FriendsPage{"UiBanBe", "UI/Popup/PopupCharacter/TabTinhNang/BanBe/BanBe"};

    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
};

} // namespace solvarin
