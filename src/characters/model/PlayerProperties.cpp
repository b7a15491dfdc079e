/*
 * Fills the character models from server records and stat maps. A `MainCharacterPB` goes through
 * the constructors' initialiser lists, while an `OtherCharacterPB` goes through `Init`, for a new
 * object and an existing one alike. Stat maps take another path: `InitMyStats` looks each key up
 * in `StatFields` and writes through the member pointer it finds. Fields that a record or map
 * doesn't mention keep what they held, so sources can be applied one after another.
 */
#include "characters/model/PlayerProperties.hpp"

#include "characters/model/PlayerStats.hpp"
#include "protocol/records/CharacterRecords.hpp"

namespace solvarin {
namespace {

/// A character appears this far above the server's point, in server units, and drops onto the ground.
constexpr float SpawnLift = 150;

// The pointer type admits only `std::int64_t` fields. Those inherited from `PlayerProperties`,
// such as the health points, convert to it implicitly.
struct StatField {
    PlayerStats stat;
    std::int64_t MyPlayerProperties::* field;
};

// A stat without a row here is dropped by `InitMyStats`, so a new key needs one.
// `MyPlayerProperties::MoveSpeed` names the derived field, which hides the base's: key 22 leaves
// the base's speed as it was.
constexpr StatField StatFields[] = {
    {PlayerStats::CURRENT_HP, &MyPlayerProperties::HeathPointCur},
    {PlayerStats::MAX_HP, &MyPlayerProperties::HeathPointMax},
    {PlayerStats::CURRENT_MANA, &MyPlayerProperties::ManaPointCur},
    {PlayerStats::MAX_MANA, &MyPlayerProperties::ManaPointMax},
    {PlayerStats::EXP, &MyPlayerProperties::ExpCurrent},
    {PlayerStats::CURRENT_DAMAGE, &MyPlayerProperties::DamageCurrent},
    {PlayerStats::DEFEND, &MyPlayerProperties::ArmorCurrent},
    {PlayerStats::CHINH_XAC, &MyPlayerProperties::AccurateCurrent},
    {PlayerStats::AVOID, &MyPlayerProperties::EvasionCurrent},
    {PlayerStats::PERCENT_CRIT, &MyPlayerProperties::CritRate},
    {PlayerStats::CRIT, &MyPlayerProperties::CritDamage},
    {PlayerStats::ATTACK_SPEED, &MyPlayerProperties::AttackSpeed},
    {PlayerStats::FORCE_JUMP, &MyPlayerProperties::JumpForce},
    {PlayerStats::POWER, &MyPlayerProperties::TotalCombatPower},
    {PlayerStats::GIAM_HOI_CHIEU, &MyPlayerProperties::CooldownReduction},
    {PlayerStats::KHANG_PHONG, &MyPlayerProperties::WindResistance},
    {PlayerStats::KHANG_LOI, &MyPlayerProperties::LightningResistance},
    {PlayerStats::KHANG_THUY, &MyPlayerProperties::WaterResistance},
    {PlayerStats::KHANG_HOA, &MyPlayerProperties::FireResistance},
    {PlayerStats::KHANG_THO, &MyPlayerProperties::EarthResistance},
    {PlayerStats::COOLDOWN_NORMAL_ATTACK, &MyPlayerProperties::CooldownNormalAttack},
    {PlayerStats::MOVE_SPEED, &MyPlayerProperties::MoveSpeed},
    {PlayerStats::GIAM_SAT_THUONG, &MyPlayerProperties::DamageReduction},
    {PlayerStats::XUYEN_GIAP, &MyPlayerProperties::XuyenGiap},
    {PlayerStats::PHAN_SAT_THUONG, &MyPlayerProperties::PhanDon},
    {PlayerStats::NE_HIEU_UNG, &MyPlayerProperties::NeHieuUng},
    {PlayerStats::HUT_MAU, &MyPlayerProperties::HutMau},
    {PlayerStats::BAO_KICH, &MyPlayerProperties::BaoKich},
};

} // namespace

PlayerProperties::PlayerProperties(const MainCharacterPB& pb)
    : PlayerID(pb.Id),
      PlayerName(pb.Name),
      PlayerLevel(pb.Level),
      TypeCharacter(solvarin::TypeCharacter{pb.Type}),
      SkinID(pb.idSkin),
      DiemTanAc(pb.diemTanAc),
      fakeIdPlayer(pb.idShow),
      idSkinBST(pb.idSkinGallery) {}

// The pointer can't be null here, so the result needs no check. Fields that `Init` doesn't write,
// such as `idSkinBST`, keep their default initialisers.
PlayerProperties::PlayerProperties(const OtherCharacterPB& pb) {
    Init(&pb);
}

bool PlayerProperties::Init(const OtherCharacterPB* pb) {
    if (!pb) {
        return false;
    }
    PlayerID = pb->Id;
    PlayerName = pb->Name;
    // The member `TypeCharacter` hides the type of the same name within the class, hence the
    // qualified name. The next line derives the class from this value, so it must come second.
    TypeCharacter = solvarin::TypeCharacter{pb->Type};
    TypeClassCharacter = UtilityCode::GetTypeClass(TypeCharacter);
    PlayerLevel = pb->Level;
    SkinID = pb->idSkin;
    ListEffect = pb->listHieuUngs;
    HeathPointMax = pb->maxHp;
    HeathPointCur = pb->currentHp;
    // The lift is added after the cast, in float: a `Cy` of 300 gives a spawn height of 450.
    PosSpawn = {static_cast<float>(pb->Cx), static_cast<float>(pb->Cy) + SpawnLift};
    GuildName = pb->guildName;
    State = pb->State;
    CooldownAtkBasic = pb->timeCooldownDanhThuong;
    DanhHieu = pb->currentDanhHieuId;
    FlagID = pb->flagId;
    PetId = pb->petId;
    MoveSpeed = pb->currentSpeed;
    TypeHopThe = solvarin::TypeCharacter{pb->hopTheType};
    FlagIdGuild = pb->guildFlagId;
    idSaoDen = pb->svoDen;
    FlyID = pb->thamBayId;
    idAura = pb->idHaoQuang;
    idBangTen = pb->idBangTen;
    return true;
}

// Called on a `MyPlayerProperties`, this assigns the base part alone; the stat sheet stays.
void PlayerProperties::Clone(const PlayerProperties& source) {
    const std::int64_t ownSkin = idSkinBST;
    *this = source;
    idSkinBST = ownSkin;
}

MyPlayerProperties::MyPlayerProperties(const MainCharacterPB& pb) : PlayerProperties(pb), ExpCurrent(pb.Exp) {}

// Keys are unique in the table, so the first match ends the search. Key 2 with value 500 sets
// `HeathPointMax` to 500; key 24 matches no row and changes nothing.
void MyPlayerProperties::InitMyStats(std::int32_t stat, std::int64_t value) {
    for (const StatField& entry : StatFields) {
        if (KeyOf(entry.stat) == stat) {
            this->*entry.field = value;
            return;
        }
    }
}

// Works as a partial update: stats absent from `props` keep their values.
void MyPlayerProperties::InitMyStats(const OrderedMap<std::int32_t, std::int64_t>& props) {
    for (const auto& [stat, value] : props) {
        InitMyStats(stat, value);
    }
}

// `pointTotal` is stored as it comes; nothing is subtracted from it for the four spent amounts.
PlayerAttributes::PlayerAttributes(const DiemTiemNangDataPB& pb)
    : AttributesRemain(pb.pointTotal),
      Strength(pb.pointDamage),
      Agility(pb.pointThanPhap),
      Intelligence(pb.pointChakra),
      Vitality(pb.pointHp) {}

} // namespace solvarin
