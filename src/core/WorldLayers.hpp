#pragma once

#include "engine/scene/Layer.hpp"

namespace solvarin {

/// The physics layers of the game; reach it as `Service<WorldLayers>()`. From its first use on, units neither stop
/// each other nor set off each other's triggers, and what lies on `localTrigger` meets the local character alone.
struct WorldLayers {
    WorldLayers();

    Layer walls = Layer::Named("Default");
    Layer ground = Layer::Named("Ground");
    Layer oneway = Layer::Named("Oneway");
    Layer localPlayer = Layer::Named("LocalPlayer");
    Layer remotePlayer = Layer::Named("RemotePlayer");
    Layer enemy = Layer::Named("Enemy");
    Layer npc = Layer::Named("NPC");
    /// For triggers that only the local character sets off, such as the map's edges: no search for them reads the
    /// places of the crowd.
    Layer localTrigger = Layer::Named("LocalTrigger");

    /// What can be stood on.
    LayerMask floors = LayerMask::Of(ground) | LayerMask::Of(oneway);
    LayerMask players = LayerMask::Of(localPlayer) | LayerMask::Of(remotePlayer);
    LayerMask units = players | LayerMask::Of(enemy) | LayerMask::Of(npc);
};

} // namespace solvarin
