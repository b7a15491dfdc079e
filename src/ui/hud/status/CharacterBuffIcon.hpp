#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"

#include <cstdint>

namespace solvarin {

/// A timed item in use, with the time that it has left. Pool key: "CharacterBuffIcon".
class CharacterBuffIcon final : public UiComponent {
public:
    void Init(std::int32_t itemId, std::int64_t seconds);

    /// Lets one fixed step pass, and returns the whole seconds left.
    std::int64_t TimeDown();

    void Dispose();

private:
    Bound<Image> Icon{this, "Icon"};
    Bound<Label> textTime{this, "textTime"};
    std::int64_t time = -1;

    /// The steps since the last whole second.
    int SecondCount = 0;
};

} // namespace solvarin
