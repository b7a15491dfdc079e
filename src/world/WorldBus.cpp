/*
 * Connects record types of the player scope to member handlers, which pass them on to the parts of
 * the world. One list of handlers serves both subscribing and unsubscribing, so the two cannot
 * drift apart. Records whose payload may be absent are dropped when it is.
 */
#include "world/WorldBus.hpp"

#include "combat/effects/ScreenEffects.hpp"
#include "ui/manager/PopupRegistry.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/units/MapExtras.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {

// The record type is deduced from the handler's parameter, so a caller names only the handler.
// Unsubscribing passes the same pair of object and handler as subscribing did, which identifies
// the entry to remove.
template <class Record>
void WorldBus::Listen(bool on, void (WorldBus::*handler)(const Record&)) {
    Scope& scope = PubSub::Scope(PlayerScope);
    if (on) {
        scope.Subscribe<Record>({this, handler});
    } else {
        scope.Unsubscribe<Record>({this, handler});
    }
}

// A new kind of record needs a row here as well as a handler, or it never arrives.
void WorldBus::Listen(bool on) {
    Listen(on, &WorldBus::GetVeTinhInfo);
    Listen(on, &WorldBus::GetHopTheInfo);
    Listen(on, &WorldBus::UpdateKickBo);
    Listen(on, &WorldBus::OnBossWarning);
    Listen(on, &WorldBus::ActiveEnemy);
    Listen(on, &WorldBus::HandlePlayerDoiTen);
}

void WorldBus::GetVeTinhInfo(const VeTinhInfo& info) {
    if (info.Data) {
        _game.Extras().GetVeTinhInfo(*info.Data);
    }
}

void WorldBus::GetHopTheInfo(const HopTheInfo&) {
    _game.uiManager().Screens().CloseAllPopup();
    _game.ScreenEfx().Run_Efx_DarkSky(1, 0.05f);
}

void WorldBus::UpdateKickBo(const UpdateKickBoInfo& info) {
    _game.Inventory().UpdateKickBo(info.Value);
}

void WorldBus::OnBossWarning(const BossWarningInfo& info) {
    if (info.Data) {
        _game.ScreenEfx().BossWarningInfo(*info.Data);
    }
}

void WorldBus::ActiveEnemy(const ActiveEnemyInfo& info) {
    _game.Units().ActiveEnemy(info.IdEnemy, info.Active);
}

void WorldBus::HandlePlayerDoiTen(const PlayerDoiTenInfo& info) {
    if (info.Pb) {
        _game.Units().HandlePlayerDoiTen(*info.Pb);
    }
}

} // namespace solvarin
