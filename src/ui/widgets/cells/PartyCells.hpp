#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/widgets/cells/PlayerCard.hpp"

#include <cstdint>

namespace solvarin {

struct PartyInfoCharacter;

/// A party member in the HUD's tracker.
class ItemInfoTargetPanelNhiemVuVaToDoi : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/ItemPrefab/PartyMember";

    /// The first call after `Dispose` shows the row and writes who it is; the others only move the HP bar.
    void UpdateInfoToDOi(const PartyInfoCharacter& partyInfo, Asset<Sprite> IconSprite);
    void SetColortext(bool IsMe);

    /// Hides the row.
    void Dispose();

private:
    Bound<Label> ToDoiName{this, "ToDoiName"};
    Bound<Label> ToDoiLevel{this, "ToDoiLevel"};
    Bound<Image> ToDoiIcon{this, "ToDoiIcon"};
    Bound<Image> ToDoiHpBar{this, "ToDoiHpBar"};
    Bound<Node> FlagObj{this, "FlagObj"};
    bool IsInit = false;
};

/// Another party, which the player may ask to join.
class ItemToDoi : public UiComponent {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/ItemPrefab/ItemToDoi";

    void Setup(const ToDoiShortPB& toDoiShortPB);
    void OnclickReqJoin();

protected:
    void OnCreate() override;

private:
    static constexpr std::int32_t _maxMember = 6;
    static constexpr std::int64_t NoParty = -1;

    /// Why the player cannot ask; an empty text offers the button.
    void ShowStatus(std::string_view status);

    Bound<Label> txtName{this, "txtName"};
    Bound<Label> MemberValue{this, "MemberValue"};
    Bound<Label> txtXinVao{this, "txtXinVao"};
    Bound<Button> btnReqJoin{this, "btnReqJoin"};
    std::int64_t idToDoi = NoParty;
};

/// A party member's card, with the leader's flag, and the cards of the other lists that name a power.
class ItemUIInfoSmall : public PlayerCard {
public:
    static constexpr std::string_view TemplatePath = "UI/Popup/ItemPrefab/ItemUIInfoSmall";

    void Setup(const Callback<>& action, const PartyInfoCharacter& member);
    void Setup(std::string_view name, std::string_view guild, std::int32_t level, bool online);
    void Setup(std::int64_t idChar, std::string_view name, std::string_view guild, std::int32_t level, bool online);
    void Setup(const Callback<>& action, std::string_view name, std::string_view guild, std::int32_t level,
               bool online);

    std::int64_t id = 0;

private:
    void Fill(std::string_view name, std::string_view guild, std::string levelLine, bool online);

    Bound<Node> flag{this, "flag"};
};

} // namespace solvarin
