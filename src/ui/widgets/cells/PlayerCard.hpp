#pragma once

#include "engine/base/Callback.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace solvarin {

/// A player at a glance: the avatar, three lines and whether the player is online. The friend, enemy, request,
/// guild member, party and ranking lists all show their players on it.
///
/// The lines are markup. A player's name, guild name and any other words of theirs go into them only through
/// `Markup::Format`, as the line makers below do, so that they show as typed.
class PlayerCard : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/ItemPrefab/PlayerCard";

    struct Lines {
        std::string name;
        std::string second;
        std::string third;
    };

    /// "Tên: " and the name in red.
    static std::string NameLine(std::string_view name);
    /// "Bang Hội: " and the guild in blue, "?" for none.
    static std::string GuildLine(std::string_view guild);
    /// The level's title in green, after `prefix` (markup).
    static std::string LevelLine(std::int64_t level, std::string_view prefix = "Cấp bậc: ");
    /// The name, the guild and the level's title of a listed player.
    static Lines FriendLines(const InfoCharacterPB& player);

    /// Shows the card: `character` picks the avatar.
    void Show(std::int64_t playerId, std::int64_t character, const Lines& lines, bool online);
    void Show(const InfoCharacterPB& player, const Lines& lines);
    void Hide();

    /// Replaces the tap's earlier action; an empty one leaves the card inert.
    void SetAction(const Callback<>& action);

    /// The player shown, -1 while hidden.
    std::int64_t PlayerId() const { return _playerId; }

protected:
    /// Shows the lines and the online state, and leaves the avatar as it is.
    void ShowLines(const Lines& lines, bool online);

    Bound<Image> avatar{this, "avatar"};
    Bound<Label> txtName{this, "txtName"};
    Bound<Label> txtGiaToc{this, "txtGiaToc"};
    Bound<Label> txtLevel{this, "txtLevel"};
    Bound<Node> onlineDot{this, "onlineStatus/dot", Presence::Optional}; ///< a card without it says nothing of it
    Bound<Label> onlineText{this, "onlineStatus/status", Presence::Optional};
    Bound<Button> btnClick{this, "btnClick", Presence::Optional}; ///< a card without it takes no taps

private:
    std::int64_t _playerId = -1;
};

} // namespace solvarin
