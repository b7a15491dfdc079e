#pragma once

#include "engine/widgets/layout/ListView.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/cells/PlayerCard.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace solvarin {

/// One pending request: the player who asks, with accept and deny.
class FriendUiReqItem : public PlayerCard {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/PopupCharacter/TabTinhNang/BanBe/BanbeReqItem";

    using Answer = std::function<void(std::int64_t playerId)>;

    /// Each answer runs, then `remove` takes the row away.
    void LoadData(const InfoCharacterPB& player, int index, std::function<void()> remove, Answer accept, Answer deny);
    void Onclick_remove();

protected:
    void OnCreate() override;

private:
    void Answered(const Answer& answer);

    Bound<Button> btnAccecp{this, "btnAccecp"};
    Bound<Button> btnCanel{this, "btnCanel"};
    Answer actionAccecp;
    Answer actionCanel;
    std::function<void()> ActionRemove;
    std::int64_t id = -1;
    int index = -1;
};

/// The requests that wait for the player's answer, in one of three kinds: friend invitations, applications to the
/// player's guild and applications to the player's party. A row goes as soon as it is answered; the server decides.
class PopupBanbeReq final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupBanbeReq", "UI/Popup/PopupCharacter/PopupBanbeReq"};

    enum TypeUI : std::int32_t { FriendInvites = 1, GuildApplicants = 2, PartyApplicants = 3 };
    using Answer = FriendUiReqItem::Answer;

    void Init(UiManager& ui) override;
    void Dispose() override;

    void ShowBanBeReq(Answer accept, Answer deny);
    void ShowGiaTocMemberReq(Answer accept, Answer deny);
    void ShowPartyMemberReq(Answer accept, Answer deny);

    void LoadDataFriend(const ListCharacterPB& list);
    /// Takes the row at `index` away when there is one; the popup stays.
    void RemovePlayer(int index);

    TypeUI Kind() const { return typeUI; }
    std::size_t GetNumberOfCells() const { return _dataPlayer.size(); }

private:
    void Open(TypeUI kind, Answer accept, Answer deny);
    void GetCellView(FriendUiReqItem& row, int index);

    Bound<ListView> _scroller{this, "_scroller"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Label> txtTitle{this, "txtTitle"};
    std::vector<InfoCharacterPB> _dataPlayer;
    Answer actionAccecp;
    Answer actionCanel;
    TypeUI typeUI = FriendInvites;
};

} // namespace solvarin
