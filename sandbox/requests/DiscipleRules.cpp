/*
 * Gives every new character two disciples and lets the player choose which one is out, steer it,
 * look at the disciples of others and fuse with it. What the chosen disciple is doing lives in its
 * master's Companion state, while activeDisciple holds the choice itself. Fusing sets the mode and
 * puts a timed skin on the master; the tick compares the two and brings the disciple back once the
 * skin is gone. Summoning, fusing and the end of a fusion each change the state first and call
 * ShowDisciple afterwards.
 */
#include "core/items/ItemType.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Fighter.hpp"
#include "sandbox/world/Travel.hpp"

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstDisciple = 30001;
constexpr int32_t FusedSkin = 14000;
constexpr int32_t FusionMs = 60'000;
constexpr int32_t FusionStrength = 5000;
/// How far behind its master a disciple enters a map.
constexpr int32_t Heel = 150;

/// One disciple follows; a second, of a higher grade and with nothing learnt of its innate abilities yet, waits.
void GiveDisciple(Game& game, Character& character) {
    constexpr int32_t SecondDisciple = 30003;
    // Every use of this reference comes before the second AddDisciple, so it does not matter
    // whether that call moves the disciples already stored.
    DeTuPB& first = AddDisciple(game, character, FirstDisciple);
    first.listIdNoiTais = {0, 3};
    first.listDesBuffs = {"Tăng 5% sát thương cho chủ nhân", "Tăng 3% tỉ lệ chí mạng cho chủ nhân"};
    first.listBuffLevel50s = {{static_cast<int32_t>(ItemTypeBuff::ADD_HP), 500}};
    first.pointDamage = 3;
    first.pointHp = 2;
    first.pointThanPhap = 1;
    first.pointChakra = 2;
    character.activeDisciple = first.Id;
    AddDisciple(game, character, SecondDisciple);
}

void Summon(Session& session, const PBLong& id) {
    Character& me = session.Me();
    // An id of 0 skips the lookup and is stored as the choice, which leaves no disciple chosen.
    if (id.Value != 0 && !FindDisciple(me, id.Value)) {
        return session.Notice("Bạn chưa có đệ tử");
    }
    // The reset below would overwrite Fused while the skin still runs, and EndFusions acts on that
    // mode alone.
    if (me.State<Companion>().mode == DiscipleMode::Fused) {
        return session.Notice("Bạn đang hợp thể");
    }
    me.activeDisciple = id.Value;
    // The whole state starts afresh, so the mode, spot and cooldowns of the previous disciple do
    // not pass to the next.
    me.State<Companion>() = {};
    ShowDisciple(session.game, me);
}

void SetMode(Session& session, const PBInt& wish) {
    // The enum takes whatever number the client sent, so the range check below must come before it
    // is stored.
    const DiscipleMode mode{wish.Value};
    if (DiscipleOut(session.Me()) && mode >= DiscipleMode::Attack && mode <= DiscipleMode::Follow) {
        session.Me().State<Companion>().mode = mode;
    }
}

void RelayMove(Session& session, const IdleInfoPB& move) {
    if (const DeTuPB* disciple = DiscipleOut(session.Me())) {
        // The spot is kept here as well as relayed, and it is the client of the master that
        // decides where the disciple goes.
        session.Me().State<Companion>().spot = {move.Cx, move.Cy};
        SendToOthers(session, CMDClient::DETU_MOVE_TO_TARGET, {disciple->Id, 0, move.Cx, move.Cy});
    }
}

/// The disciple does nothing until it has this answer.
void TellCooldowns(Session& session, const PBLong& id) {
    PropsInfoPB cooldowns{.Id = id.Value};
    // The id is only echoed in the answer; the times come from the one Companion state that a
    // character has.
    for (const auto& [skill, time] : session.Me().State<Companion>().condition.CooldownsLeft(session.game.Now())) {
        cooldowns.Props[skill] = time;
    }
    session.Send(CMDClient::UPDATE_ALL_COOL_DOWN_SKILL_DE_TU, cooldowns);
}

/// No equipment here grants a skill, so all that there is to say is when to ask again.
void UseEquipmentSkill(Session& session, const PBIntLong& use) {
    constexpr int64_t CooldownMs = 30'000;
    session.Send(CMDClient::COOL_DOWN_SKILL_TRANG_BI_DE_TU, {use.Value, {{use.Key, CooldownMs}}});
}

