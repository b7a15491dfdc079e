#pragma once

#include "engine/base/Time.hpp"
#include "engine/scene/Node.hpp"
#include "engine/templates/Element.hpp"

namespace solvarin {

/// Keeps its node turning.
class Rotate : public Component {
public:
    float speed = 0; ///< Degrees a second, anticlockwise.

protected:
    void Configure(const Element& element) override { speed = element.Float("speed"); }

    void OnFrame() override {
        GetNode().SetLocalRotation(std::fmod(GetNode().LocalRotation() + speed * Time::Delta(), 360.0f));
    }
};

} // namespace solvarin
