#pragma once

#include "combat/skills/SkillLoadout.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"

namespace solvarin {

/// What the two slot popups share: a copy of the equipped slots, into which one skill or secret art is put. A tap
/// on a slot puts it there and confirms at once; the world keeps the slots, tells the server and the bar.
class PopupGanSkillBase : public PopupBase {
public:
    void Init(UiManager& ui) override;

    /// Opens for the skill or secret art with this id.
    void Show(std::int32_t id);
    void Show() override;
    void Dispose() override;

    void ReloadBtn();
    void Onclick_GanSkill(int slot);
    virtual void Onclick_XacNhan() = 0;

    /// Closes, as a listener of the equipped slots.
    void CloseOnChange(const SkillSlots&) { Close(); }

protected:
    void Keep(const SkillProperties* skill, const SkillSlots& slots);
    virtual void Ask(std::int32_t id) = 0;
    virtual Asset<Sprite> SpriteOf(const SkillProperties& skill) const = 0;
    /// Draws a slot that cannot take anything; none by default.
    virtual bool IsLocked(int) const { return false; }

    SkillSlots mapsSkill;
    const SkillProperties* newSkillProperties = nullptr;
    BoundList<Button> lisButtonSkill{this, "lisButtonSkill"};
    BoundList<Image> lisIconSkill{this, "lisIconSkill"};
    Bound<Button> btnClose{this, "btnClose"};
    Bound<Button> btnClose1{this, "btnClose1"};
    Bound<Button> btnXacNhan{this, "btnXacNhan"};
};

/// Puts a skill into one of the ten slots of the bar. It closes when anything republishes the equipped skills.
class PopupGanNhanThuat : public PopupGanSkillBase {
public:
    static constexpr PopupRow Row{"PopupGanNhanThuat", "UI/Popup/PopupCharacter/PopupGanNhanThuat"};

    void Init(UiManager& ui) override;
    void SetupData(const SkillProperties* newskill, const SkillSlots& slots) { Keep(newskill, slots); }
    void Onclick_XacNhan() override;
    void ClearSkill();

protected:
    void OnOpen() override;

private:
    void Ask(std::int32_t id) override;
    Asset<Sprite> SpriteOf(const SkillProperties& skill) const override;

    Bound<Button> btnClear{this, "btnClear"};
    TypeCharacter typeCharacter{};
};

/// Puts a secret art into one of seven slots, which open with the character's level.
class PopupGanBiThuat : public PopupGanSkillBase {
public:
    static constexpr PopupRow Row{"PopupGanBiThuat", "UI/Popup/PopupCharacter/PopupGanBiThuat"};

    void Init(UiManager& ui) override;
    void SetupData(std::int64_t characterLevel, const SkillProperties* newskill, const SkillSlots& slots);
    void Onclick_XacNhan() override;
    void ClearBiThuat();

protected:
    void OnOpen() override;

private:
    void Ask(std::int32_t id) override;
    Asset<Sprite> SpriteOf(const SkillProperties& skill) const override;
    bool IsLocked(int slot) const override;

    std::int64_t level = 0;
    BoundList<Node> lisIconLock{this, "lisIconLock"};
    Bound<Button> btnClearBiThuat{this, "btnClearBiThuat"};
};

} // namespace solvarin
