#pragma once

#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/cells/PlayerCard.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

enum class ChucVuGiaToc : std::int32_t;

/// Two players side by side, in the friend, enemy and guild member lists. A tap opens the player action menu.
class FriendUiItem : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/PopupCharacter/TabTinhNang/BanBe/BanBeUiItem";

    /// Players `firstIndex` and the next; a slot past the end is hidden.
    void LoadData(const std::vector<InfoCharacterPB>& rows, std::size_t firstIndex, UiManager& ui);
    /// The same for guild members: their position, contribution and level. Tapping the player's own slot does
    /// nothing; another opens the menu's guild set.
    void LoadDataGiaToc(const std::vector<InfoCharacterPB>& rows, std::size_t firstIndex, UiManager& ui,
                        ChucVuGiaToc mine);

    std::int64_t IdOf(int slot) const { return friendObj[slot].PlayerId(); }

private:
    BoundList<PlayerCard> friendObj{this, "friendObj"};
};

/// The friend list, with the invitations that wait, and the enemy list: one page in two modes.
class UiBanBe final : public PopupBase {
public:
    static constexpr PopupRow Row{"UiBanBe", "UI/Popup/PopupCharacter/TabTinhNang/BanBe/BanBe", PopupLayer::Page};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// Friends.
    void Show() override;
    /// Enemies.
    void ShowKeThu();

    void LoadDataFriend(const MyFriendPB& pb);
    void LoadDataKeThu(const ListCharacterPB& list);
    void AddPlayer(const InfoCharacterPB& player);
    void RemovePlayer(std::int64_t id);

    bool IsFriendMode() const { return IsFriend; }
    std::size_t GetNumberOfCells() const {
        return (_dataPlayer.size() + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
    }

private:
    static constexpr std::size_t numberOfCellsPerRow = 2;

    void Open(bool friends);
    void Reload();
    void GetCellView(FriendUiItem& cell, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    Bound<Button> BtnFriendReq{this, "BtnFriendReq"};
    Bound<Label> txtFriendReq{this, "txtFriendReq"};
    Bound<Label> txtTitle{this, "txtTitle"};
    MyFriendPB myFriendPB;
    std::vector<InfoCharacterPB> _dataPlayer;
    bool IsFriend = true;
};

} // namespace solvarin
