#pragma once

#include "core/PlayerEvents.hpp"
#include "world/WorldPart.hpp"

namespace solvarin {

/// Hands the records of the bus scope "PlayerScope" to the parts of the world that they concern.
class WorldBus : public WorldPart {
public:
    using WorldPart::WorldPart;

    void PubSubRegister() { Listen(true); }
    void PubSubUnRegister() { Listen(false); }

private:
    void Listen(bool on);

    template <class Record>
    void Listen(bool on, void (WorldBus::*handler)(const Record&));

    void GetVeTinhInfo(const VeTinhInfo& info);
    void GetHopTheInfo(const HopTheInfo& info);
    void UpdateKickBo(const UpdateKickBoInfo& info);
    void OnBossWarning(const BossWarningInfo& info);
    void ActiveEnemy(const ActiveEnemyInfo& info);
    void HandlePlayerDoiTen(const PlayerDoiTenInfo& info);
};

} // namespace solvarin
