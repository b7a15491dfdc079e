#pragma once

#include "engine/animation/Animator.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/controls/Button.hpp"

namespace solvarin {

/// A wheel of five class icons that turns the pressed one to its centre: an alternative to the class buttons.
/// Attributes: `off` and `on`, the five normal and the five highlighted sprites. Its animator has the states "None",
/// "Up1", "Up2", "Under1" and "Under2".
class CreateCharacterSpinEvent : public Component {
public:
    static constexpr int Positions = 5;
    static constexpr int Centre = 2;

    /// The position `id` steps from `Select`, round the wheel.
    static int caculateId(int Select, int id);
    static int GetIdCharSpin(int position) { return position + 1; }

    /// Turns by -2 to 2 steps, unless the wheel is turning.
    void Onclick_LeftPanelAnimControl(int id);

protected:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetupClassSpinIcon(int id);
    void EndSetupClassSpinIcon();
    void ShowNormal(Image& icon, int stepsFromCentre) const;

    Bound<Animator> LeftSpinAnimator{this, "LeftSpinAnimator"};
    int select = Centre;
    Bound<Image> stack1{this, "stack1"};
    Bound<Image> stack2{this, "stack2"};
    BoundList<Button> ListBtnSelectCharacter{this, "ListBtnSelectCharacter"};
    BoundList<Image> ListIconCharacterClass{this, "ListIconCharacterClass"};
    std::vector<std::string_view> ListCharacterClassOffImg;
    std::vector<std::string_view> ListCharacterClassOnImg;
};

} // namespace solvarin
