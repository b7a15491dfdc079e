#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "ui/widgets/CountdownLabel.hpp"

#include <cstdint>

namespace solvarin {

/// A timed item in use, with the time that it has left. Pool key: "CharacterBuffIcon".
class CharacterBuffIcon final : public UiComponent {
public:
    void Init(std::int32_t itemId, std::int64_t seconds);

    /// The whole seconds left, 0 only once the time is over. The time passes by itself.
    std::int64_t TimeDown() const;

    void Dispose();

    /// The item that it shows.
    std::int32_t ItemId() const { return _itemId; }

private:
    std::int32_t _itemId = 0;
    Bound<Image> Icon{this, "Icon"};
    Bound<Label> textTime{this, "textTime"};
    Bound<CountdownLabel> time{this, "textTime"};
};

} // namespace solvarin
