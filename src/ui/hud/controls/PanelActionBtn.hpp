#pragma once

#include "engine/widgets/controls/Toggle.hpp"
#include "ui/Panelbase.hpp"
#include "ui/widgets/BtnAttackSkill.hpp"
#include "ui/widgets/ButtonExten.hpp"
#include "world/WorldHub.hpp"

namespace solvarin {

/// The combat buttons: the skill slots, jump, the recovery bean, auto-play and the two that switch the target.
class PanelActionBtn final : public Panelbase {
public:
    void Init() override;

    /// Slots beyond the template's buttons are skipped.
    void ReloadBtnNhanThuat(const SkillSlots& slots);
    void SetupCoolDownBtn(std::int32_t indexBtn, float remaining, float total, std::int32_t skillId);

    /// The bean's item id and how many are held; with none the button hides.
    void setupHpBtn(const PBIntLong& data);

    /// Only shows the cooldown: the button can still be pressed.
    void RunCooldownHpBottle(float seconds);

    /// The toggle has changed. Switching it on opens the settings, from which auto-play starts.
    void ControlAuto(bool ison);
    void OffAutoAttack(bool set) { AutoAttackSwich->SetOn(set); }
    void SwitchToggleAutoAtk_WithoutNotify(bool set) { AutoAttackSwich->SetOnSilently(set); }

private:
    void ShowHotKeys();
    bool IsSlot(std::int32_t index) const { return index >= 0 && index < ListBtnNhanThuat.Count(); }
    Asset<Sprite> IconOf(const SkillProperties& skill) const;
    Routine CountDownHeal(float seconds);

    BoundList<BtnAttackSkill> ListBtnNhanThuat{this, "ListBtnNhanThuat"};
    Bound<Button> BtnChangeTarget{this, "BtnChangeTarget"};
    Bound<Button> BtnTargetPlayer{this, "BtnTargetPlayer"};
    Bound<ButtonExten> btnjUmp{this, "btnjUmp"};
    Bound<Toggle> AutoAttackSwich{this, "AutoAttackSwich"};
    Bound<Button> btnHeal{this, "btnHeal"};
    Bound<Image> btnHealIcon{this, "btnHealIcon"};
    Bound<Image> btnHealCooldown{this, "btnHealCooldown"};
    Bound<Label> btnHealValue{this, "btnHealValue"};
    TypeCharacter typeCharacter{};
    std::int32_t _beanId = 0;
};

} // namespace solvarin
