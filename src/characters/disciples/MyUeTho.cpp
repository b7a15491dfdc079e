/*
 * Runs the local disciple as a loop of short decisions. `CheckNewLogic` returns it to its master
 * when it strays, otherwise keeps or finds a target, and `CheckUseSkill` then picks an art or
 * skill and either walks into range or casts. A cast is announced at once, while the projectile
 * and the hit report follow on timers of the visual. Arrivals and idle pauses call `CheckNewLogic`
 * again. Orders, clicks and the master's death or revival only change the mode or the saved
 * target, which the next decision reads.
 */
#include "characters/disciples/MyUeTho.hpp"

#include "characters/disciples/DeTuData.hpp"
#include "characters/disciples/DiscipleControl.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/disciples/UeThoVisual.hpp"
#include "characters/input/InputCodec.hpp"
#include "combat/projectiles/BulletHits.hpp"
#include "combat/projectiles/ProjectileManager.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Time.hpp"
#include "net/SendMsgUtils.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin {

namespace {

using enum Enum_DeTuLogic;

// In world units.
constexpr float Anywhere = 10'000'000;
// Outside `TanCong`, a disciple farther than this from its master drops its target and goes back.
constexpr float Leash = 5;
constexpr float GuardRadius = 10;
constexpr float StrollDistance = 3;
constexpr Vec2 AboveMaster{0, 0.5f};
// `Approach` aims this far inside the range, and gives up on closer spots once the reach has
// shrunk to it.
constexpr float RangeMargin = 0.2f;
/// A flight ends above its goal, so a shorter range could never be reached.
constexpr float LeastRange = 0.5f;

// In seconds.
constexpr float IdlePause = 0.1f;
constexpr float FollowPause = 1;
constexpr float TimeAnimCreateBullet = 0.2f;
constexpr float TimeBulletSuccess = 0.4f;
constexpr float LeastArtTime = 1;
constexpr float SkillReportDelay = 0.2f;
constexpr float FarewellTime = 2;

// Applies to secret arts only: 1000 launches nothing, 1001 does. Ordinary skills launch whatever
// their id.
constexpr std::int32_t LastIdWithoutProjectile = 1000;

/// It outlasts the disciple, so that a change of map or of disciple gains no blow.
struct BasicAttackPace {
    // The `Time::RealMs` from which the next single-target basic hit may be reported; 0 lets the
    // first one through.
    std::int64_t lastCheckSendAttackDeTu = 0;
};

// Turns a remaining time into a moment on the clock. The sum saturates, so a huge remainder cannot
// wrap round into the past and make a skill ready.
std::int64_t RealMsIn(std::int64_t ms) {
    return SaturatingAdd(Time::RealMs(), ms);
}

// News of a skill that is not in the list is dropped.
void CoolDown(std::vector<CooldownSkillModel>& entries, std::int32_t skillId, std::int64_t ms) {
    if (const auto entry = std::ranges::find(entries, skillId, &CooldownSkillModel::idSkill); entry != entries.end()) {
        entry->timeCanUse = RealMsIn(ms);
    }
}

// Carries over the ready time of a skill that was already listed; a new one gets 0, which counts
// as ready at once.
CooldownSkillModel EntryFor(const SkillProperties& skill, const std::vector<CooldownSkillModel>& before) {
    const auto old = std::ranges::find(before, skill.IdSkill, &CooldownSkillModel::idSkill);
    return {skill.IdSkill, old != before.end() ? old->timeCanUse : 0, skill.ManaCost};
}

std::vector<std::int32_t> IdsOf(const std::vector<CooldownSkillModel>& entries) {
    std::vector<std::int32_t> ids(entries.size());
    std::ranges::transform(entries, ids.begin(), &CooldownSkillModel::idSkill);
    return ids;
}

// The message has one id slot for each kind of target, and only the matching one is filled: a
// player with id 77 is sent as 0, 77, 0.
void AnnounceCast(std::int64_t casterId, const SkillProperties& skill, const UeTho_Target_Model& target, bool isArt) {
    const auto idIf = [&target](TypeTarget kind) { return target.type == kind ? target.idTarget : 0; };
    const auto send = isArt ? SendMsgUtils::PlayerCreateBulletBiThuatDeTu : SendMsgUtils::PlayerCreateBulletDeTu;
    send(casterId, skill.IdSkill, static_cast<std::int32_t>(idIf(TypeTarget::Enemy)), idIf(TypeTarget::Player),
         idIf(TypeTarget::UeTho));
}

} // namespace