// Walks through all characters, since an id alone does not tell whose disciple it is. The pieces
// themselves lie in the master's bag and the disciple lists only their ids, so the two are matched
// to fill the record.
void Inspect(Session& session, const PBLong& id) {
    for (auto& [masterId, master] : session.game.Characters()) {
        if (const DeTuPB* disciple = FindDisciple(master, id.Value)) {
            DeTuOtherInfoPB record{.deTuPb = *disciple};
            for (const EquipPB& equip : master.bag.Equips) {
                if (std::ranges::find(disciple->listEquips, equip.Id) != disciple->listEquips.end()) {
                    record.listEquips.push_back(equip);
                }
            }
            return session.Send(CMDClient::INFO_DETU_OTHER, record);
        }
    }
    session.Notice("Không tìm thấy đệ tử");
}

/// Fusion is a transformation that takes the disciple off the map while it lasts. Asking again ends it.
void Fuse(Session& session) {
    Character& me = session.Me();
    // This refers to the container and not to an entry, so it also sees the entry that Afflict
    // adds further down.
    auto& effects = me.State<Condition>().effects;
    if (me.State<Condition>().Shape() == FusedSkin) {
        // Only the end time is changed. The mode is still Fused here, and EndFusions switches it
        // back once Shape no longer gives the skin.
        effects.at(EffectType::ZSKILL_CHANGE_SKIN).until = 0;
        return;
    }
    if (!DiscipleOut(me) || !session.room || me.IsDead()) {
        return session.Notice("Hãy triệu hồi đệ tử trước");
    }
    // Has to be set before ShowDisciple, which is to show the disciple as gone.
    me.State<Companion>().mode = DiscipleMode::Fused;
    ShowDisciple(session.game, me);
    session.Send(CMDClient::HOP_THE, {true});
    Afflict(session.game, *session.room, me.Id(), EffectType::ZSKILL_CHANGE_SKIN, FusionMs, FusedSkin);
    // Comes after Afflict because at() throws while there is no such entry.
    effects.at(EffectType::ZSKILL_CHANGE_SKIN).strength = FusionStrength;
}

void EndFusions(Game& game) {
    for (const Session* player : game.Players()) {
        Character& character = player->Me();
        DiscipleMode& mode = character.State<Companion>().mode;
        // A player without a room is passed over; the mode stays Fused, so a later tick finds it
        // again.
        if (mode == DiscipleMode::Fused && character.State<Condition>().Shape() != FusedSkin && player->room) {
            mode = DiscipleMode::Follow;
            ShowDisciple(game, character);
        }
    }
}

void DescribeCompanion(Game& game, Character& master, OtherCharacterPB& record) {
    if (DiscipleOut(master)) {
        record.deTuActive = DescribeDisciple(game, master);
        // With the master at x 1000 the disciple enters at 850, on the same height.
        record.deTuActive->Cx = master.spot.x - Heel;
        record.deTuActive->Cy = master.spot.y;
    } else if (master.State<Companion>().mode == DiscipleMode::Fused) {
        // A fused disciple is not out, so the others are told of the skin in place of a disciple.
        record.hopTheType = FusedSkin;
    }
}

} // namespace

void AddDiscipleRules(Rules& rules) {
    rules.onNewCharacter.push_back(GiveDisciple);
    rules.On(Request::PlayerUseDeTu, Summon);
    rules.On(Request::UpdateStateDeTu, SetMode);
    rules.On(Request::DeTuMoveToTarget, RelayMove);
    // The end of the move is known already.
    rules.On(Request::UpdatePositionDeTu, [](Session&) {});
    rules.On(Request::PlayerGetInfoCooldownDeTu, TellCooldowns);
    rules.On(Request::DeTuUseSkillFromEquip, UseEquipmentSkill);
    rules.On(Request::PlayerGetInfoOtherDeTu, Inspect);
    rules.On(Request::GetTimeItemByDeTu,
             [](Session& session, const PBLong& id) { session.Send(CMDClient::TIME_ITEM_INFO_DETU, {id.Value}); });
    rules.On(Request::HopThePlayerNormal, Fuse);
    const int32_t earrings = ItemId(ItemType::BONG_TAI_HOPLINH);
    // The earrings lead to the same Fuse as the request, so using them a second time ends the
    // fusion. Fuse itself takes nothing from the bag.
    rules.OnUse(earrings, earrings, [](Session& session, int32_t, int32_t) { Fuse(session); });
    rules.onDescribe.push_back(DescribeCompanion);
    // The old spot belongs to the map that was left, so the disciple starts where its master
    // arrives.
    rules.onArrive.push_back([](Session& session) { session.Me().State<Companion>().spot = session.Me().spot; });
    rules.onLogin.push_back([](Session& session, LoginInfoPB&) {
        if (DeTuPB* disciple = FindDisciple(session.Me(), session.Me().activeDisciple)) {
            // Its return from the dead is a timer, which does not outlive the program.
            disciple->listChiSoes[Stat::Hp] = std::max<int64_t>(disciple->listChiSoes.at(Stat::Hp), 1);
        }
    });
    rules.onTick.push_back(EndFusions);
}

} // namespace solvarin::sandbox
