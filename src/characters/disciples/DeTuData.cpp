/*
 * Fills `DeTuData` from the server's two kinds of disciple record, the short one of a spawn and
 * the full one. Both share one step for identity, while skills and equipment have a step of their
 * own, so that a disciple on the map can take just these from the full record.
 */
#include "characters/disciples/DeTuData.hpp"

#include "protocol/records/DiscipleRecords.hpp"

namespace solvarin {

template <class Record>
void DeTuData::TakeIdentity(const Record& pb) {
    id = pb.Id;
    playerId = pb.playerId;
    infoId = pb.infoId;
    characterId = pb.characterId;
    skinId = pb.skinId;
    quality = pb.Quality;
    star = pb.Star;
    classId = pb.classId;
    level = pb.Level;
    thamBayId = pb.thamBayId;
    timeCooldownDanhThuong = pb.timeCooldownDanhThuong;
    ListEffect = pb.listHieuUngs;
}

DeTuData::DeTuData(const DeTuPB& pb) {
    UpdateData(pb);
}

DeTuData::DeTuData(const DeTuDataSpawnPB& pb)
    : playerName(pb.nameDeTu), flagId(pb.flagId), cx(pb.Cx), cy(pb.Cy), state(pb.State) {
    TakeIdentity(pb);
    SetChiSo(PlayerStats::CURRENT_HP, pb.currentHp);
    SetChiSo(PlayerStats::MAX_HP, pb.maxHp);
    SetChiSo(PlayerStats::CURRENT_MANA, pb.currentMp);
    SetChiSo(PlayerStats::MAX_MANA, pb.maxMp);
}

// The copy of `onMap` comes first and the skills then overwrite their part of it; the level, stats
// and effects in `pb` are ignored.
DeTuData::DeTuData(const DeTuPB& pb, const DeTuData& onMap) : DeTuData(onMap) {
    TakeSkillsAndEquipment(pb);
}

void DeTuData::UpdateData(const DeTuPB& pb) {
    TakeIdentity(pb);
    TakeSkillsAndEquipment(pb);
    exp = pb.Exp;
    levelThucTinh = pb.levelThucTinh;
    // The list is replaced as a whole: a stat that `pb` lacks reads as 0 from here on.
    listChiSo = pb.listChiSoes;
    listBuffLevel50 = pb.listBuffLevel50s;
    listChiSoThucTinh = pb.listThucTinhs;
    listDesBuffMain = pb.listDesBuffs;
    pointDamage = pb.pointDamage;
    pointHp = pb.pointHp;
    pointThanPhap = pb.pointThanPhap;
    pointChakra = pb.pointChakra;
}

void DeTuData::TakeSkillsAndEquipment(const DeTuPB& pb) {
    listSkillActive = pb.listSkillActives;
    listBiThuatActive = pb.listBiThuatActives;
    listEquipsActive = pb.listEquips;
    listSkillByEquip = pb.listSkillByTrangBis;
    listNoiTai = pb.listIdNoiTais;
    listSkillAndvalues = pb.listSkillAndvalues;
    numberTheTay = pb.numberTheTay;
    idSkinDTUse = pb.idSkinGallery;
}

} // namespace solvarin
