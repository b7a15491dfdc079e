#include "world/units/WorldUnits.hpp"

#include "characters/PlayerManager.hpp"
#include "characters/disciples/DiscipleControl.hpp"
#include "characters/disciples/UeThoManager.hpp"
#include "characters/input/PlayerInput.hpp"
#include "characters/pets/PetManager.hpp"
#include "combat/autoplay/AutoPlayControl.hpp"
#include "combat/effects/EffectsManager.hpp"
#include "combat/projectiles/SkillCasting.hpp"
#include "combat/skills/SkillLoadout.hpp"
#include "combat/skills/SkillsManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "core/CodeCheck.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "core/sound/AudioManager.hpp"
#include "engine/base/Log.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/MapRecords.hpp"
#include "ui/hud/boards/PanelMiniMap.hpp"
#include "ui/hud/status/PanelInfoCharacter.hpp"
#include "ui/manager/DiscipleList.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/drops/ItemDropManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/join/MapJoin.hpp"
#include "world/map/MapManager.hpp"
#include "world/state/CharacterLooks.hpp"
#include "world/state/CurrentMap.hpp"
#include "world/state/InventoryState.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/state/PartyState.hpp"
#include "world/state/PkState.hpp"
#include "world/units/MapExtras.hpp"

namespace solvarin {
namespace {

void Toast(std::string_view text) {
    CanvasNotice::Instance()->ShowTextNotice(text);
}

/// A change of HP that no skill has caused.
Struct_HandleAddEffect PlainEvent(EffectType type, std::int64_t value, Vec2 position) {
    return {.IdSkill = 1, .StartPos = position, .Value = value, .EfxType = type, .IdNormalAtk = 1};
}

bool IsWanted(const BattleDropItemPB& drop, Enum_ItemEquipQuality quality, const AutoScript& settings) {
    constexpr std::int32_t FirstCostume = 10000;
    constexpr std::int32_t LastCostume = 10999;
    if (CodeCheck::IsItemTypeMoney(drop.infoId)) {
        return settings.AutoPickUpType.Money;
    }
    if (!CodeCheck::IsItemTypeEquip(drop.infoId)) {
        return settings.AutoPickUpType.Consume;
    }
    const bool isCostume = drop.infoId >= FirstCostume && drop.infoId <= LastCostume;
    return settings.AutoPickUpType.Equip && (isCostume || quality >= settings.AutoPickUpFromQuality);
}

} // namespace

WorldUnits& GameManager::Units() {
    return Part<WorldUnits>();
}

Player* WorldUnits::FindPlayer(std::int64_t id) const {
    return _game.Players().GetPlayerById(id);
}

void WorldUnits::OtherJoinMap(const OtherCharacterPB& pb) {
    if (!_game.Map().mapManager || _game.Me().IsMe(pb.Id)) {
        Log::Error("Co loi xay ra khi nguoi choi khac vao room");
        return;
    }
    if (FindPlayer(pb.Id)) {
        RemovePlayer(pb.Id);
    }
    if (!AddPlayer(pb)) {
        // Its disciple may have come ahead of it.
        _game.UeThos().RemoveUeTho(pb.Id);
        return;
    }
    ShowPlayer(pb.Id);
    _game.Pk().HandleSetFlagPlayer({.Key = pb.flagId, .Value = pb.Id});
    StartEffects(pb);
    _game.Party().CallSub_InfoParty();
    _game.Party().Call_UpdateHpPlayerParty(pb.Id, pb.currentHp, pb.maxHp);
}

bool WorldUnits::AddPlayer(const OtherCharacterPB& pb) {
    // The local character is listed too.
    if (const bool isNew = !_game.Me().IsMe(pb.Id) && !FindPlayer(pb.Id);
        isNew && _game.Players().Count() > MostOtherPlayers) {
        constexpr std::int64_t LoggedEvery = 1000;
        if (_droppedJoins++ % LoggedEvery == 0) {
            Log::Warning("The map holds {} other players already: player {} and {} more were not added",
                         MostOtherPlayers, pb.Id, _droppedJoins - 1);
        }
        return false;
    }
    const bool hasDisciple = pb.deTuActive && pb.deTuActive->infoId != 0;
    if (hasDisciple) {
        _game.UeThos().HandleInitUeTho(DeTuData(*pb.deTuActive));
    }
    if (!_game.Me().IsMe(pb.Id)) {
        _game.Players().AddPlayer(PlayerProperties(pb));
        return true;
    }
    _game.Players().UpdateMyPropertiesBasic(&pb);
    if (hasDisciple) {
        _game.Disciples().SetStateDeTuJoinMap(Enum_StateDeTu{pb.deTuActive->State});
    } else {
        PanelInfoCharacter& frame = *_game.uiManager().Hud().panelInfoCharacter;
        frame.SetOnOffUIUeTho(0);
        frame.SetOnOffButtonTachHopThe(pb.hopTheType != 0);
    }
    return true;
}

void WorldUnits::AddUeTho(const OtherCharacterPB& pb) {
    // Disciples are bounded as their masters are; a master that is dropped later takes its disciple with it.
    const bool hasRoom = _game.UeThos().Count() <= MostOtherPlayers;
    if (hasRoom && !_game.Me().IsMe(pb.Id) && pb.deTuActive && pb.deTuActive->infoId != 0) {
        _game.UeThos().HandleInitUeTho(DeTuData(*pb.deTuActive));
    }
}

void WorldUnits::ShowPlayer(std::int64_t id) {
    if (Player* player = FindPlayer(id)) {
        player->InitVisual(_game.PlayersHolder(), _game.Map().mapManager->GetEdge());
        _game.Looks().UpdatePet({.Key = player->GetProperties().PetId, .Value = id});
    }
}

void WorldUnits::StartEffects(const OtherCharacterPB& pb) {
    EffectsManager& effects = _game.Effects();
    for (const auto& [number, value] : pb.listHieuUngs) {
        const auto type = static_cast<EffectType>(number);
        effects.HandleAddEffect({
            .IdSkill = effects.GetIdSkillEfx(type),
            .StartPos = GetMyPosPlayer(),
            .Value = value,
            .EfxType = type,
            .IdTarget = pb.Id,
            .TransformTarget = _game.Players().GetTransformPlayer(pb.Id),
            .TypeTarget = TypeTarget::Player,
            .IsMe = _game.Me().IsMe(pb.Id),
        });
    }
}

void WorldUnits::RemovePlayer(std::int64_t id) {
    if (_game.Me().IsMe(id)) {
        return;
    }
    _game.Pets().RemovePet(id);
    _game.Extras().DismissRong(id);
    _game.Players().RemovePlayer(id);
    _game.UeThos().RemoveUeTho(id);
    _game.OnClick().WhenRemoveOnePlayer(id);
    _game.Party().Call_UpdateHpPlayerParty(id, 0, 0);
}

void WorldUnits::RemoveAllPlayers() {
    PlayerManager& players = _game.Players();
    players.GetMyPlayer().UnRegisterCreateProjectile({&_game.Casting(), &SkillCasting::CreateSkill});
    players.RemoveMyPlayerVisual();
    players.RemoveAllPlayer();
    _game.Input().ClearCallbackAction();
}

Vec2 WorldUnits::GetPosPlayer(std::int64_t id) const {
    const Node* node = _game.Players().GetTransformPlayer(id);
    return node ? node->Position() : Vec2{};
}

Vec2 WorldUnits::GetMyPosPlayer() const {
    return GetPosPlayer(_game.Me().GetMyId());
}

Vec2 WorldUnits::GetPosEnemy(std::int64_t idInMap) const {
    const Node* node = _game.Enemies().GetTransformEnemy(idInMap);
    return node ? node->Position() : Vec2{};
}

void WorldUnits::ChangeHpPlayerCurrent(const UpdateValuePB& pb) {
    if (_game.Me().IsMe(pb.Id)) {
        ChangeHpMyPlayerCurrent(pb.currentValue);
    } else {
        ChangeHpPlayerCurrent(pb.Id, pb.currentValue);
    }
    if (const Node* node = _game.Players().GetTransformPlayer(pb.Id)) {
        const bool isLoss = pb.addValue < 0;
        const std::int64_t amount = isLoss ? SaturatingMultiply(pb.addValue, -1) : pb.addValue;
        const EffectType type = isLoss ? EffectType::DAMAGE_ALL : EffectType::HIT_ADD_HP;
        if (amount != 0) {
            _game.Effects().HandleAddEffect(PlainEvent(type, amount, node->Position()));
        }
    }
}

void WorldUnits::ChangeHpPlayerCurrent(std::int64_t id, std::int64_t value) {
    if (Player* player = FindPlayer(id)) {
        player->ChangeHpCurrent(value);
        _game.OnClick().WhenChangeHpCurOnePlayer(id, value);
        _game.OnClick().WhenChangeHpMaxOnePlayer(id, player->MaxHp());
        _game.Party().Call_UpdateHpPlayerParty(id, value, player->MaxHp());
    }
}

void WorldUnits::ChangeHpPlayerMax(std::int64_t id, std::int64_t value) {
    if (Player* player = FindPlayer(id)) {
        player->ChangeHpMax(value);
    }
}

void WorldUnits::ChangeHpMyPlayerCurrent(std::int64_t value) {
    MyPlayer& me = _game.Players().GetMyPlayer();
    _game.Hub().CallSubUpdateMyHp(value, me.MaxHp());
    me.ChangeHpCurrent(value);
}

void WorldUnits::ChangeHpMyPlayerMax(std::int64_t value) {
    MyPlayer& me = _game.Players().GetMyPlayer();
    _game.Hub().CallSubUpdateMyHp(me.CurHp(), value);
    me.ChangeHpMax(value);
}

void WorldUnits::ChangeManaMyPlayerMax(std::int64_t value) {
    MyPlayer& me = _game.Players().GetMyPlayer();
    _game.Hub().CallSubUpdateMyMana(me.CurMana(), value);
    me.ChangeManaMax(value);
}

void WorldUnits::ChangeGiamSTMyPlayer(std::int64_t value) {
    _game.Players().GetMyPlayer().ChangeGiamST(value);
    _game.Me().CallSubUpdateMyExp(false);
}

void WorldUnits::ChangeAttackSpeedPlayer(std::int64_t id, std::int64_t cooldownMs) {
    if (Player* player = FindPlayer(id)) {
        player->UpdateCooldownDanhThuong(Truncate(static_cast<double>(cooldownMs)));
    }
}

void WorldUnits::ChangeTrangThaiKhongTheTanCong(std::int64_t id, bool cannotBeAttacked) {
    if (Player* player = FindPlayer(id)) {
        player->SetTrangThaiKhongTheTanCong(cannotBeAttacked);
    }
}

void WorldUnits::ChangeLevelMyPlayer(const LevelUpPB& pb) {
    LocalCharacter& me = _game.Me();
    me.GetMyProperties().PlayerLevel = pb.currentLevel;
    me.MyAttributes.AttributesRemain = pb.currentPointLevel;
    _game.Skills().UpdatePointRemain(pb.currentPointSkill);
    me.CallSubUpdateMyAttributes();
    _game.Loadout().CallUpdateMyTreeSkill();
    me.GetMyProperties().ExpCurrent = pb.currentExp;
    me.CallSubUpdateMyExp(true);
    if (MapManager* map = _game.Map().mapManager.Get()) {
        map->UpdateGateWarp();
    }
}

void WorldUnits::HandlePlayerDoiTen(const PBLongString& pb) {
    if (Player* player = FindPlayer(pb.Key)) {
        player->PlayerDoiTen(pb.Value);
    }
    if (_game.Me().IsMe(pb.Key)) {
        _game.Me().CallUpdateMyProperties();
    }
}

void WorldUnits::HandlePlayerHitAnim(std::int64_t id) {
    if (Player* player = FindPlayer(id)) {
        player->HandlePlayerHitAnim();
    }
}

void WorldUnits::HandlePlayerDie(std::int64_t id) {
    _game.Effects().HandleUnitDie(id);
    if (!_game.Me().IsMe(id)) {
        if (Player* player = FindPlayer(id)) {
            player->HandleDie();
        }
        return;
    }
    _game.Hub().CallSub_MyPlayerDie();
    _game.Players().GetMyPlayer().HandleDie();
    AudioManager::Instance()->PlayDead();
    if ((_game.AutoPlay().IsRunning() || _game.Looks().IsChangingSkin()) && Service<AutoScript>().AutoHoiSinh) {
        StopRoutineAutoHoiSinh();
        _routineAutoHoiSinh = StartTask(this, AutoHoiSinh());
    }
}

Routine WorldUnits::AutoHoiSinh() {
    constexpr float SecondsOnTheGround = 2;
    if (_game.Inventory().GetMyInventory().MoneyDiamond() <= 0) {
        _game.AutoPlay().BatTatAutoHoiSinh(false);
        Toast("Không đủ kim cương để hồi sinh tại chỗ");
        Service<AutoScript>().AutoFarm = true;
        co_return;
    }
    Service<AutoScript>().AutoFarm = false;
    co_await WaitSeconds(SecondsOnTheGround);
    Service<AutoScript>().AutoFarm = true;
    SendMsgUtils::PlayerRevival();
    Toast("Sử dụng kim cương để hồi sinh tại chỗ");
}

void WorldUnits::PlayerRevival(std::int64_t id) {
    Player* player = FindPlayer(id);
    if (!player) {
        return;
    }
    player->HandleReborn();
    if (_game.Me().IsMe(id)) {
        _game.Hub().CallSub_MyPlayerRevival();
    } else if (_game.OnClick().IdTargetCurrent() == id) {
        player->OffSelected();
        player->OnPlayerSelected();
    }
}

void WorldUnits::SetFullHpPlayer(std::int64_t id) {
    if (MapJoin& join = _game.Join(); join.IsJoining()) {
        join.Postpone({this, [this, id] { SetFullHpPlayer(id); }});
    } else if (_game.Me().IsMe(id)) {
        ChangeHpMyPlayerCurrent(_game.Me().GetMyProperties().HeathPointMax);
    } else if (const Player* player = FindPlayer(id)) {
        ChangeHpPlayerCurrent(id, player->MaxHp());
    }
}

bool WorldUnits::ActionInitEnemiesWhenJoinMap(const InfoMapToPlayerJoinPB& pb) {
    bool showBoss = false;
    _countEnemyInChienDich = 0;
    for (const EnemyInfoPB& kind : pb.infoEnemys.value_or(ListEnemyPB{}).listEnemies) {
        _game.Enemies().AddEnemyInfoPb(kind);
        for (const EnemyDataPB& data : pb.enemyDatas) {
            if (data.enemyId == kind.Id && data.currentHP > 0 && _game.Enemies().CreateEnemy(data, kind)) {
                showBoss = showBoss || static_cast<TypeEnemy>(kind.Type) == TypeEnemy::WorldEnemy;
                ++_countEnemyInChienDich;
            }
        }
    }
    return showBoss;
}

void WorldUnits::AddEnemy(const SpawnEnemyNewPB& pb) {
    if (!pb.enemyData || !pb.enemyInfo) {
        Log::Error("pp enemy null");
        return;
    }
    _game.Enemies().AddEnemyInfoPb(*pb.enemyInfo);
    _game.Enemies().CreateEnemy(*pb.enemyData, *pb.enemyInfo);
    if (static_cast<TypeEnemy>(pb.enemyInfo->Type) == TypeEnemy::WorldEnemy) {
        _game.uiManager().Hud().panelMiniMap->ShowThongBaoKhuVucCoBoss(true);
    }
    PublishGuardianHp(pb.enemyData->currentHP, pb.enemyData->maxHp);
}

void WorldUnits::HandleEnemyDie(std::int64_t idInMap) {
    _game.Effects().HandleUnitDie(idInMap);
    _game.OnClick().WhenRemoveOneEnemy(idInMap);
    if (_game.Enemies().HandleEnemeDie(idInMap) && _game.Map().typeMapCurrent == TypeBattle::DOANH_TRAI) {
        _game.Hub().CallSub_UpdateMauThanThu(static_cast<float>(--_countEnemyInChienDich));
    }
}

void WorldUnits::ActiveEnemy(std::int64_t idInMap, bool active) {
    if (Enemy* enemy = _game.Enemies().GetEnemyByIdInMap(idInMap)) {
        enemy->SetActive(active);
    }
}

void WorldUnits::ChangeHpEnemyCurrent(const UpdateValuePB& pb) {
    const Enemy* enemy = _game.Enemies().GetEnemyByIdInMap(pb.Id);
    if (!enemy) {
        return;
    }
    const auto report = [&](EffectType type, std::int64_t value) {
        Struct_HandleAddEffect event = PlainEvent(type, value, enemy->GetTransform()->Position());
        event.IdTarget = pb.Id;
        event.TypeTarget = TypeTarget::Enemy;
        _game.Effects().HandleAddEffect(event);
    };
    report(EffectType::DAMAGE_ALL, pb.addValue);
    report(EffectType::CURRENT_HP, pb.currentValue);
}

void WorldUnits::ChangeHpEnemyCurrent(std::int64_t idInMap, std::int64_t value) {
    if (Enemy* enemy = _game.Enemies().GetEnemyByIdInMap(idInMap)) {
        enemy->ChangeHpCurrent(value);
        _game.OnClick().WhenChangeHpCurOneEnemy(idInMap, value);
        PublishGuardianHp(value, enemy->GetProperties().HeathPointMax);
    }
}

void WorldUnits::PublishGuardianHp(std::int64_t current, std::int64_t maximum) {
    if (_game.Map().typeMapCurrent == TypeBattle::DAI_CHIEN_MORVATH) {
        _game.Hub().CallSub_UpdateMauThanThu(100 *
                                             Fraction(static_cast<double>(current), static_cast<double>(maximum)));
    }
}

void WorldUnits::HandleDropItem(const BattleDropItemPB& drop) {
    _game.Drops().AddItem(drop);
    AutoPickUpItem(drop);
}

void WorldUnits::AutoPickUpItem(const BattleDropItemPB& drop) {
    const DiscipleList& disciples = _game.uiManager().Disciples();
    const bool isGathering = _game.AutoPlay().IsRunning() || disciples.UeThoTanSat || disciples.UeThoBaoVe;
    if (isGathering && _game.Me().IsMe(drop.playerId) &&
        IsWanted(drop, _game.Drops().CheckQuanlityItemDrop(drop.Id), Service<AutoScript>())) {
        PickUpItem(drop.Id, drop.infoId, drop.playerId);
    }
}

void WorldUnits::PickUpItem(std::int64_t idItem, std::int32_t infoId, std::int64_t belongPlayer) {
    if (belongPlayer != 0 && !_game.Me().IsMe(belongPlayer)) {
        Toast("Vật phẩm thuộc về người khác");
    } else if (!CodeCheck::IsItemTypeMoney(infoId) && _game.Inventory().GetMyInventory().IsFullSlotBag()) {
        Toast("Túi đồ đã đầy");
    } else {
        _game.Drops().PickUpItem(idItem);
        SendMsgUtils::PlayerGetItem(idItem);
    }
}

void WorldUnits::RemoveItemInMap(std::int64_t idItem) {
    _game.Drops().RemoveItem(idItem, _game.Me().body.Get());
}

void WorldUnits::HandleServerNotice(std::int32_t kind) {
    using enum Enum_TypeMsgError;
    switch (static_cast<Enum_TypeMsgError>(kind)) {
        case JOIN_MAP_FAIL:
            _game.Join().HandleJoinRefused();
            return;
        case ATTACK_FAIL:
        case BI_THUAT:
            _game.Players().UnFreezeMyPlayer();
            return;
        case UNKNOW:
        case LOGIN_FAIL:
        case CREATE_CHARACTER_FAIL:
        case LOG_OUT:
        case REVIVAL_FAIL:
        case UP_DIEM_TIEM_NANG_FAIL:
        case TO_DOI:
        case MISSION:
        case BATTLE_MAP:
        case GUILD_REPORT:
        case NANG_NGOC_RESULT:
            return;
    }
    Log::Error("pbErrorCode is out of range: {}", kind);
}

} // namespace solvarin
