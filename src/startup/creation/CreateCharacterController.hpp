#pragma once

#include "engine/animation/RigWidget.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "ui/manager/UiCatalogues.hpp"

#include <optional>

namespace solvarin {

/// The panel on which an account without a character picks a class and a name.
class CreateCharacterController : public Component {
public:
    void SetClass(int id);

    /// The figure performs the skill of that button, which counts from 0.
    void Onclick_BtnSkill(int id);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void ReloadSpine();
    /// The figure and its light stay under the title, at rest and in every skill tried.
    void FitToStage();
    void LoadIconBtnSkill(int id);
    void SetCharDescrit(int id);

    void onClick_Create();
    void ActionClickYes();
    Routine LockCreateButton();
    void onClick_Close();

    int select = 1;
    /// The zoom that the template gives the figure, before a class is fitted to the stage.
    std::optional<float> _stageZoom;
    Bound<RigWidget> CharacterSpine{this, "CharacterSpine"};
    Bound<RigWidget> PreviewFx{this, "PreviewFx", Presence::Optional};
    Bound<Label> CharacterText{this, "CharacterText"};
    Bound<Label> txtTitle{this, "txtTitle"};
    Bound<Image> imgElement{this, "imgElement"};
    Bound<InputField> InputName{this, "InputName"};
    Bound<Button> BtnCreate{this, "BtnCreate"};
    Bound<Button> BtnClose{this, "BtnClose"};
    BoundList<Button> ListBtnSkill{this, "ListBtnSkill"};
    BoundList<Image> imgSkill{this, "imgSkill"};
    Bound<Label> txtDescript{this, "txtDescript"};
    Bound<Label> txtCounterDescript{this, "txtCounterDescript"};
    std::vector<MotaSkillJson> MotaSkillJsons;
};

} // namespace solvarin
