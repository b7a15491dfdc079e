/*
 * Shows a player's avatar, three markup lines and online state, and builds those lines. Both Show
 * forms end in ShowLines, which derived cards may call directly to leave the avatar and player id
 * alone.
 */
#include "ui/widgets/cells/PlayerCard.hpp"

#include "core/catalogues/GameTables.hpp"
#include "core/items/Icons.hpp"
#include "engine/text/Markup.hpp"
#include "protocol/records/SocialRecords.hpp"

namespace solvarin {

std::string PlayerCard::NameLine(std::string_view name) {
    return Markup::Format("Tên: <color=$partyName>{} </color>", name);
}

std::string PlayerCard::GuildLine(std::string_view guild) {
    return Markup::Format("Bang Hội: <color=$partyGuild>{} </color>", guild.empty() ? "?" : guild);
}

std::string PlayerCard::LevelLine(std::int64_t level, std::string_view prefix) {
    // The prefix goes in as markup, unlike the title, so callers must pass fixed text and never a
    // player's words.
    return Markup::Format("{}<color=$partyLevel>{} </color>", Markup::Trusted{prefix}, UtilityCode::LevelTitle(level));
}

PlayerCard::Lines PlayerCard::FriendLines(const InfoCharacterPB& player) {
    return {NameLine(player.Name), GuildLine(player.guildName), LevelLine(player.Level)};
}

void PlayerCard::Show(std::int64_t playerId, std::int64_t character, const Lines& lines, bool online) {
    _playerId = playerId;
    avatar->SetSprite(UtilityCode::GetIconCharacter(character));
    ShowLines(lines, online);
}

void PlayerCard::ShowLines(const Lines& lines, bool online) {
    SetVisible(true);
    txtName->SetText(lines.name);
    txtGiaToc->SetText(lines.second);
    txtLevel->SetText(lines.third);
    // Both parts must be present; a template with only one of them shows no online state.
    if (onlineDot && onlineText) {
        onlineDot->SetActive(online);
        onlineText->SetText(online ? "Online" : "Offline");
    }
}

void PlayerCard::Show(const InfoCharacterPB& player, const Lines& lines) {
    Show(player.playerId, player.Character, lines, player.Online);
}

void PlayerCard::Hide() {
    _playerId = -1;
    // Hiding also drops the tap action, and Show does not bring it back, so a reused card needs
    // SetAction again.
    SetAction({});
    SetVisible(false);
}

void PlayerCard::SetAction(const Callback<>& action) {
    if (!btnClick) {
        return;
    }
    // Clears every listener on the button, including any added outside SetAction.
    btnClick->Clicked.Clear();
    if (action) {
        btnClick->Clicked.Add(action);
    }
}

} // namespace solvarin
