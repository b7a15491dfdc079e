/*
 * Fills the rows and cards that show parties and their members. The tracker row writes a member's
 * identity once and then only moves the HP bar until it is disposed. The party row turns a party's
 * state into a status text, and that text alone decides whether the join button shows. The small
 * card builds its lines here and leaves the display to PlayerCard.
 */
#include "ui/widgets/cells/PartyCells.hpp"

#include "core/catalogues/GameTables.hpp"
#include "core/items/Icons.hpp"
#include "engine/text/Markup.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "world/model/PartyInfo.hpp"

namespace solvarin {
namespace {

constexpr TextGradient MyNameGradient{{1, 0.92156863f, 0.015686275f, 1}, {0.9529412f, 0.5019608f, 0.039215688f, 1}};

} // namespace

void ItemInfoTargetPanelNhiemVuVaToDoi::UpdateInfoToDOi(const PartyInfoCharacter& partyInfo, Asset<Sprite> IconSprite) {
    // The exchange returns the old flag and sets it in one step, so the block runs once until
    // Dispose clears the flag. A row reused for another member must be disposed first, or it keeps
    // the old name, level, flag and icon.
    if (!std::exchange(IsInit, true)) {
        SetVisible(true);
        ToDoiName->SetPlainText(partyInfo.PlayerName);
        ToDoiLevel->SetText(std::to_string(partyInfo.PlayerLevel));
        FlagObj->SetActive(partyInfo.PlayerIsMaster);
        SetColortext(partyInfo.IsLocalPlayer);
        ToDoiIcon->SetSprite(std::move(IconSprite));
    }
    ToDoiHpBar->SetFillAmount(Fraction(static_cast<double>(partyInfo.CurrentHp), static_cast<double>(partyInfo.MaxHp)));
}

void ItemInfoTargetPanelNhiemVuVaToDoi::SetColortext(bool IsMe) {
    ToDoiName->SetGradient(IsMe ? std::optional(MyNameGradient) : std::nullopt);
}

void ItemInfoTargetPanelNhiemVuVaToDoi::Dispose() {
    IsInit = false;
    SetVisible(false);
}

void ItemToDoi::OnCreate() {
    btnReqJoin->Clicked.Add(this, &ItemToDoi::OnclickReqJoin);
}

void ItemToDoi::Setup(const ToDoiShortPB& party) {
    idToDoi = party.Id;
    txtName->SetText(Markup::Format("{} - {}", party.nameMaster, UtilityCode::LevelTitle(party.Level)));
    MemberValue->SetText(fmt::format("{0}/{1}", party.numberPlayer, _maxMember));
    // The lock is tested before the head count, so a locked party that is also full reads as
    // locked. An unlocked party of 4 shows "4/6" and the button; one of 6 shows the full text
    // without it.
    if (party.Lock) {
        ShowStatus("Đã khóa");
    } else {
        ShowStatus(party.numberPlayer < _maxMember ? "" : "Đã đầy");
    }
}

void ItemToDoi::OnclickReqJoin() {
    // Any status text hides the button, so the request cannot be tapped again until Setup offers
    // it anew.
    ShowStatus("Đã yêu cầu");
    if (idToDoi != NoParty) {
        SendMsgUtils::PlayerXinVaoToDoi(idToDoi);
    }
}

void ItemToDoi::ShowStatus(std::string_view status) {
    txtXinVao->SetText(status);
    btnReqJoin->SetVisible(status.empty());
}

void ItemUIInfoSmall::Setup(const Callback<>& action, const PartyInfoCharacter& member) {
    SetAction(action);
    id = member.PlayerId;
    flag->SetActive(member.PlayerIsMaster);
    // This overload goes through Show, so it also sets the avatar and the base's player id. The
    // title is escaped because the lines are read as markup.
    PlayerCard::Show(member.PlayerId, member.PlayerCharacter,
                     {NameLine(member.PlayerName), GuildLine(member.GuildName),
                      Markup::Escape(UtilityCode::LevelTitle(member.PlayerLevel))},
                     member.PlayerIsOnline);
}

void ItemUIInfoSmall::Setup(std::string_view name, std::string_view guild, std::int32_t level, bool online) {
    Fill(name, guild, LevelLine(level, ""), online);
}

void ItemUIInfoSmall::Setup(std::int64_t idChar, std::string_view name, std::string_view guild, std::int32_t level,
                            bool online) {
    id = idChar;
    Fill(name, guild, LevelLine(level, "SM: "), online);
}

void ItemUIInfoSmall::Setup(const Callback<>& action, std::string_view name, std::string_view guild, std::int32_t level,
                            bool online) {
    SetAction(action);
    // Passes the stored id back in, so the card keeps the one it had, 0 if none was set.
    Setup(id, name, guild, level, online);
}

void ItemUIInfoSmall::Fill(std::string_view name, std::string_view guild, std::string levelLine, bool online) {
    // ShowLines touches neither the avatar nor the base's player id, so both stay as an earlier
    // Show left them.
    ShowLines({NameLine(name), GuildLine(guild), std::move(levelLine)}, online);
}

} // namespace solvarin
