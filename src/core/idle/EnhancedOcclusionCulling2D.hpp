#pragma once

#include "engine/scene/Node.hpp"

#include <vector>

namespace solvarin {

/// Switches nodes off while they are outside the view of the `Camera` on its own node.
class EnhancedOcclusionCulling2D final : public Component {
public:
    /// One culled node and the rectangle that it is taken to fill.
    struct ObjectSettings {
        Ref<Node> theTarget;
        Vec2 center;
        /// Half the size.
        Vec2 sized;
        /// When not, `center` follows the drawables under the node.
        bool isStatic = true;
    };

    /// What encloses the parent's position and the drawables under it. Inactive ones count when this component's
    /// own node has a drawable.
    Rect GetCombinedBounds(const Node& parent) const;

    std::vector<ObjectSettings> objectsSettings;
    float updateRateInSeconds = 0.1f;
    /// Whether `overridingIsStaticAll` counts in place of each entry's `isStatic`.
    bool overrideAllObjectsSettings = true;
    bool overridingIsStaticAll = true;

private:
    void OnFixedStep() override;

    int _timerMs = 0;
};

} // namespace solvarin