MyUeTho::MyUeTho(const DeTuData& data, Node& holder)
    : UeTho(data, holder),
      _deTuLogic(Enum_DeTuLogic{data.state}),
      _CachedeTuLogic(Ui().Disciples().UeThoTanSat ? TanCong : BaoVe) {
    UpdateListSkillDeTu(data.listSkillActive);
    UpdateListBiThuatDeTu(data.listBiThuatActive, true);
    MarkAsMine();

    // Not a screen: the disciple listens from its call-out until its `Dispose`.
    WorldHub& hub = Game().Hub();
    // `Dispose` removes these four by the same object and method pairs, so a subscription added
    // here needs its counterpart there.
    hub.AddSubSelectTarget({this, &MyUeTho::EventMainClickTarget});
    hub.AddSubUpdateSkillEquipUeTho({this, &MyUeTho::UpdateSkillEquipUeTho});
    hub.AddSub_MyPlayerDie({this, &MyUeTho::MyPlayerDie});
    hub.AddSub_MyPlayerRevival({this, &MyUeTho::MyPlayerRevial});

    // Only the first granted skill is taken up. Its ready time is still 0, so the request goes out
    // immediately.
    if (!data.listSkillByEquip.empty()) {
        curentSkillEquipId = data.listSkillByEquip.front();
        UseSkillFromEquip();
    }
    SendMsgUtils::PlayerGetInfoCooldownDeTu(GetID());
}

void MyUeTho::UpdateData(const DeTuData& data) {
    UeTho::UpdateData(data);
    MarkAsMine();
    // Emptied first, so that the updates below find no earlier entries and the new data's skills
    // do not inherit old cooldowns.
    _CooldownSkills.clear();
    _CooldownBiThuat.clear();
    UpdateListSkillDeTu(data.listSkillActive);
    UpdateListBiThuatDeTu(data.listBiThuatActive);
}

void MyUeTho::MarkAsMine() {
    if (_visual) {
        _visual->SetMyUeThoClick(true);
        _visual->Plate().ChangeColorDisplayName(TypeDisplayName::LocalPlayer);
    }
}

void MyUeTho::Dispose(bool hopthe) {
    WorldHub& hub = Game().Hub();
    hub.RemoveSubSelectTarget({this, &MyUeTho::EventMainClickTarget});
    hub.RemoveSubUpdateSkillEquipUeTho({this, &MyUeTho::UpdateSkillEquipUeTho});
    hub.RemoveSub_MyPlayerDie({this, &MyUeTho::MyPlayerDie});
    hub.RemoveSub_MyPlayerRevival({this, &MyUeTho::MyPlayerRevial});
    // The visual is detached before the base `Dispose` runs, so it can stay for the two seconds of
    // its farewell.
    if (hopthe && _visual) {
        _visual->Bubble().HandleChatKhuVuc("Tui về à");
        std::exchange(_visual, nullptr)->ReleaseAfter(FarewellTime);
    }
    UeTho::Dispose();
}

// Orders and news.

void MyUeTho::UpdateStatusTanSat(bool on) {
    on ? Obey(TanCong, "Oánh nó thiệt hả?") : Obey(BaoVe, "Chơi đi tui lo");
}

void MyUeTho::UpdateStatusFollow(bool on) {
    on ? Obey(DiTheo, "Đi đâu vậy ba?") : Obey(BaoVe, "Chơi đi tui lo");
}

// The order is always remembered, but while the master has no health the disciple acts in
// `DiTheo`; `MyPlayerRevial` later restores the remembered mode.
void MyUeTho::Obey(Enum_DeTuLogic mode, std::string_view answer) {
    _CachedeTuLogic = mode;
    _deTuLogic = Game().Me().GetMyProperties().HeathPointCur > 0 ? mode : DiTheo;
    if (GetStateCanHit()) {
        _visual->Bubble().HandleChatKhuVuc(answer);
    }
}

