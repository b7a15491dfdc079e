#pragma once

#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/HubEvent.hpp"

#include <cstdint>
#include <string>
#include <vector>

/// What the rows of the hubs name, declared forward.
namespace solvarin {

enum class ItemState : std::int32_t;
enum class TypeCharacter : std::int32_t;

class ItemSlotTable;
struct EquipData;
struct GuildProperties;
struct MapInfo;
struct MissionInfo;
struct MyPlayerProperties;
struct PartyInfo;
struct PlayerAttributes;
struct PlayerProperties;
struct SkillProperties;
struct Struct_MissionInfo;
struct Struct_UpdateExp;
struct Struct_UpdateMoney;
struct TargetUIInfo;
struct TradeOffer;
struct TreeSkilData;

/// The skill or secret art in each slot.
using SkillSlots = OrderedMap<std::int32_t, const SkillProperties*>;

/// Milliseconds left, by item or skill id.
using RemainingTimes = OrderedMap<std::int32_t, std::int64_t>;

} // namespace solvarin
