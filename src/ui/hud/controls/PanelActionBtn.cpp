/*
 * Sends presses of the combat buttons to targeting, input, auto-play and the server, and shows the
 * skills, cooldowns and beans that ActionButtonManager routes here from the world. Skill buttons
 * are addressed by slot number, which IsSlot checks before use. Init enters the panel in the Hud,
 * where that manager looks for it.
 */
#include "ui/hud/controls/PanelActionBtn.hpp"

#include "characters/input/PlayerInput.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/catalogues/SkillProperties.hpp"
#include "core/items/Icons.hpp"
#include "core/text/NumberFormat.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Time.hpp"
#include "engine/render/Sprite.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/tutorial/TutorialController.hpp"
#include "world/GameManager.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/MissionState.hpp"

namespace solvarin {
namespace {

// Skills with lower ids take their icon by character and index; from this id on, IconOf builds a
// resource path itself.
constexpr std::int32_t FirstSecretArt = 1000;

/// Writes the key on the button's cap, as the keyboard spells it.
void ShowKey(const Component& button, Key key) {
    // "Alpha1" is shown as "1"; names without the prefix stay whole.
    constexpr std::string_view DigitPrefix = "Alpha";
    std::string_view name = KeyName(key);
    if (name.starts_with(DigitPrefix)) {
        name.remove_prefix(DigitPrefix.size());
    }
    if (Node* cap = button.GetNode().Find("KeyCap")) {
        cap->GetComponent<Label>()->SetText(name);
    }
}

} // namespace

void PanelActionBtn::Init() {
    uiManager->Hud().panelActionBtn = this;
    TargetControl* targeting = &Game().Targeting();
    BtnChangeTarget->Clicked.Add(targeting, &TargetControl::OnClickSwitchTargetNearBossOrUeTho);
    BtnTargetPlayer->Clicked.Add(targeting, &TargetControl::OnClickSwitchTargetPlayerPkNear);
    AutoAttackSwich->ValueChanged.Add(this, &PanelActionBtn::ControlAuto);
    btnjUmp->SetAction({this, [] { Game().Input().OnClickJump(false); }},
                       {this, [] { Game().Input().OnClickJump(true); }});
    // The id is read at the time of the press, so the button sends whichever bean setupHpBtn
    // stored last.
    btnHeal->Clicked.Add(this, [this] { SendMsgUtils::UseItemResources(_beanId, 1); });
    typeCharacter = Game().Me().GetMyCharacter();
    ShowHotKeys();
}

void PanelActionBtn::ShowHotKeys() {
    const KeyBindings& keys = Game().Input().Keys();
    const Key slotKeys[] = {keys.Atk1, keys.Atk2, keys.Atk3, keys.Atk4, keys.Atk5, keys.Atk6};
    // Stops at the shorter of the two lists: with four skill buttons, the last two keys are not
    // shown.
    for (int slot = 0; slot < std::ssize(slotKeys) && IsSlot(slot); ++slot) {
        ShowKey(ListBtnNhanThuat[slot], slotKeys[slot]);
    }
    ShowKey(*btnjUmp, keys.Jump);
    ShowKey(*AutoAttackSwich, keys.KeyOpenAuto);
}

void PanelActionBtn::ReloadBtnNhanThuat(const SkillSlots& slots) {
    // Hiding all of them first leaves the slots that are empty or absent from the new set hidden.
    for (BtnAttackSkill* button : ListBtnNhanThuat) {
        button->SetVisible(false);
    }
    for (const auto& [slot, skill] : slots) {
        if (skill && IsSlot(slot)) {
            ListBtnNhanThuat[slot].SetVisible(true);
            ListBtnNhanThuat[slot].InitBtn(skill->IdSkill, IconOf(*skill));
        }
    }
}

Asset<Sprite> PanelActionBtn::IconOf(const SkillProperties& skill) const {
    if (skill.IdSkill < FirstSecretArt) {
        return UtilityCode::GetSpriteIconSkillInResource(skill.IdCharacter, skill.IndexSkill);
    }
    // For index 7 and character type 2 this tries "IconBiThuat/ChuDong/spell7_2" first, then the
    // shared "IconBiThuat/ChuDong/spell7".
    const std::string common = fmt::format("IconBiThuat/ChuDong/spell{}", skill.IndexSkill);
    const Asset<Sprite> own = Assets::TryLoad<Sprite>(fmt::format("{}_{}", common, static_cast<int>(typeCharacter)));
    return own ? own : Assets::TryLoad<Sprite>(common);
}

void PanelActionBtn::SetupCoolDownBtn(std::int32_t indexBtn, float remaining, float total, std::int32_t skillId) {
    if (IsSlot(indexBtn)) {
        ListBtnNhanThuat[indexBtn].UpdateCoolDown(remaining, total, skillId);
    }
}

void PanelActionBtn::setupHpBtn(const PBIntLong& data) {
    // An id without an amount, or an amount without an id, counts as no beans. The icon and number
    // then keep their old content behind the hidden button.
    const bool hasBeans = data.Key != 0 && data.Value != 0;
    _beanId = data.Key;
    btnHeal->SetVisible(hasBeans);
    if (hasBeans) {
        btnHealIcon->SetSprite(UtilityCode::GetIconItem(data.Key));
        btnHealValue->SetText(UtilityCode::FormatNumber(data.Value));
    }
}

void PanelActionBtn::RunCooldownHpBottle(float seconds) {
    // Of two countdowns at once, the first to end would hide the image while the other still ran.
    // This stops all of the panel's routines, so another kind added here would be cut short too.
    StopAllRoutines();
    StartRoutine(CountDownHeal(seconds));
}

Routine PanelActionBtn::CountDownHeal(float seconds) {
    const std::int32_t totalMs = Truncate(seconds * 1000);
    btnHealCooldown->SetVisible(true);
    // With a step of 20 ms, one second runs 1000, 980 and so on down to 20, which is 50 steps. A
    // time of zero or less skips the loop, so there is no division by a zero total.
    for (std::int32_t leftMs = totalMs; leftMs > 0; leftMs -= Time::FixedStepMs) {
        btnHealCooldown->SetFillAmount(Fraction(leftMs, totalMs));
        co_await NextFixedStep();
    }
    btnHealCooldown->SetVisible(false);
}

// SwitchToggleAutoAtk_WithoutNotify sets the toggle silently, so that auto-play's own state can be
// shown without coming back through here.
void PanelActionBtn::ControlAuto(bool ison) {
    if (ison) {
        uiManager->Popups().ShowTabAuto();
    } else {
        Game().AutoPlay().SetAutoFarm(false);
    }
    // Both switching on and switching off count for the tutorial and the mission.
    TutorialController::Instance().CheckAction("SEND_MSG_QUEST");
    Game().Missions().ButtonSendCompleteMission(Enum_Step_Mission_1::TAB_AUTO);
}

} // namespace solvarin
