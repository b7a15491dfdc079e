#pragma once

#include "characters/model/PlayerStats.hpp"
#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// All that the client knows of one disciple.
struct DeTuData {
    DeTuData() = default;
    explicit DeTuData(const DeTuPB& pb);
    explicit DeTuData(const DeTuDataSpawnPB& pb);
    /// Identity, stats, position and mode as on the map; skills and equipment from the full record.
    DeTuData(const DeTuPB& pb, const DeTuData& onMap);

    void UpdateData(const DeTuPB& pb);

    /// 0 for a stat that the server has not sent.
    std::int64_t GetChiSo(PlayerStats stat) const { return listChiSo.ValueOr(KeyOf(stat)); }
    void SetChiSo(PlayerStats stat, std::int64_t value) { listChiSo[KeyOf(stat)] = value; }

    std::int64_t currentHp() const { return GetChiSo(PlayerStats::CURRENT_HP); }
    std::int64_t maxHp() const { return GetChiSo(PlayerStats::MAX_HP); }
    std::int64_t currentMana() const { return GetChiSo(PlayerStats::CURRENT_MANA); }
    std::int64_t maxMana() const { return GetChiSo(PlayerStats::MAX_MANA); }

    std::int64_t id = 0;
    std::int64_t playerId = 0; ///< The master.
    std::string playerName;    ///< The disciple's own name.
    std::int32_t infoId = 0;   ///< 0 stands for no disciple.
    std::int32_t characterId = 0;
    std::int32_t skinId = 0;
    std::int32_t quality = 0;
    std::int32_t star = 0;
    std::int32_t classId = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::int32_t thamBayId = 0;              ///< The flying mount.
    std::int32_t timeCooldownDanhThuong = 0; ///< Milliseconds between basic attacks.
    std::int32_t levelThucTinh = 0;          ///< The awakening level.
    std::int32_t flagId = 0;
    OrderedMap<std::int32_t, std::int64_t> listChiSo; ///< By `PlayerStats` key.
    OrderedMap<std::int32_t, std::int32_t> ListEffect;
    OrderedMap<std::int32_t, std::int32_t> listBuffLevel50;
    OrderedMap<std::int32_t, std::int32_t> listChiSoThucTinh;
    std::vector<std::int32_t> listNoiTai;     ///< Innate abilities.
    std::vector<std::string> listDesBuffMain; ///< The bonuses given to the master.
    std::int32_t pointDamage = 0;
    std::int32_t pointHp = 0;
    std::int32_t pointThanPhap = 0;
    std::int32_t pointChakra = 0;
    std::vector<std::int32_t> listSkillActive;
    std::vector<std::int32_t> listBiThuatActive;
    std::vector<std::int64_t> listEquipsActive;
    std::vector<std::int32_t> listSkillByEquip;
    OrderedMap<std::int32_t, std::int32_t> listSkillAndvalues;
    std::int32_t cx = 0; ///< In server units.
    std::int32_t cy = 0;
    std::int32_t state = 0; ///< The mode, as on the wire.
    std::int64_t idSkinDTUse = 0;
    std::int64_t numberTheTay = 0;

private:
    template <class Record>
    void TakeIdentity(const Record& pb);
    void TakeSkillsAndEquipment(const DeTuPB& pb);
};

} // namespace solvarin
