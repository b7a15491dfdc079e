/*
 * Draws one skill's cooldown on a button and passes taps to the loadout. InitBtn binds the button
 * to an id and clears the cooldown; UpdateCoolDown then works out the share and the seconds for
 * ShowCooldown to draw.
 */
#include "ui/widgets/BtnAttackSkill.hpp"

#include "combat/skills/SkillLoadout.hpp"
#include "core/text/NumberFormat.hpp"
#include "world/GameManager.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t FirstSecretArt = 1000;

/// A cooldown of this many seconds stands for a skill that cannot be cast at all.
constexpr float Endless = 99999;

} // namespace

void BtnAttackSkill::OnCreate() {
    BtnActive->Clicked.Add(this, &BtnAttackSkill::Onclick_Attack);
}

void BtnAttackSkill::InitBtn(std::int32_t id, Asset<Sprite> iconSkill) {
    idskill = id;
    IsNhanThuat = id < FirstSecretArt;
    icon->SetVisible(true);
    icon->SetSprite(std::move(iconSkill));
    ShowCooldown(0, std::nullopt);
}

void BtnAttackSkill::UpdateCoolDown(float current, float maximum, std::int32_t skillId) {
    if (skillId != idskill) {
        return;
    }
    // Tested before the ordinary case, so that the overlay is full and no huge number is counted
    // down.
    if (current >= Endless) {
        ShowCooldown(1, std::nullopt);
    } else if (current > 0) {
        ShowCooldown(Fraction(current, maximum), std::llround(current));
    } else {
        ShowCooldown(0, std::nullopt);
    }
}

void BtnAttackSkill::ShowCooldown(float share, std::optional<std::int64_t> seconds) {
    iconCooldown->SetFillAmount(share);
    // Stores the new value and compares the old one, so the text is rebuilt only when the whole
    // second changes.
    if (std::exchange(_shownSeconds, seconds) != seconds) {
        txtCooldown->SetText(seconds ? UtilityCode::ParseNumberToString(*seconds) : std::string());
    }
}

void BtnAttackSkill::Onclick_Attack() {
    Game().Loadout().CallOnClickSkill(idskill, IsNhanThuat, false);
}

} // namespace solvarin
