#pragma once

#include "engine/widgets/Label.hpp"
#include "protocol/RecordsFwd.hpp"
#include "ui/hud/boards/SidePanel.hpp"

namespace solvarin {

/// The damage ranking of a world-boss fight, in the tracker's place.
class PanelPbBoss final : public SidePanel {
public:
    void Init() override;

    /// Names and damage in the order of rank; the last entry is the player's own, with its rank in place of a name.
    void SetupData(const ListPBLongString& list);

private:
    Bound<Button> exitPb{this, "exitPb"};
    BoundList<Label> xhs{this, "xhs"};
    BoundList<Label> names{this, "names"};
    BoundList<Label> dames{this, "dames"};
    Bound<Label> myXh{this, "myXh"};
    Bound<Label> myDame{this, "myDame"};
};

} // namespace solvarin
