#pragma once

#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

namespace solvarin {

/// Sets the HUD up for each map that is entered.
class MapHud : public WorldPart {
public:
    using WorldPart::WorldPart;

    void LoadInfoToUIWhenInitMap(const InfoMapToPlayerJoinPB& pb, bool showBoss);

private:
    void PublishGauge(const InfoMapToPlayerJoinPB& pb);

    /// Until the first mission's first step is done the HUD offers less, and the tutorial runs once.
    void GuideNewPlayer();

    bool _helloWorld = false;
};

} // namespace solvarin
