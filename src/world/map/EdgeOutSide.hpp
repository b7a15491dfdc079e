#pragma once

#include "engine/base/Callback.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"
#include "engine/widgets/PointerHandler.hpp"

#include <cstdint>

namespace solvarin {

struct MapInfo;

/// A gate at the edge of a map. It fires once when the local character walks in, or when it is tapped.
/// Attribute: `isPortClick`, for a gate that only a tap opens.
class EdgeOutSide final : public Component, public PointerHandler {
public:
    /// Is given the target map and the place to which the character steps back meanwhile.
    using Action = Callback<std::int32_t, Vec2>;

    /// Arms the gate; a negative `idMap` closes it.
    void InitEdge(Action action, std::int32_t idMap, const MapInfo& mapInfo);

    bool IsCalled() const { return _isCalled; }
    void ResetCalled() { _isCalled = false; }

    void OnclickSwitchMap();

private:
    void Configure(const Element& element) override;
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override { OnclickSwitchMap(); }

    void OnTriggerStay(const Collider& other);
    void OnTriggerExit(const Collider& other);
    void Fire(float characterY);

    Bound<Node> _posBack{this, "posBack"};
    Bound<Node> _whileOpen{this, "whileOpen"};
    Bound<WorldText> _txtNameWarp{this, "txtNameWarp"};
    Bound<Collider> _threshold{this, "threshold"};
    Action _action;
    std::int32_t _idMapGate = -1;
    bool _isPortClick = false;
    bool _isCalled = false;
};

} // namespace solvarin
