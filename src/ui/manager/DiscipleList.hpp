#pragma once

#include "characters/disciples/DeTuData.hpp"
#include "engine/base/Object.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

class UiManager;

/// The player's disciples as the screens see them; reached as `Ui().Disciples()`. An id that is not listed is ignored.
class DiscipleList : public Object {
public:
    using Props = OrderedMap<std::int32_t, std::int64_t>;

    /// In place of a disciple's id: none. In place of an HP or mana value: unchanged.
    static constexpr std::int64_t None = -1;

    explicit DiscipleList(UiManager& ui) : _ui(ui) {}

    const std::vector<DeTuData>& deTuPBs() const { return _disciples; }

    /// Null for another's disciple. Good until the list changes.
    const DeTuData* Get_UeTho(std::int64_t id) const;
    bool Get_UeThoCuaMinh(std::int64_t id) const { return Get_UeTho(id) != nullptr; }

    /// The disciple that follows the player.
    std::int64_t lastDeTuUsed() const { return _lastDetuUsed; }
    void SetLastDeTuUsed(std::int64_t id);

    // What the server says.
    void SetupAllDatetuPb(const std::vector<DeTuPB>& disciples, std::int64_t idInUse);
    void AddDetu(const std::vector<DeTuPB>& disciples);
    void SetupDatetuPb(const DeTuPB& pb);
    void removeDeTu(std::int64_t id);
    void SetLastUsed(std::int64_t playerId, std::int64_t id);
    void UpdateInfoDetu(std::int64_t id, const Props& stats);
    void UpdateLevelDeTu(std::int64_t id, std::int32_t level);
    void UpdateExpDeTu(std::int64_t id, std::int64_t exp);
    void UpdateSkinDeTu(std::int64_t id, std::int32_t skinId);
    void UpdatequipDetu(std::int64_t id, const Props& equipment);
    void UpdateTiemNangDeTu(const DiemTiemNangDeTuPB& pb);
    void UpdateStarDeTu(std::int64_t id, std::int32_t star);
    void UpdateCurentHpMPDetu(std::int64_t id, std::int64_t hp, std::int64_t mana);

    // Publish the present state, for a screen that has just subscribed.
    void Call_GetInfoDetu(std::int64_t id);
    void Call_GetInfoAllDetu();
    void Call_GetInfoDetuUsed();

    // The modes of the disciple in use: attack, follow and protect.
    void UpdateUeThoTanSat(bool on);
    void UpdateUeThoFollow(bool on);
    void SetDtBaoVe(bool on) { UeThoBaoVe = on; }
    bool GetUeThoTanSat() const { return UeThoTanSat; }
    bool GetDTBaoVe() const { return UeThoBaoVe; }

    /// Gives the disciple in use a potion if the auto-play settings ask for one.
    void CheckUeThoUseHpMp();

    bool UeThoTanSat = true;
    bool UeThoFollow = false;
    bool UeThoBaoVe = false;

    /// The disciple that the screens show; they write it.
    std::int64_t lastDeTuSelected = None;

private:
    DeTuData* Find(std::int64_t id);

    template <class Change>
    void Update(std::int64_t id, Change change);

    UiManager& _ui;
    std::vector<DeTuData> _disciples;
    std::int64_t _lastDetuUsed = None;
};

} // namespace solvarin
