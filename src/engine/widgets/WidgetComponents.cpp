/*
 * Enters the interface's component classes in the given registry, each under a name of its own:
 * first canvas, widget and pictures, then the layouts, then the controls.
 */
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/widgets/Canvas.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/UiSystem.hpp"
#include "engine/widgets/controls/Dropdown.hpp"
#include "engine/widgets/controls/InputField.hpp"
#include "engine/widgets/controls/Slider.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "engine/widgets/layout/ListView.hpp"

namespace solvarin {

void RegisterWidgetComponents(ComponentRegistry& registry) {
    registry.Add<Canvas>("Canvas");
    registry.Add<Widget>("Widget");
    registry.Add<Image>("Image");
    registry.Add<Label>("Label");

    registry.Add<Row>("Row");
    registry.Add<Column>("Column");
    registry.Add<Grid>("Grid");
    registry.Add<Pages>("Pages");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<ListView>("ListView");

    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<Slider>("Slider");
    registry.Add<Dropdown>("Dropdown");
    // The one name here that is not its class's: `InputField` goes by "Input". The registry gets
    // the string, so renaming a class does not change the name.
    registry.Add<InputField>("Input");
}

} // namespace solvarin
