#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"

namespace solvarin {

/// Shows the version of the installed application, which is not the protocol's.
class VersionDisplay : public Component {
protected:
    void OnStart() override;

private:
    Bound<Label> versionText{this, "versionText", Presence::Optional};
};

} // namespace solvarin
