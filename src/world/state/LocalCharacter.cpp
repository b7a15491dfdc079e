/*
 * Applies server messages to the local character's record and publishes its numbers through the
 * hub. Setters store the new value first and then call the matching publish method, which reads it
 * back from the record. Stat messages may concern someone else, so they are sorted by id; the
 * local record changes only for its own. Effects and position news also need a body, which is
 * absent off the map.
 */
#include "world/state/LocalCharacter.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "characters/model/PlayerStats.hpp"
#include "combat/autoplay/AutoScript.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "core/catalogues/GameTables.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/CharacterLooks.hpp"

namespace solvarin {
namespace {

// Seconds for the button's display. Auto-play counts its own wait in fixed frames, so changing
// this value leaves that one as it is.
constexpr float BeanCooldownSeconds = 11;

/// The speed stat counts thousandths of the base speed.
float SpeedRatio(std::int64_t stat) {
    // Converting before the division keeps the fraction: 1250 gives 1.25, where whole-number
    // division would give 1.
    return static_cast<float>(stat) / 1000;
}

} // namespace

LocalCharacter& GameManager::Me() {
    return Part<LocalCharacter>();
}

// Assigns into the existing object instead of making a new one, so those who hold SharedProperties
// keep seeing the live record.
void LocalCharacter::Init(const MainCharacterPB& pb) {
    *_properties = MyPlayerProperties(pb);
}

void LocalCharacter::SetUpdateMyProperties(const PropsInfoPB& pb) {
    // Speed is handled before the test of whose stats these are, since it applies to the local
    // character and to others alike. A message without the stat leaves the speed alone.
    if (const std::int64_t* speed = pb.Props.Find(KeyOf(PlayerStats::MOVE_SPEED))) {
        _game.Looks().ChangeSpeedPlayer(pb.Id, SpeedRatio(*speed));
    }
    if (IsMe(pb.Id)) {
        _properties->InitMyStats(pb.Props);
        CallUpdateMyProperties();
    } else {
        UpdateOtherProperties(pb);
    }
}

void LocalCharacter::UpdateOtherProperties(const PropsInfoPB& pb) {
    if (Player* player = _game.Players().GetPlayerById(pb.Id)) {
        // A message may carry only some stats; a missing one falls back to the player's present
        // value, so HP is not reset to zero.
        player->ChangeHpCurrent(pb.Props.ValueOr(KeyOf(PlayerStats::CURRENT_HP), player->CurHp()));
        player->ChangeHpMax(pb.Props.ValueOr(KeyOf(PlayerStats::MAX_HP), player->MaxHp()));
    }
}

void LocalCharacter::UpdateExpPlayer(const UpdateValuePB& pb) {
    if (IsMe(pb.Id)) {
        ChangeExpMyPlayer(pb.currentValue);
    }
    // The experience is already stored by now; without a body there is just no place to show the
    // gain. The effect shows addValue, the amount gained, while the record takes currentValue, the
    // new total.
    if (IsMe(pb.Id) && body) {
        _game.Effects().HandleAddEffect({.IdSkill = 1,
                                         .StartPos = body->Position(),
                                         .Value = pb.addValue,
                                         .EfxType = EffectType::HIT_EXP,
                                         .IdTarget = pb.Id,
                                         .TypeTarget = TypeTarget::Player,
                                         .IsMe = true,
                                         .IdNormalAtk = 1});
    }
}

void LocalCharacter::UpdateMyAttributes(const DiemTiemNangDataPB& pb) {
    MyAttributes = PlayerAttributes(pb);
    CallSubUpdateMyAttributes();
}

void LocalCharacter::UpdateDiemTanAc(std::int32_t points) {
    _properties->DiemTanAc = points;
    CallUpdateMyProperties();
}

void LocalCharacter::ChangeExpMyPlayer(std::int64_t newValue) {
    _properties->ExpCurrent = newValue;
    CallSubUpdateMyExp(false);
}

void LocalCharacter::UpdateIdPlayer(const PBLongString& pb) {
    if (!IsMe(pb.Key)) {
        _game.Hub().Call_CheckNamePlayerByFakeId(pb.Value);
    }
}

void LocalCharacter::CallSub_UpdateMyPos() {
    if (body) {
        // The position is converted to the server's coordinates before it is cut to whole numbers,
        // so the published figures match those that the server uses.
        const Vec2 position = UtilityCode::EncodeVector2Server(body->Position());
        _game.Hub().NotifyMyPos(Truncate(position.x), Truncate(position.y));
    }
}

void LocalCharacter::CallSubUpdateMyAttributes() {
    _game.Hub().NotifyMyAttributes(MyAttributes);
}

void LocalCharacter::CallUpdateMyProperties() {
    WorldHub& hub = _game.Hub();
    hub.NotifyMyProperties(*_properties);
    hub.CallSubUpdateMyHp(_properties->HeathPointCur, _properties->HeathPointMax);
    hub.CallSubUpdateMyMana(_properties->ManaPointCur, _properties->ManaPointMax);
}

void LocalCharacter::CallSubUpdateMyExp(bool levelUp) {
    const std::int64_t level = _properties->PlayerLevel;
    const auto& levels = UtilityCode::LevelUpInfos();
    const PlayerLevelUpInfo* current = levels.Find(level);
    const PlayerLevelUpInfo* next = levels.Find(level + 1);

    const std::int64_t exp = _properties->ExpCurrent;
    Struct_UpdateExp update{.LevelCurrent = level, .ExpMin = exp, .ExpCurrent = exp, .ExpMax = exp};
    // The goal is the next level's row: at level 10, the exp of row 11. At the top level the
    // current row serves, and if neither exists ExpMax stays equal to the present experience.
    if (const PlayerLevelUpInfo* goal = next ? next : current) {
        update.ExpMax = goal->exp;
    }
    if (levelUp) {
        update.TitleCurrent = UtilityCode::LevelTitle(level);
        // Without a row for the next level its title reads "Chưa mở", which also avoids reading
        // through a null pointer.
        update.TitleNext = next ? next->des : "Chưa mở";
    }
    _game.Hub().NotifyMyExp(update);
}

void LocalCharacter::CallSub_CooldownBtnUseHp() {
    // One use starts two waits: the frame stored here is for auto-play, and the hub's notice is
    // for the button.
    Service<AutoScript>().FrameUseHp = _game.FixedFrame() + AutoScript::CooldownUseHp;
    _game.Hub().NotifyCooldownBtnUseHp(BeanCooldownSeconds);
}

void LocalCharacter::CallSubWarningText(const std::string& content) {
    CanvasNotice::Instance()->ShowTextNotice(content);
    _game.Hub().NotifyWarningText(content);
}

} // namespace solvarin