// A hunting disciple keeps its own choice. In the other modes a click on something it may not
// attack leaves the earlier target in place.
void MyUeTho::EventMainClickTarget() {
    if (_deTuLogic == TanCong) {
        return;
    }
    if (const UeTho_Target_Model target = Game().Disciples().GetMyPlayerTarget()) {
        _infoTargetSave = target;
    }
}

void MyUeTho::CallStun(bool set) {
    if (_visual && set) {
        _visual->CallStunVisual();
    } else if (_visual) {
        _visual->Bubble().StopChatBubble();
        // Going idle also schedules a decision, which is what sets the disciple acting again after
        // a stun.
        CallIdle();
    }
}

void MyUeTho::HandleRespawn() {
    UeTho::HandleRespawn();
    CallIdle();
}

void MyUeTho::UpdateChiSo(const Props& stats) {
    DiscipleControl& control = Game().Disciples();
    for (const auto& [key, value] : stats) {
        switch (PlayerStats{key}) {
            case PlayerStats::CURRENT_HP:
                control.ChangeCurrentHpUeTho(GetID(), value);
                break;
            case PlayerStats::MAX_HP:
                // Stored here as well as passed on with the unchanged current health, so that only
                // the maximum moves.
                _data.maxHp = value;
                control.ChangeCurrentHpUeTho(GetID(), _data.currentHp, value);
                break;
            case PlayerStats::CURRENT_MANA:
                control.ChangeCurrentManaUeTho(GetID(), value);
                break;
            case PlayerStats::MAX_MANA:
                _data.maxMana = value;
                break;
            case PlayerStats::COOLDOWN_NORMAL_ATTACK:
                _data.timeCooldownDanhThuong = Truncate(static_cast<double>(value));
                break;
            default:
                break;
        }
    }
}

// Skills and their cooldowns.

void MyUeTho::UpdateListSkillDeTu(SkillIds ids) {
    const std::vector<CooldownSkillModel> before = std::exchange(_CooldownSkills, {});
    for (const std::int32_t id : ids) {
        const SkillProperties* skill = Game().Skills().GetSkillUeThoProperties(id);
        if (skill && skill->TypeSkill != SkillType::Innate) {
            _CooldownSkills.push_back(EntryFor(*skill, before));
        }
    }
}

// The flag admits whatever `IsCastArt` accepts; without it only `ActiveArt` enters. The order of
// `ids` is kept and matters, since `ChooseSecretArt` takes the first ready entry.
void MyUeTho::UpdateListBiThuatDeTu(SkillIds ids, bool withSelfBuffs) {
    const std::vector<CooldownSkillModel> before = std::exchange(_CooldownBiThuat, {});
    for (const std::int32_t id : ids) {
        const SkillProperties* art = Game().Skills().GetSkillProperties(id);
        if (art && (withSelfBuffs ? art->IsCastArt() : art->TypeSkill == SkillType::ActiveArt)) {
            _CooldownBiThuat.push_back(EntryFor(*art, before));
        }
    }
}

std::vector<std::int32_t> MyUeTho::GetListSkillDeTu() const {
    return IdsOf(_CooldownSkills);
}

std::vector<std::int32_t> MyUeTho::GetListBiThuatDeTu() const {
    return IdsOf(_CooldownBiThuat);
}

void MyUeTho::CoolDownSkillDeTu(std::int32_t skillId, std::int64_t ms) {
    CoolDown(_CooldownSkills, skillId, ms);
}

void MyUeTho::CoolDownSkillBiThuatDeTu(std::int32_t skillId, std::int64_t ms) {
    CoolDown(_CooldownBiThuat, skillId, ms);
}

void MyUeTho::StartAllCoolDownSkillBiThuatDeTu(const Props& remaining) {
    for (const auto& [skillId, ms] : remaining) {
        CoolDownSkillBiThuatDeTu(skillId, ms);
    }
    // Must come after the loop: fresh entries count as ready, so deciding earlier could cast an
    // art that is still cooling down.
    CheckNewLogic();
}

// Only the first pair counts, and an empty list takes the granted skill away. A remainder of 3000
// makes it available three seconds from now.
void MyUeTho::UpdateSkillEquipUeTho(const Props& remaining) {
    curentSkillEquipId.reset();
    if (!remaining.empty()) {
        const auto& [skillId, ms] = *remaining.begin();
        curentSkillEquipId = skillId;
        cooldownSkillEquipId = RealMsIn(ms);
    }
}

