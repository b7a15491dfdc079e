/*
 * Fills one skill record from either of two sources: the constructor copies a protocol message
 * whose names differ from the members, while ReadJson takes a catalogue row keyed by the members'
 * own names. A new field has to be added to both.
 */
#include "core/catalogues/SkillProperties.hpp"

#include "core/CodeCheck.hpp"
#include "engine/assets/Json.hpp"
#include "protocol/records/SkillRecords.hpp"

namespace solvarin {

// Take care with the ids: pb.Id becomes IdSkill, while pb.idSkill becomes IndexSkill.
SkillProperties::SkillProperties(const SkillInfoPB& pb)
    : IdSkill(pb.Id),
      IdCharacter(pb.idCharacter),
      IndexSkill(pb.idSkill),
      TypeSkill(pb.Type),
      LevelSkill(pb.Level),
      Cooldown(pb.Cooldown),
      RangeCast(pb.Range),
      ManaCost(pb.Mana),
      LevelRequire(pb.levelRequire),
      NameSkill(pb.Name),
      MaxNumberTarget(pb.numberInfluence),
      RadiusSkill(pb.rangeInfluence),
      TypeAttack(pb.typeRange),
      DamageSkill(pb.Damage),
      Value1(pb.Value1),
      Value2(pb.Value2),
      Value3(pb.Value3),
      DurationTime(pb.duringTime),
      numberItemUpgrade(pb.itemUpgrade) {}

void SkillProperties::ReadJson(const Json& json) {
    JSON_READ(json, IdSkill, IdCharacter, IndexSkill, TypeSkill, LevelSkill, Cooldown, RangeCast, ManaCost,
              LevelRequire, NameSkill, MaxNumberTarget, RadiusSkill, TypeAttack, DamageSkill, Value1, Value2, Value3,
              DurationTime, numberItemUpgrade);
}

// The index goes first and the id second; both are plain integers, so the compiler would accept
// them swapped.
bool SkillProperties::IsBasicAttack() const {
    return CodeCheck::IsSkillBasic(IndexSkill, IdSkill);
}

} // namespace solvarin
