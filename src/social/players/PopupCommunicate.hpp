#pragma once

#include "characters/model/PlayerProperties.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/records/BattleModeRecords.hpp"
#include "social/players/CommunicateSets.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>
#include <initializer_list>

namespace solvarin {

struct PartyInfoCharacter;

/// The small menu on another player: the avatar, the name, two lines and the actions of the place it was opened
/// from. Every action sends one request or opens one screen, then the menu closes.
class PopupCommunicate final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupCommunicate", "UI/Popup/PopupCommunicate"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// The player selected in the world. Without one the menu does not open: it would address nobody.
    void Show() override;
    void ShowInFriend(const InfoCharacterPB& player);
    void ShowInPartyMember(const PartyInfoCharacter& member);
    void ShowPartyMember_Master(const PartyInfoCharacter& member);
    void ShowGuildMemberContact(const InfoCharacterPB& member, ChucVuGiaToc my, ChucVuGiaToc target);
    void ShowInfoRank(const RankPB& row);

    void SetActiveBtn(std::span<const CommunicateAction> actions);
    void RefourceLayout();

    void LoadData(const PlayerProperties* player);
    void LoadData(const InfoCharacterPB& player);
    void LoadData(const PartyInfoCharacter& member);
    void LoadData(const RankPB& row);

    /// The player that the actions address; -1 while closed.
    std::int64_t Id() const { return id; }
    CommunicateContext Context() const { return _context; }

private:
    void Open(CommunicateContext context);
    void Run(CommunicateAction action);
    /// The private chat's addressee, and the header.
    void Describe(std::int64_t playerId, std::string_view name, std::int64_t level, std::string_view guild,
                  std::int32_t character, std::int64_t skin);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Image> icon{this, "icon"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtGiaToc{this, "txtGiaToc"};
    Bound<Label> txtLevel{this, "txtLevel"};
    BoundList<Button> listActionBtn{this, "listActionBtn"};
    std::int64_t id = -1;
    PlayerProperties currentPlayerProperties;
    RankPB _rankPB;
    CommunicateContext _context = CommunicateContext::Map;
};

} // namespace solvarin