// Asking does not move `cooldownSkillEquipId`; a new time arrives through `UpdateSkillEquipUeTho`.
void MyUeTho::UseSkillFromEquip() const {
    if (curentSkillEquipId && Time::RealMs() >= cooldownSkillEquipId) {
        SendMsgUtils::DeTuUseSkillFromEquip(GetID(), *curentSkillEquipId);
    }
}

// Deciding.

void MyUeTho::CallIdle() {
    UeTho::CallIdle();
    if (GetStateCanHit()) {
        // `CheckNewLogic` itself may call `CallIdle`, so the pause also keeps the two from
        // recursing into each other.
        _visual->WaitNextAction(IdlePause, {this, &MyUeTho::CheckNewLogic});
    }
}

void MyUeTho::CheckNewLogic() {
    using State = Enum_StateUeTho;
    UseSkillFromEquip();
    // A missing visual counts as `Dispose`, so everything after the check below may use `_visual`.
    // In any state but these three the call ends here, having at most asked for the equipment
    // skill.
    const State state = _visual ? _visual->GetState() : State::Dispose;
    if (state != State::Idle && state != State::Run && state != State::Fly) {
        return;
    }

    const DiscipleControl& control = Game().Disciples();
    // A master who is not on the map gives -1, which exceeds neither limit, so the disciple then
    // stays where it is and goes on deciding.
    const float distance = control.CheckDistanceWithPlayer(GetPlayerID(), Position());
    if (distance > (_deTuLogic == TanCong ? Anywhere : Leash)) {
        // Forgotten so that the decision made on arrival looks for a target afresh.
        _infoTargetSave = {};
        return SendMoveToTarget(MasterPosition() + AboveMaster);
    }
    if (_deTuLogic == DiTheo) {
        // In this mode it never looks for a target and just measures the distance again each
        // second.
        _visual->SwitchAnim(State::Idle);
        return _visual->WaitNextAction(FollowPause, {this, &MyUeTho::CheckNewLogic});
    }

    // A target is kept for as long as it may be attacked, even if another comes nearer.
    if (!control.CheckTargetCanAttack(_infoTargetSave)) {
        _infoTargetSave = FindTarget();
    }
    if (_infoTargetSave) {
        Game().Targeting().idTargetDe = _infoTargetSave.idTarget;
        CheckUseSkill(_infoTargetSave);
    } else if (Random::Range(0, 4) != 0) {
        // Resting and strolling both lead back to `CheckNewLogic`, so the search for a target
        // continues either way.
        CallIdle();
    } else {
        MoveAroundPlayer();
    }
}

// In `BaoVe` the master's target comes first, then whatever is nearest within 10 units of the
// master, not of the disciple. In `TanCong` it seeks the nearest monster from its own place, with
// a practically unlimited radius.
UeTho_Target_Model MyUeTho::FindTarget() const {
    const DiscipleControl& control = Game().Disciples();
    if (_deTuLogic == BaoVe) {
        const UeTho_Target_Model mastersTarget = control.GetMyPlayerTarget();
        return mastersTarget ? mastersTarget : control.GetAttackNearDetu(MasterPosition(), GuardRadius, false);
    }
    const bool isHunting = _deTuLogic == TanCong;
    return control.GetAttackNearDetu(Position(), isHunting ? Anywhere : GuardRadius, isHunting);
}

// Moving.

Vec2 MyUeTho::Position() const {
    return _visual->GetNode().Position();
}

Vec2 MyUeTho::MasterPosition() const {
    return Game().Units().GetPosPlayer(GetPlayerID());
}

void MyUeTho::SendMoveToTarget(Vec2 pos) {
    // The goal is sent to the server right away, whereas `SendUpdatePosition` reports where the
    // disciple really is whenever the visual calls it.
    _visual->HandleMove(pos, {this, &MyUeTho::CheckNewLogic}, {this, &MyUeTho::SendUpdatePosition});
    const Vec2 encoded = UtilityCode::EncodeVector2Server(pos);
    SendMsgUtils::DeTuMoveToTarget(GetID(), Truncate(encoded.x), Truncate(encoded.y));
}

void MyUeTho::SendUpdatePosition() const {
    const Vec2 encoded = UtilityCode::EncodeVector2Server(Position());
    SendMsgUtils::UpdatePositionDeTu(Truncate(encoded.x), Truncate(encoded.y));
}

