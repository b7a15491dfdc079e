#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <cstdint>
#include <optional>

namespace solvarin {

/// A round button that casts a skill or secret art and shows its cooldown: `<SkillButton/>`.
class BtnAttackSkill : public UiComponent {
public:
    void InitBtn(std::int32_t id, Asset<Sprite> iconSkill);

    /// In seconds. News of another skill is ignored.
    void UpdateCoolDown(float current, float maximum, std::int32_t skillId);

    void Onclick_Attack();

    std::int32_t idskill = -1;
    /// A class's skill rather than a secret art.
    bool IsNhanThuat = false;

    Bound<Button> BtnActive{this, "BtnActive"};
    Bound<Image> icon{this, "icon"};

protected:
    void OnCreate() override;

private:
    void ShowCooldown(float share, std::optional<std::int64_t> seconds);

    Bound<Image> iconCooldown{this, "iconCooldown"};
    Bound<Label> txtCooldown{this, "txtCooldown"};
    std::optional<std::int64_t> _shownSeconds;
};

} // namespace solvarin
