#pragma once

#include "core/catalogues/CharacterKinds.hpp"
#include "engine/base/Math.hpp"
#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// One character as the server describes it. Its names are plain text, not markup.
struct PlayerProperties {
    PlayerProperties() = default;
    /// Takes the identity only; the rest comes with the first map.
    explicit PlayerProperties(const MainCharacterPB& pb);
    explicit PlayerProperties(const OtherCharacterPB& pb);

    /// Takes what a map's record says about the character. False, with nothing changed, for no record.
    bool Init(const OtherCharacterPB* pb);
    bool SetProperties(const OtherCharacterPB* pb) { return Init(pb); }

    /// Copies every field but `idSkinBST`.
    void Clone(const PlayerProperties& source);

    std::int64_t GetPlayerID() const { return PlayerID; }

    std::int64_t PlayerID = 0;
    std::string PlayerName;
    std::int64_t HeathPointMax = 0;
    std::int64_t HeathPointCur = 0;
    std::int64_t MoveSpeed = 0; ///< Thousandths of the base speed.
    std::int64_t PlayerLevel = 0;
    solvarin::TypeCharacter TypeCharacter{};
    solvarin::TypeClassCharacter TypeClassCharacter{};
    std::int64_t SkinID = 0;
    std::int64_t FlyID = 0;  ///< The flying mount.
    std::int32_t FlagID = 0; ///< The PK flag.
    std::int32_t PetId = 0;
    std::string GuildName;
    std::int32_t CooldownAtkBasic = 0;    ///< Milliseconds.
    solvarin::TypeCharacter TypeHopThe{}; ///< The fused form, while there is one.
    OrderedMap<std::int32_t, std::int32_t> ListEffect;
    Vec2 PosSpawn;             ///< In server units.
    std::int32_t State = 0;    ///< 1 while flying.
    std::int32_t DanhHieu = 0; ///< The title over the name.
    std::int32_t DiemTanAc = 0;
    std::int32_t FlagIdGuild = 0;
    std::int32_t idSaoDen = 0; ///< The black star being carried.
    std::vector<std::int32_t> listSkillByEquip;
    std::int64_t fakeIdPlayer = 0; ///< The id that players see.
    std::int64_t idSkinBST = 0;
    std::int32_t idAura = 0;
    std::int32_t idBangTen = 0; ///< The name plate's frame.
};

/// The local character, with its stat sheet.
struct MyPlayerProperties : PlayerProperties {
    MyPlayerProperties() = default;
    explicit MyPlayerProperties(const MainCharacterPB& pb);

    /// Writes the field of a `PlayerStats` key; an unknown key is ignored.
    void InitMyStats(std::int32_t stat, std::int64_t value);
    void InitMyStats(const OrderedMap<std::int32_t, std::int64_t>& props);

    std::int64_t TotalCombatPower = 0;
    std::int64_t CooldownReduction = 0;
    std::int64_t CooldownNormalAttack = 0;
    std::int64_t ManaPointMax = 0;
    std::int64_t ManaPointCur = 0;
    std::int64_t ExpCurrent = 0;
    std::int64_t DamageCurrent = 0;
    std::int64_t AttackSpeed = 0;
    std::int64_t JumpForce = 0;
    /// The stat that screens show. The motion controller starts from the base's field of this name.
    std::int64_t MoveSpeed = 0;
    std::int64_t DamageReduction = 0;
    std::int64_t AccurateCurrent = 0;
    std::int64_t EvasionCurrent = 0;
    std::int64_t CritRate = 0;
    std::int64_t CritDamage = 0;
    std::int64_t WindResistance = 0;
    std::int64_t LightningResistance = 0;
    std::int64_t WaterResistance = 0;
    std::int64_t FireResistance = 0;
    std::int64_t EarthResistance = 0;
    std::int64_t ArmorCurrent = 0;
    std::int64_t XuyenGiap = 0; ///< Armour piercing.
    std::int64_t PhanDon = 0;   ///< Damage reflection.
    std::int64_t NeHieuUng = 0; ///< Effect evasion.
    std::int64_t HutMau = 0;    ///< Life steal.
    std::int64_t BaoKich = 0;   ///< Critical strike.
};

/// The local character's potential points: those left to spend, and where the others went.
struct PlayerAttributes {
    PlayerAttributes() = default;
    explicit PlayerAttributes(const DiemTiemNangDataPB& pb);

    std::int64_t AttributesRemain = 0;
    std::int64_t Strength = 0;
    std::int64_t Agility = 0;
    std::int64_t Intelligence = 0;
    std::int64_t Vitality = 0;
};

/// The local character's experience, as the HUD shows it.
struct Struct_UpdateExp {
    std::int64_t LevelCurrent = 0;
    std::int64_t ExpMin = 0;
    std::int64_t ExpCurrent = 0;
    std::int64_t ExpMax = 0;
    /// The titles of this level and the next; empty unless the level may have changed.
    std::string TitleCurrent;
    std::string TitleNext;
};

} // namespace solvarin
