#pragma once

#include "core/PubSub.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/ValueRecords.hpp"

#include <optional>

// The records published on `PlayerScope`. A payload is absent when its message carried no record.
namespace solvarin {

struct ActiveEnemyInfo : IMessagePubSub {
    ActiveEnemyInfo(int id, bool active) : IdEnemy(id), Active(active) {}

    int IdEnemy;
    bool Active;
};

/// A satellite was placed on the map.
struct VeTinhInfo : IMessagePubSub {
    explicit VeTinhInfo(std::optional<VeTinhInfoPB> data) : Data(std::move(data)) {}

    std::optional<VeTinhInfoPB> Data;
};

/// The local character fused with its disciple, or parted from it.
struct HopTheInfo : IMessagePubSub {
    explicit HopTheInfo(std::optional<PBBool> data) : Data(data) {}

    std::optional<PBBool> Data;
};

/// The active equipment set changed.
struct UpdateKickBoInfo : IMessagePubSub {
    explicit UpdateKickBoInfo(const std::optional<PBInt>& data) : Value(data ? data->Value : 0) {}

    int Value;
};

struct BossWarningInfo : IMessagePubSub {
    explicit BossWarningInfo(std::optional<BossWarningPB> data) : Data(std::move(data)) {}

    std::optional<BossWarningPB> Data;
};

/// A player's id and new name.
struct PlayerDoiTenInfo : IMessagePubSub {
    explicit PlayerDoiTenInfo(std::optional<PBLongString> pb) : Pb(std::move(pb)) {}

    std::optional<PBLongString> Pb;
};

/// The party was disbanded.
struct ToDoiGiaiTanInfo : IMessagePubSub {};

} // namespace solvarin