void MyUeTho::MoveAroundPlayer() {
    // Flipped before use: starting from 1, the first stroll goes 3 units to the left of the
    // master, the next 3 to the right.
    _index = -_index;
    const Vec2 master = MasterPosition();
    SendMoveToTarget(UeThoVisual::AboveGround(master + Vec2{_index * StrollDistance, 0}).value_or(master));
}

void MyUeTho::Approach(Vec2 target, float range) {
    // It stays on the side where it already stands, so it need not pass through the target.
    const float side = Position().x < target.x ? -1 : 1;
    // The usual spot may lie in a hill or off the map; then a closer one has to do.
    for (float reach = range - RangeMargin; reach > RangeMargin; reach /= 2) {
        // With a range of 2 the reaches tried are 1.8, 0.9, 0.45 and 0.225; the next, 0.1125, is
        // below the margin and ends the loop.
        const std::optional<Vec2> spot = UeThoVisual::AboveGround(target + Vec2{side * reach, 0});
        // The range is measured from where the flight ends, `Offset` from the spot. Otherwise it
        // could arrive still out of range and approach again without end.
        if (spot && Distance(*spot + UeThoVisual::Offset, target) <= range) {
            return SendMoveToTarget(*spot);
        }
    }
    SendMoveToTarget(target);
}

// Fighting.

bool MyUeTho::IsReady(const CooldownSkillModel& entry) const {
    // Both limits are inclusive: mana equal to the cost is enough.
    return Time::RealMs() >= entry.timeCanUse && CurMana() >= entry.manaCost;
}

// The result points into `_CooldownBiThuat` and must not be kept, because the list updates rebuild
// that vector.
CooldownSkillModel* MyUeTho::ChooseSecretArt() {
    // A giant does not turn into a beast, nor a beast into a giant.
    const auto clashes = [this](std::int32_t art) {
        return _visual->GetStateHoaKhongLo() ? art == 4 || art == 19
                                             : _visual->GetStateHoaKhi() && (art == 13 || art == 20);
    };
    const auto chosen = std::ranges::find_if(_CooldownBiThuat, [&](const CooldownSkillModel& entry) {
        // The lookup is dereferenced unchecked because an entry is listed only after its
        // properties were found. The clash compares `IndexSkill`, not the id.
        return IsReady(entry) && !clashes(Game().Skills().GetSkillProperties(entry.idSkill)->IndexSkill);
    });
    // Null for a silenced disciple or when nothing is ready; `CheckUseSkill` then falls back to an
    // ordinary skill.
    return _isSilent || chosen == _CooldownBiThuat.end() ? nullptr : &*chosen;
}

/// The ready skill with the highest id, or else the one with the lowest, whatever its cooldown and cost.
CooldownSkillModel* MyUeTho::ChooseSkill() {
    CooldownSkillModel* best = nullptr;
    CooldownSkillModel* humblest = nullptr;
    // With skills 3, 7 and 9 and only 9 cooling down, 7 is chosen; with none ready, 3. Null comes
    // back only for an empty list.
    for (CooldownSkillModel& entry : _CooldownSkills) {
        if (IsReady(entry) && (!best || entry.idSkill > best->idSkill)) {
            best = &entry;
        }
        if (!humblest || entry.idSkill < humblest->idSkill) {
            humblest = &entry;
        }
    }
    return best ? best : humblest;
}

void MyUeTho::CheckUseSkill(const UeTho_Target_Model& target) {
    CooldownSkillModel* art = ChooseSecretArt();
    CooldownSkillModel* entry = art ? art : ChooseSkill();
    // `ChooseSkill` may return an entry regardless of its cost, so having no mana at all is caught
    // here.
    if (CurMana() <= 0 || !entry) {
        return CallIdle();
    }
    const SkillsManager& skills = Game().Skills();
    // Arts and ordinary skills come from different tables, the same ones their lists were filled
    // from.
    const SkillProperties& skill =
        *(art ? skills.GetSkillProperties(entry->idSkill) : skills.GetSkillUeThoProperties(entry->idSkill));

    const Vec2 aim = target.posTarget->Position();
    // `RangeCast` is in hundredths of a world unit: 250 gives 2.5, while 30 would give 0.3 and is
    // raised to 0.5.
    const float range = std::max(static_cast<float>(skill.RangeCast) / 100, LeastRange);
    _visual->Face(aim);
    if (Distance(Position(), aim) > range) {
        // Leaves before the cooldown starts, so walking uses up nothing; the arrival decides anew
        // and may pick another skill.
        return Approach(aim, range);
    }
    // Arts have their own cooldown, while all ordinary skills use the disciple's attack interval.
    entry->timeCanUse = RealMsIn(art ? skill.Cooldown : _data.timeCooldownDanhThuong);
    _visual->Attack(skill.IndexSkill, skill.IsCastArt());
    AnnounceCast(GetID(), skill, target, art != nullptr);
    art ? UseSecretArt(skill, target) : UseSkill(skill, target);
}

