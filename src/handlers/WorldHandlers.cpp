/*
 * Routes messages about login, maps, movement, monsters, NPCs, drops and notices. Two tables are
 * in play: the plain one, for messages that must work before a world exists, and the wrapper,
 * which drops a message when there is no GameManager. News about units on the map is mostly
 * wrapped in AfterJoin as well, so it is held back while a map is loading and applied once the map
 * stands. Handlers on the plain table must check for missing managers themselves; those on the
 * wrapper may use Game() directly.
 */
#include "characters/PlayerManager.hpp"
#include "characters/input/InputCodec.hpp"
#include "combat/effects/ScreenEffects.hpp"
#include "combat/targeting/TargetControl.hpp"
#include "core/PlayerEvents.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/platform/Browser.hpp"
#include "handlers/GameSocketHandler.hpp"
#include "handlers/WorldHandlerTable.hpp"
#include "net/ToTarget.hpp"
#include "protocol/Records.hpp"
#include "startup/menu/StartMenuManager.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/captcha/CaptchaManager.hpp"
#include "world/drops/ItemDropManager.hpp"
#include "world/enemies/EnemyManager.hpp"
#include "world/join/SceneLoader.hpp"
#include "world/join/WorldEntry.hpp"
#include "world/state/LocalCharacter.hpp"
#include "world/units/MapExtras.hpp"
#include "world/units/WorldUnits.hpp"

