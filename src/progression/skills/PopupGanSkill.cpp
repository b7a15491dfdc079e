/*
 * Puts one skill or secret art into a slot of the player's loadout. Show opens the popup and Ask
 * requests the data, which arrives through a hub event in SetupData and is stored by Keep. A tap
 * runs Onclick_GanSkill, which changes the local copy mapsSkill, redraws it and hands it to the
 * loadout through Onclick_XacNhan. The two derived popups supply the request, the icons, the locks
 * and the confirmation.
 */
#include "progression/skills/PopupGanSkill.hpp"

#include "core/items/Icons.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/render/Sprite.hpp"
#include "progression/skills/model/SlotAssignment.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

/// From this id on, a skill is a secret art.
constexpr std::int32_t FirstArtId = 1000;

Asset<Sprite> ActiveArtSprite(const SkillProperties& art) {
    return Assets::TryLoad<Sprite>(fmt::format("IconBiThuat/ChuDong/spell{}", art.IndexSkill));
}

} // namespace

void PopupGanSkillBase::Init(UiManager& ui) {
    PopupBase::Init(ui);
    for (int slot = 0; slot < lisButtonSkill.Count(); ++slot) {
        // The slot is captured by value, so each button keeps its own index after the loop has
        // moved on.
        lisButtonSkill[slot].Clicked.Add(this, [this, slot] { Onclick_GanSkill(slot); });
    }
    btnClose->Clicked.Add(this, &PopupGanSkillBase::Close);
    btnClose1->Clicked.Add(this, &PopupGanSkillBase::Close);
    btnXacNhan->Clicked.Add(this, &PopupGanSkillBase::Onclick_XacNhan);
}

void PopupGanSkillBase::Show(std::int32_t id) {
    // Opened before asking, so that the listener set up in OnOpen is there when the answer is
    // published.
    Show();
    Ask(id);
}

void PopupGanSkillBase::Show() {
    PopupBase::Show();
    GetNode().SetLocalPosition({});
}

void PopupGanSkillBase::Keep(const SkillProperties* skill, const SkillSlots& slots) {
    // The map is a copy, so taps do not touch the loadout until it is confirmed. The skill is only
    // pointed to, not owned, and has to stay alive until Dispose drops the pointer.
    mapsSkill = slots;
    newSkillProperties = skill;
    ReloadBtn();
}

void PopupGanSkillBase::ReloadBtn() {
    // All icons are hidden first; otherwise a slot whose skill has moved elsewhere would go on
    // showing it.
    for (Image* icon : lisIconSkill) {
        icon->SetVisible(false);
    }
    for (const auto& [slot, skill] : mapsSkill) {
        // Empty entries and slots without an icon are passed over: with ten icons, slot 10 is not
        // drawn.
        if (skill && slot >= 0 && slot < lisIconSkill.Count()) {
            lisIconSkill[slot].SetSprite(SpriteOf(*skill));
            lisIconSkill[slot].SetVisible(true);
        }
    }
    for (int slot = 0; slot < lisButtonSkill.Count(); ++slot) {
        // The call matters beyond its result: in PopupGanBiThuat, IsLocked also shows or hides the
        // lock of the slot.
        lisButtonSkill[slot].SetInteractable(!IsLocked(slot));
    }
}

void PopupGanSkillBase::Onclick_GanSkill(int slot) {
    // There is no skill until the answer has come. The lock is tested again because this method is
    // public and can be called without the disabled button.
    if (!newSkillProperties || IsLocked(slot)) {
        return;
    }
    SlotAssignment::Assign(mapsSkill, slot, *newSkillProperties);
    ReloadBtn();
    Onclick_XacNhan();
}

void PopupGanSkillBase::Dispose() {
    mapsSkill.clear();
    newSkillProperties = nullptr;
    for (Image* icon : lisIconSkill) {
        icon->SetSprite(nullptr);
        icon->SetVisible(false);
    }
}

void PopupGanNhanThuat::Init(UiManager& ui) {
    PopupGanSkillBase::Init(ui);
    btnClear->Clicked.Add(this, &PopupGanNhanThuat::ClearSkill);
    typeCharacter = Game().Me().GetMyCharacter();
}