void MyUeTho::UseSkill(const SkillProperties& skill, const UeTho_Target_Model& target) {
    // `target` is copied because it refers to `_infoTargetSave`, which may change during the wait.
    // `skill` is held by reference, so its table entry must outlive the wait.
    _visual->CallWaitNextAction(TimeAnimCreateBullet, {this, [this, &skill, target] { Launch(skill, target); }});
    ReportAfter(TimeBulletSuccess, skill, target);
}

void MyUeTho::UseSecretArt(const SkillProperties& art, const UeTho_Target_Model& target) {
    if (art.IdSkill > LastIdWithoutProjectile) {
        Launch(art, target);
    }
    // An animation of 0.6 seconds still waits a full second; one of 1.4 waits 1.4.
    ReportAfter(std::max(_visual->GetTimeAnim(), LeastArtTime), art, target);
}

void MyUeTho::Launch(const SkillProperties& skill, const UeTho_Target_Model& target) const {
    // The target may be gone by the time the wait ends; then nothing is launched, though the
    // report still follows.
    if (target) {
        Game().Skills().Projectiles().CreateProjectileNotCheck(_visual->IEffect_Shapeshifting_GetPosCreateBullet(),
                                                               target.posTarget.Get(), skill.IdSkill, target.idTarget,
                                                               target.type, GetIdCharacterSpecial());
    }
}

void MyUeTho::ReportAfter(float seconds, const SkillProperties& skill, const UeTho_Target_Model& target) {
    // Remembers where the target stood at the cast, so that a blow with an area still has a centre
    // if the target vanishes before the report.
    const auto report = [this, &skill, target, lastSeen = target.posTarget->Position()] {
        StartTask(this, CheckTargetSendSuccess(target, &skill, target ? target.posTarget->Position() : lastSeen));
    };
    _visual->CallWaitNextAction(seconds, {this, report});
}

Routine MyUeTho::CheckTargetSendSuccess(UeTho_Target_Model main, const SkillProperties* skill, Vec2 posTarget) {
    HitList hits(main.type, main.idTarget);
    // Hits are gathered before any wait, so the delay below does not change who was struck.
    hits.AddAround(posTarget, *skill);
    if (skill->IsCastArt()) {
        hits.Send(SendMsgUtils::PlayerBulletDeTuAttackBiThuatSuccess, *skill);
        co_return;
    }
    if (skill->TypeSkill != SkillType::Basic) {
        // Arts have already been sent above. Other non-basic skills wait here, and a basic attack
        // on a single target must first win its turn; a basic one with several targets goes out
        // directly.
        co_await WaitRealSeconds(SkillReportDelay);
    } else if (skill->MaxNumberTarget <= 1 && !TakeTurnToReport()) {
        co_return;
    }
    hits.Send(SendMsgUtils::PlayerBulletDeTuAttackSuccess, *skill);
}

/// It punches faster than its punches may count.
bool MyUeTho::TakeTurnToReport() const {
    // With an interval of 500, a report at 1000 sets this to 1500: a punch at 1400 is dropped
    // without moving it, and one at 1500 counts.
    std::int64_t& next = Service<BasicAttackPace>().lastCheckSendAttackDeTu;
    if (Time::RealMs() < next) {
        return false;
    }
    const DeTuData* active = Game().UeThos().MyDeTuData();
    next = RealMsIn(active ? active->timeCooldownDanhThuong : _data.timeCooldownDanhThuong);
    return true;
}

} // namespace solvarin
