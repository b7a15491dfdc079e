#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <array>

namespace solvarin {

/// The class buttons of the creation panel.
class CreateCharacterButtonEvent : public Component {
public:
    /// In the order of the buttons.
    static constexpr std::array characterIds{1, 2, 3, 4, 5, 10};

    void Onclick_CreateCharacter(int id);

    /// Marks the button of that index.
    void OnSelectButton(int id);

protected:
    void OnCreate() override;

private:
    BoundList<Button> ListBtnSelectCharacter{this, "ListBtnSelectCharacter"};
    BoundList<Image> listSelectCharacter{this, "listSelectCharacter"};
};

} // namespace solvarin