void PopupGanNhanThuat::OnOpen() {
    Listen(Game().Hub().NotifyEquipSkill, {this, &PopupGanNhanThuat::SetupData});
    // Whoever changes the slots meanwhile, this copy is out of date.
    Listen(Game().Hub().NotifyChangeEquipSkill, {this, &PopupGanNhanThuat::CloseOnChange});
}

void PopupGanNhanThuat::Ask(std::int32_t id) {
    Game().Loadout().CallEquipSkill(id);
}

Asset<Sprite> PopupGanNhanThuat::SpriteOf(const SkillProperties& skill) const {
    // Id 999 still takes the skill icon of its character; 1000 and above use the art pictures
    // below.
    if (skill.IdSkill < FirstArtId) {
        return UtilityCode::GetSpriteIconSkillInResource(skill.IdCharacter, skill.IndexSkill);
    }
    // A picture made for this character is preferred: index 3 and character 2 look for "spell3_2"
    // and fall back to "spell3".
    const auto own = Assets::TryLoad<Sprite>(
        fmt::format("IconBiThuat/ChuDong/spell{}_{}", skill.IndexSkill, static_cast<int>(typeCharacter)));
    return own ? own : ActiveArtSprite(skill);
}

void PopupGanNhanThuat::Onclick_XacNhan() {
    Game().Loadout().CallChangeEquipSkill(SlotAssignment::Confirmed(mapsSkill, SlotAssignment::LastSkillSlot));
    CanvasNotice::Instance()->ShowTextThongBao("Gán Skill thành công");
    Close();
}

void PopupGanNhanThuat::ClearSkill() {
    ReloadBtn();
    Game().Loadout().CallChangeEquipSkill(SlotMap{});
    Close();
}

void PopupGanBiThuat::Init(UiManager& ui) {
    PopupGanSkillBase::Init(ui);
    btnClearBiThuat->Clicked.Add(this, &PopupGanBiThuat::ClearBiThuat);
}

void PopupGanBiThuat::OnOpen() {
    Listen(Game().Hub().NotifyEquipBiThuat, {this, &PopupGanBiThuat::SetupData});
}

void PopupGanBiThuat::Ask(std::int32_t id) {
    Game().Loadout().CallEquipBiThuat(id);
}

void PopupGanBiThuat::SetupData(std::int64_t characterLevel, const SkillProperties* newskill, const SkillSlots& slots) {
    // Set before Keep, which redraws the buttons at once and so reads the level through IsLocked.
    level = characterLevel;
    Keep(newskill, slots);
}

bool PopupGanBiThuat::IsLocked(int slot) const {
    const bool locked = !SlotAssignment::IsArtSlotOpen(level, slot);
    // There may be fewer lock icons than slots; the answer is still right for a slot without one.
    if (slot < lisIconLock.Count()) {
        lisIconLock[slot].SetActive(locked);
    }
    return locked;
}

Asset<Sprite> PopupGanBiThuat::SpriteOf(const SkillProperties& skill) const {
    return ActiveArtSprite(skill);
}

void PopupGanBiThuat::Onclick_XacNhan() {
    CanvasNotice::Instance()->ShowTextThongBao("Gán Tuyệt Kĩ thành công");
    Game().Loadout().CallChangeEquipBiThuat(SlotAssignment::Confirmed(mapsSkill, SlotAssignment::LastArtSlot));
    Close();
}

void PopupGanBiThuat::ClearBiThuat() {
    // Unlike ClearSkill, which sends an empty map, this sends one worked out from the current
    // slots.
    const SlotMap cleared = SlotAssignment::ClearedArts(mapsSkill);
    ReloadBtn();
    Game().Loadout().CallChangeEquipBiThuat(cleared);
    Close();
}

void PopupCatalogue::ShowPopUpGanNhanThuat(std::int32_t skill) {
    Open<PopupGanNhanThuat>(skill);
}

void PopupCatalogue::ShowPopUpGanBiThuat(std::int32_t skill) {
    Open<PopupGanBiThuat>(skill);
}

} // namespace solvarin