namespace solvarin::GameSocketHandler {
namespace {

using namespace CMDClient;

void InfoMainPlayer(const LoginInfoPB* pb) {
    SceneLoader::Instance()->LoadSceneGameplay(pb);
}

// Also registered for CREATE_CHAR_FAIL, as both carry just a reason to show. If no notice canvas
// exists, the message is dropped.
void LoginFail(const PBString& reason) {
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->ShowTextThongBao(reason.Value);
    }
}

void OpenCreateCharacter() {
    if (StartMenuManager* menu = StartMenuManager::Instance()) {
        menu->ActiveCreateCharacterPanel();
    }
}

// Can arrive in the world or in the start menu. With a GameManager the running game handles the
// logout; without one there is no game to leave and the menu is reloaded.
void LogOutPlayer() {
    if (GameManager* game = GameManager::Instance()) {
        game->LoginOverride();
    } else {
        StartMenuManager::Reload();
    }
}

void YeuCauDangKiTaiKhoan() {
    Game().Entry().OpenMenuLienKetTaiKhoan();
}

// Login messages come while no GameManager may exist yet, so on the world table they would be
// dropped and login could never finish. Only the account linking request belongs to the world,
// since it uses Game().
void AddLoginHandlers(HandlerTable& anywhere, WorldHandlerTable& world) {
    anywhere.OnOptional(LOGIN_SUCCESS, InfoMainPlayer);
    anywhere.On(LOGIN_FAIL, LoginFail);
    anywhere.OnAny(NEED_CREATE_CHARACTER, OpenCreateCharacter);
    anywhere.OnAny(OTHER_LOGIN, LogOutPlayer);
    anywhere.On(CREATE_CHAR_FAIL, LoginFail);
    anywhere.Ignore(REGISTER_FAIL);
    world.OnAny(REQUIRE_DANG_KI_TAI_KHOAN, YeuCauDangKiTaiKhoan);
}

// Not wrapped in AfterJoin, because this is the message that starts the join. If it waited for a
// running join, the new map would be delayed with the rest.
void InfoRoom(const InfoMapToPlayerJoinPB& pb) {
    Game().Join().JoinMap(pb);
}

// During a join, AddUeTho runs now and OtherJoinMap is postponed with a copy of the record.
// Outside a join the first step is skipped and OtherJoinMap runs at once.
void PlayerJoinRoom(const OtherCharacterPB& pb) {
    // A newcomer waits for the map to stand, but its disciple comes at once.
    if (Game().Join().IsJoining()) {
        Game().Units().AddUeTho(pb);
    }
    AfterJoin([](const OtherCharacterPB& record) { Game().Units().OtherJoinMap(record); })(pb);
}

void OtherPlayerInfo(const InfoOtherPlayerPB& pb) {
    Ui().Popups().ShowPopupOtherCharacter(pb);
}

void RemovePlayerInMap(const PBLong& player) {
    Game().Units().RemovePlayer(player.Value);
}

void JoinMapNeedCaptcha(const PBIntString& pb) {
    Ui().GetCaptChaManager().ShowRandomCaptcha(pb.Key, pb.Value);
}

void PlayerGetInfoAreaMap(const ListAreaInfoPB& pb) {
    Ui().Hub().CallUpDataArea(pb);
}

void PlayerDoiTen(const PBLongString& pb) {
    PubSub::Scope(PlayerScope).Publish(PlayerDoiTenInfo(pb));
}

void UpdateIdPlayer(const PBLongString& pb) {
    Game().Me().UpdateIdPlayer(pb);
}

// Players who leave or change their name wait for the map, in step with the postponed arrivals;
// otherwise a player could be removed before being added, and then appear for good. Popups,
// captcha and area lists touch no units and come at once.
void AddMapHandlers(WorldHandlerTable& table) {
    table.On(INFOR_ROOM, InfoRoom);
    table.On(PLAYER_JOIN_ROOM, PlayerJoinRoom);
    table.On(OTHER_PLAYER_INFO, OtherPlayerInfo);
    table.On(PLAYER_QUIT_ROOM, AfterJoin(RemovePlayerInMap));
    table.On(CHECK_CAPTCHA, JoinMapNeedCaptcha);
    table.On(PLAYER_GET_INFO_AREA, PlayerGetInfoAreaMap);
    table.On(PLAYER_DOI_TEN, AfterJoin(PlayerDoiTen));
    table.OnOrDefault(CHECK_IDSHOW, UpdateIdPlayer);
    table.Ignore(PLAYER_GO_HOME);
    table.Ignore(ALL_FLAG_ID);
    table.Ignore(NOT_FIND_PLAYER);
    table.Ignore(UPDATE_OTHER_CHAR);
}

// Turns the path in a move message into world points. Coordinates arrive as whole thousandths, so
// a Cx of 2500 becomes 2.5; Time and Type are copied unchanged.
void PlayerMove(const DataMoveToClientPB& pb) {
    constexpr float WayPointUnits = 1000;
    // The line that reads the first entry would dereference the end of an empty map, so this test
    // must come before it.
    if (pb.mapDataMoves.empty()) {
        return;
    }
    // One message is taken as one player's path: just the first entry of the map is applied.
    const auto& [playerId, path] = *pb.mapDataMoves.begin();
    std::vector<ToTarget> points;
    for (const ToTargetPB& point : path.Datas) {
        points.push_back({static_cast<float>(point.Cx) / WayPointUnits, static_cast<float>(point.Cy) / WayPointUnits,
                          point.Time, point.Type});
    }
    Game().Players().UpdatePlayerTargetMove(playerId, points);
}

void UpdateStatePlayer(const MoveInfoPB& pb) {
    Game().Players().UpdatePlayerInput(pb.playerId, pb.State);
}

// The position is decoded by UtilityCode here, unlike the points of PlayerMove, which are divided
// by 1000.
void UpdatePositionIdlePlayer(const IdleInfoPB& pb) {
    Game().Players().UpdatePlayerIdle(pb.playerId, UtilityCode::DecodeVector2Server(pb.Cx, pb.Cy), pb.State);
}

void TelePos(const UpdatePosPB& pb) {
    Game().Targeting().PlayerHandleTepeport(pb);
}

// All four wait for the join, so moves, input states, idle positions and teleports keep to the
// same side of it. Letting one through early would allow an older postponed position to overwrite
// it.
void AddMovementHandlers(WorldHandlerTable& table) {
    table.On(DATA_MOVE, AfterJoin(PlayerMove));
    table.On(MOVE_STATE, AfterJoin(UpdateStatePlayer));
    table.On(POSITION_IDLE, AfterJoin(UpdatePositionIdlePlayer));
    table.On(TELE_POS, AfterJoin(TelePos));
    table.Ignore(UPDATE_POSTION);
}

void EnemyAtackPlayer(const AttackInfoPB& pb) {
    Game().ScreenEfx().HandleEnemyAttack(pb);
}

void EnemyTpToTarget(const PBEnemyTP& pb) {
    Game().Enemies().EnemyTpToTarget(pb);
}

void UpdateHpEnemy(const UpdateValuePB& pb) {
    Game().Units().ChangeHpEnemyCurrent(pb);
}

void EnemyDie(const PBInt& enemy) {
    Game().Units().HandleEnemyDie(enemy.Value);
}

void SpawnEnemy(const SpawnEnemyNewPB& pb) {
    Game().Units().AddEnemy(pb);
}

// The record's two values are split into the event's arguments: the enemy number first, then the
// flag.
void ActiveEnemy(const PBIntBool& pb) {
    PubSub::Scope(PlayerScope).Publish(ActiveEnemyInfo(pb.Value1, pb.Value2));
}

void RenewEnemy(const EnemyDataPB& pb) {
    Game().Enemies().RenewEnemy(pb);
}

// Death, spawning and activation accept default records, so an enemy with number 0 or a flag of
// false isn't lost. Attacks, health and renewal need a record. All of them wait for the join,
// because the enemies they name may not exist before the map stands.
void AddMonsterHandlers(WorldHandlerTable& table) {
    table.On(ENEMY_ATTACK_PLAYER, AfterJoin(EnemyAtackPlayer));
    table.On(ENEMY_TP_TO_TARGET, AfterJoin(EnemyTpToTarget));
    table.On(UPDATE_HP_ENEMY, AfterJoin(UpdateHpEnemy));
    table.OnOrDefault(ENEMY_DIE, AfterJoin(EnemyDie));
    table.OnOrDefault(SPAM_ENEMY, AfterJoin(SpawnEnemy));
    table.OnOrDefault(ACTIVE_ENEMY, AfterJoin(ActiveEnemy));
    table.On(RENEW_ENEMY, AfterJoin(RenewEnemy));
    table.Ignore(PLAYER_FIND_ENEMY);
    table.Ignore(CHARACTER_BURNING);
    table.Ignore(ENEMY_BURNING);
    table.Ignore(INVALID_ATTACK);
    table.Ignore(ENEMY_MOVE);
}

void AddNewNpc(const NPCInfoPB& pb) {
    Game().Extras().InitNpcEvent(pb);
}

void RemoveNpc(const PBInt& npc) {
    Game().Extras().RemoveNpcEventById(npc.Value);
}

void QuestionNpc(const QuestionNpcPb& pb) {
    Ui().Popups().ShowChatNpcEvent(pb);
}

// One message can carry several drops, added one by one. An empty list does nothing.
void DropItem(const ListDropItemPB& pb) {
    for (const BattleDropItemPB& drop : pb.listDrops) {
        Game().Units().HandleDropItem(drop);
    }
}

void ItemAllCanPick(const PBLong& drop) {
    Game().Drops().FreePick(drop.Value);
}

void RemoveItemInMap(const PBLong& drop) {
    Game().Units().RemoveItemInMap(drop.Value);
}

// The NPC question only opens a popup, so it doesn't wait for the map. The two drop updates accept
// a default record, so an id of 0 is still handled.
void AddNpcAndDropHandlers(WorldHandlerTable& table) {
    table.On(ADD_NEW_NPC, AfterJoin(AddNewNpc));
    table.On(REMOVE_NPC, AfterJoin(RemoveNpc));
    table.On(QUESTION_NPC, QuestionNpc);
    table.On(DROP_ITEM, AfterJoin(DropItem));
    table.OnOrDefault(ITEM_ALL_PICK, AfterJoin(ItemAllCanPick));
    table.OnOrDefault(REMOVE_ITEM, AfterJoin(RemoveItemInMap));
    table.Ignore(NPC_CHAT_INFO);
}

// Registered on the plain table, so both managers may be missing, and the two tests are
// independent. In the start menu only the notice appears; in the world the units also receive the
// error code.
void ServerNotice(const MessagePB& pb) {
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->HandleServerNotice(pb);
    }
    if (GameManager* game = GameManager::Instance()) {
        game->Units().HandleServerNotice(pb.errorCode);
    }
}

