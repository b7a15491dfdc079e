/*
 * Holds the player's disciples in one vector, changes them as records arrive and announces the
 * results through the UI hub. Most changes find a disciple by id, write the new value and then
 * publish, either that one disciple or the whole list. Two ids steer who hears of it:
 * _lastDetuUsed, the disciple in use, and lastDeTuSelected, which is only read here. The mode
 * switches and the potion check act on the disciple in use.
 */
#include "ui/manager/DiscipleList.hpp"

#include "characters/disciples/DiscipleControl.hpp"
#include "combat/autoplay/AutoScript.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Time.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"

#include <algorithm>

namespace solvarin {

DiscipleList& UiManager::Disciples() {
    return Part<DiscipleList>();
}

const DeTuData* DiscipleList::Get_UeTho(std::int64_t id) const {
    const auto disciple = std::ranges::find(_disciples, id, &DeTuData::id);
    return disciple == _disciples.end() ? nullptr : &*disciple;
}

// The const_cast is sound because this method is not const, so the vector behind the pointer is
// not const either.
DeTuData* DiscipleList::Find(std::int64_t id) {
    return const_cast<DeTuData*>(Get_UeTho(id));
}

// Common path of the single-value updates: look up, change in place, publish. An unknown id ends
// here without the error that Call_GetInfoDetu logs. The change must not add or remove disciples,
// since it holds a reference into the vector.
template <class Change>
void DiscipleList::Update(std::int64_t id, Change change) {
    if (DeTuData* disciple = Find(id)) {
        change(*disciple);
        Call_GetInfoDetu(id);
    }
}

void DiscipleList::SetLastDeTuUsed(std::int64_t id) {
    _lastDetuUsed = id;
    _ui.Hub().Call_UpdateIdDetu(id);
}

// The id in use is announced while the old list still stands; the closing notification carries the
// new list and the id together.
void DiscipleList::SetupAllDatetuPb(const std::vector<DeTuPB>& disciples, std::int64_t idInUse) {
    SetLastDeTuUsed(idInUse);
    _disciples.clear();
    AddDetu(disciples);
    Call_GetInfoAllDetu();
}

// Appends without looking for the id and publishes nothing, so the caller publishes once after the
// whole batch.
void DiscipleList::AddDetu(const std::vector<DeTuPB>& disciples) {
    for (const DeTuPB& pb : disciples) {
        _disciples.emplace_back(pb);
    }
}

// Updates in place when the id is listed and appends otherwise, so a repeated record does not add
// a second entry.
void DiscipleList::SetupDatetuPb(const DeTuPB& pb) {
    if (DeTuData* disciple = Find(pb.Id)) {
        disciple->UpdateData(pb);
    } else {
        _disciples.emplace_back(pb);
    }
    Call_GetInfoAllDetu();
}

void DiscipleList::removeDeTu(std::int64_t id) {
    if (const auto disciple = std::ranges::find(_disciples, id, &DeTuData::id); disciple != _disciples.end()) {
        _disciples.erase(disciple);
        Call_GetInfoAllDetu();
    }
}

// The message may be about another player, whose choice must not replace the local one.
void DiscipleList::SetLastUsed(std::int64_t playerId, std::int64_t id) {
    if (Game().Me().IsMe(playerId)) {
        SetLastDeTuUsed(id);
        Call_GetInfoAllDetu();
    }
}

// Merges: with 1=50 and 2=30 stored, an update of 2=40 leaves 1=50 and 2=40.
void DiscipleList::UpdateInfoDetu(std::int64_t id, const Props& stats) {
    Update(id, [&stats](DeTuData& disciple) {
        for (const auto& [key, value] : stats) {
            disciple.listChiSo[key] = value;
        }
    });
}

void DiscipleList::UpdateLevelDeTu(std::int64_t id, std::int32_t level) {
    Update(id, [level](DeTuData& disciple) { disciple.level = level; });
}

void DiscipleList::UpdateExpDeTu(std::int64_t id, std::int64_t exp) {
    Update(id, [exp](DeTuData& disciple) { disciple.exp = exp; });
}

void DiscipleList::UpdateSkinDeTu(std::int64_t id, std::int32_t skinId) {
    Update(id, [skinId](DeTuData& disciple) { disciple.skinId = skinId; });
}

void DiscipleList::UpdateTiemNangDeTu(const DiemTiemNangDeTuPB& pb) {
    Update(pb.deTuId, [&pb](DeTuData& disciple) {
        disciple.pointDamage = pb.pointDamage;
        disciple.pointHp = pb.pointHp;
        disciple.pointThanPhap = pb.pointThanPhap;
        disciple.pointChakra = pb.pointChakra;
    });
}

void DiscipleList::UpdatequipDetu(std::int64_t id, const Props& equipment) {
    DeTuData* disciple = Find(id);
    if (!disciple) {
        return;
    }
    // Replaces the whole set, unlike the merge of stats. Only the equipment ids are kept, in the
    // order of the map; the slot keys are dropped.
    disciple->listEquipsActive.clear();
    for (const auto& [slot, equipId] : equipment) {
        disciple->listEquipsActive.push_back(equipId);
    }
    if (id == lastDeTuSelected) {
        Call_GetInfoDetu(id);
    }
}

void DiscipleList::UpdateStarDeTu(std::int64_t id, std::int32_t star) {
    DeTuData* disciple = Find(id);
    if (!disciple) {
        return;
    }
    disciple->star = star;
    // Publishes the whole list rather than the one disciple, and only for a change to the selected
    // one.
    if (id == lastDeTuSelected) {
        Call_GetInfoAllDetu();
    }
}

void DiscipleList::UpdateCurentHpMPDetu(std::int64_t id, std::int64_t hp, std::int64_t mana) {
    DeTuData* disciple = Find(id);
    if (!disciple) {
        return;
    }
    // A value above the maximum is dropped, not clamped: with a maximum of 500, 500 is stored and
    // 600 leaves the old value. HP and mana are judged separately.
    if (hp != None && hp <= disciple->maxHp()) {
        disciple->SetChiSo(PlayerStats::CURRENT_HP, hp);
    }
    if (mana != None && mana <= disciple->maxMana()) {
        disciple->SetChiSo(PlayerStats::CURRENT_MANA, mana);
    }
    // Both notices pass on the arguments as received, so listeners can get None for a value that
    // did not change. A disciple that is both selected and in use causes both.
    if (id == lastDeTuSelected) {
        _ui.Hub().Call_UpdateCurentHpMPDetu(hp, mana);
    }
    if (id == _lastDetuUsed) {
        _ui.Hub().Call_UpdateCurentHpMPDetuUsed(hp, mana);
    }
}

void DiscipleList::Call_GetInfoDetu(std::int64_t id) {
    const DeTuData* disciple = Get_UeTho(id);
    if (!disciple) {
        Log::Error("Đệ Tử không tồn tại Call Info");
        return;
    }
    // While nothing is selected, every listed disciple passes. With no selection and 7 in use, a
    // call for 7 sends both this notice and the one for the disciple in use.
    if (id == lastDeTuSelected || lastDeTuSelected == None) {
        _ui.Hub().NotifyInfoDetu(*disciple);
    }
    if (id == _lastDetuUsed) {
        Call_GetInfoDetuUsed();
    }
    _ui.Hub().NotifyCheckBoCuongHoa();
}

void DiscipleList::Call_GetInfoAllDetu() {
    _ui.Hub().NotifyInfoAllDetu(_disciples, _lastDetuUsed);
}

void DiscipleList::Call_GetInfoDetuUsed() {
    if (const DeTuData* disciple = Get_UeTho(_lastDetuUsed)) {
        _ui.Hub().NotifyInfoDetuUsed(*disciple);
    }
}

// The flag belongs to the list, not to a disciple: SetLastDeTuUsed leaves it as it is when another
// comes into use.
void DiscipleList::UpdateUeThoTanSat(bool on) {
    UeThoTanSat = on;
    Game().Disciples().UpdateUeThoTanSat(_lastDetuUsed, on);
}

void DiscipleList::UpdateUeThoFollow(bool on) {
    UeThoFollow = on;
    Game().Disciples().UpdateUeThoFollow(_lastDetuUsed, on);
}

void DiscipleList::CheckUeThoUseHpMp() {
    constexpr std::int64_t PotionIntervalMs = 10'000;
    AutoScript& settings = Service<AutoScript>();
    const DeTuData* disciple = Get_UeTho(_lastDetuUsed);
    if (!disciple || !settings.AutoUseHpUeTHo || Time::RealMs() < settings.FrameUseHpUeTHo) {
        return;
    }
    const auto potion = static_cast<std::int32_t>(settings.AutoUsePotionsUeTho);
    // One threshold serves both HP and mana, and either being low is enough.
    const bool isLow = AutoScript::IsLow(disciple->currentHp(), disciple->maxHp(), settings.ThreshUeThoUseHp) ||
                       AutoScript::IsLow(disciple->currentMana(), disciple->maxMana(), settings.ThreshUeThoUseHp);
    if (isLow && Game().Inventory().LaySoLuongVatPham(potion) > 0) {
        // The wait starts only when a potion is really requested: one sent at 50,000 ms blocks the
        // next until 60,000. With none in stock the deadline stays, and the next call checks
        // again.
        settings.FrameUseHpUeTHo = Time::RealMs() + PotionIntervalMs;
        SendMsgUtils::DeTuUseItem(_lastDetuUsed, potion, 1);
    }
}

} // namespace solvarin
