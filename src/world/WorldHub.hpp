#pragma once

#include "world/hubs/CharacterHub.hpp"
#include "world/hubs/ChatHub.hpp"
#include "world/hubs/CollectionHub.hpp"
#include "world/hubs/DisplayHub.hpp"
#include "world/hubs/FriendHub.hpp"
#include "world/hubs/GuildHub.hpp"
#include "world/hubs/ItemHub.hpp"
#include "world/hubs/LoopHub.hpp"
#include "world/hubs/MapHub.hpp"
#include "world/hubs/MissionHub.hpp"
#include "world/hubs/PartyHub.hpp"
#include "world/hubs/SkillHub.hpp"
#include "world/hubs/TargetHub.hpp"

namespace solvarin {

/// What screens and managers can observe of the client's state; reached as `Game().Hub()`.
///
/// Its events lie in `world/hubs/`, one file for each feature, where a new one is one row. A row gives the names that
/// subscribe, unsubscribe and notify. A `Notify...` name belongs to the part that holds the state: others ask that part
/// to publish (`Game().Party().CallSub_InfoParty()`). A pointer may be null, a reference holds for the call only.
class WorldHub : public Object,
                 public LoopHub,
                 public CharacterHub,
                 public ItemHub,
                 public SkillHub,
                 public TargetHub,
                 public MapHub,
                 public FriendHub,
                 public PartyHub,
                 public GuildHub,
                 public ChatHub,
                 public MissionHub,
                 public CollectionHub,
                 public DisplayHub {
public:
    WorldHub();
    ~WorldHub() override;
};

} // namespace solvarin