// The loading screen is closed before the text is shown, so the notice isn't left behind it.
void ServerNoticeNpc(const PBIntString& pb) {
    if (CanvasNotice* notice = CanvasNotice::Instance()) {
        notice->CloseLoadScene();
        notice->ShowTextNotice(pb.Value);
    }
}

void ServerNoticeRunText(const PBString& text) {
    Ui().Hub().CallUpDataServerNotive(text.Value);
}

void NewNoticePlayer(const PBInt& feature) {
    Ui().RedDots().AddDotActionToList(feature.Value);
}

void ClosePhoBan() {
    Ui().RedDots().RemoveRedDotPhoBan();
}

void LinkPayment(const PBString& address) {
    Service<Browser>().Open(address.Value);
}

// Notices and the payment link must work outside the world too and go to the plain table. Running
// text, red dots and the dungeon's closing use Ui() with world screens and are dropped when there
// is no world.
void AddNoticeHandlers(HandlerTable& anywhere, WorldHandlerTable& world) {
    anywhere.On(SERVER_NOTICE, ServerNotice);
    anywhere.On(SERVER_NOTICE_NPC, ServerNoticeNpc);
    world.On(SERVER_NOTICE_RUNTEXT, ServerNoticeRunText);
    world.On(NEW_NOTICE_PLAYER, NewNoticePlayer);
    world.OnAny(CLOSE_PHO_BAN, ClosePhoBan);
    anywhere.On(LINK_PAYMENT, LinkPayment);
    anywhere.Ignore(LOG_EVENT_ANALYTICS);
}

} // namespace

// Both arguments lead to the same underlying table; the wrapper only adds the world check. An id
// should therefore be registered through one of them, not both.
void RegisterWorldHandlers(HandlerTable& table) {
    WorldHandlerTable world(table);
    AddLoginHandlers(table, world);
    AddMapHandlers(world);
    AddMovementHandlers(world);
    AddMonsterHandlers(world);
    AddNpcAndDropHandlers(world);
    AddNoticeHandlers(table, world);
}

} // namespace solvarin::GameSocketHandler
