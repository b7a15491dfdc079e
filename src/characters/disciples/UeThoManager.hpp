#pragma once

#include "characters/disciples/DeTuData.hpp"
#include "characters/disciples/MyUeTho.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "world/WorldPart.hpp"

#include <memory>

namespace solvarin {

/// Every disciple on the map, at most one for each player; reached as `Game().UeThos()`.
/// An id that matches nobody does nothing, or gives null.
class UeThoManager : public WorldPart {
public:
    using WorldPart::WorldPart;

    int Count() const { return static_cast<int>(_units.size()); }

    /// By the disciple's own id.
    UeTho* GetUeThoById(std::int64_t id) const;
    bool CheckExistsById(std::int64_t id) const { return GetUeThoById(id) != nullptr; }
    /// By its master's.
    UeTho* GetUeTho(std::int64_t playerId) const;
    /// The local player's disciple, if it has that id.
    MyUeTho* GetMyUeTho(std::int64_t id) const { return dynamic_cast<MyUeTho*>(GetUeThoById(id)); }

    /// Places a disciple, or starts afresh the one that its master has here.
    void HandleInitUeTho(const DeTuData& data);
    /// A player's new choice, which may be no disciple at all.
    void PlayerActiveDetu(const DeTuData& data);
    /// New numbers and skills for the local disciple, which keeps its place, name, flag and mode.
    void UpdateOrAddDataUeTho(const DeTuPB& pb);
    void RemoveUeTho(std::int64_t playerId);
    /// Takes them all off the map.
    void Dispose();

    /// Hides those far from the camera, and shows the others.
    void ShowOnlyNearCamera();

    /// Takes the local player's disciples from the login.
    void SetMyDisciples(std::vector<DeTuPB> disciples, std::int64_t activeId);
    DeTuPB* GetCacheUeThoById(std::int64_t id);
    /// The local player's record of that disciple takes the news; one it does not hold changes nothing.
    void UpdateListSkillCache(const std::vector<std::int32_t>& skills, std::int64_t id);
    void UpdateListBiThuatCache(const std::vector<std::int32_t>& arts, std::int64_t id);
    void UpdateLevelCache(std::int32_t level, std::int64_t id);
    /// The local player's disciple that was active last.
    const DeTuData* MyDeTuData() const { return _myDeTuData ? &*_myDeTuData : nullptr; }

    /// The local player's disciples in full, since a map's record has no skills.
    std::vector<DeTuPB> listMyDeTu;

private:
    std::vector<std::unique_ptr<UeTho>> _units;
    std::optional<DeTuData> _myDeTuData;
};

} // namespace solvarin
