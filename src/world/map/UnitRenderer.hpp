#pragma once

#include "engine/scene/Component.hpp"

#include <optional>
#include <string_view>

namespace solvarin {

class RigView;
class WorldText;

/// The base of the visuals of players, monsters and NPCs: a name plate, an animated body and a shadow.
/// Each kind has its own `Init` and `ChangeType`, since their arguments have nothing in common.
///
/// A template names the parts "unitName", "spine" and "shadow". The body hangs under a node of its own, which is
/// mirrored for facing.
class UnitRenderer : public Component {
public:
    virtual void Dispose() = 0;

    /// Finds the parts; for one that the template does not name, the first of its kind below. `Init` calls this first.
    void LoadVariable();

    /// Puts the node on `layer` and the body on the sorting layer of that name, just above `orderLayer`; the name goes
    /// just above that among the texts of the world, which stand in front of every figure.
    virtual void ChangeLayerMask(std::string_view layer, int orderLayer);

    /// Flipped is facing left.
    void SetFlip(bool flip);

    /// True when facing right.
    bool FaceFlip() const;

    /// Whether the unit lives in a town, whose name is read before the plates of passing strangers.
    virtual bool IsTownsperson() const { return false; }

protected:
    LastingRef<WorldText> _unitName;
    LastingRef<RigView> _spine;
    LastingRef<Node> _spineParent;
    /// May be absent.
    LastingRef<Node> _shadow;
    /// What `SetFlip` last set, since nothing else scales the body's node: a unit that keeps facing the same way is
    /// told so in every frame, and its node is not read again for it.
    std::optional<bool> _flipped;
};

} // namespace solvarin
