/*
 * Keeps the server messages in one list and derives from it everything that must agree on them.
 * SOLVARIN_MESSAGES is expanded here into typed constants for code that knows its message when it
 * is compiled, and in CMDClient.cpp into the table behind AllMessages and FindMessage. A new
 * message is therefore one new row. Rows must stay in ascending order of id, since FindMessage
 * does a binary search and nothing checks the order at compile time. Each row but the last needs
 * its trailing backslash, or the list ends there.
 */
#pragma once

#include "protocol/RecordsFwd.hpp"

#include <cstdint>
#include <span>
#include <string_view>

// clang-format off
/// Applies X to the id, the name and the record of every server message.
#define SOLVARIN_MESSAGES(X) \
    X(0, PING, NoRecord) \
    X(1, LOGIN_SUCCESS, LoginInfoPB) \
    X(2, LOGIN_FAIL, PBString) \
    X(3, NEED_CREATE_CHARACTER, PBString) \
    X(4, OTHER_LOGIN, PBString) \
    X(5, CREATE_CHAR_FAIL, PBString) \
    X(6, REGISTER_FAIL, PBString) \
    X(7, DATA_MOVE, DataMoveToClientPB) \
    X(10, INFOR_ROOM, InfoMapToPlayerJoinPB) \
    X(11, PLAYER_JOIN_ROOM, OtherCharacterPB) \
    X(12, OTHER_PLAYER_INFO, InfoOtherPlayerPB) \
    X(13, PLAYER_QUIT_ROOM, PBLong) \
    X(14, DATA_SKILL_INFO, ListSkillDataPB) \
    X(15, DATA_BI_THUAT_INFO, ListSkillDataPB) \
    X(16, MERGE_WAPONE, MergeWaponePB) \
    X(17, CHECK_CAPTCHA, PBIntString) \
    X(18, SET_FLAG_ID, PBIntLong) \
    X(19, UPGRADE_CHARACRER, UpgradeCapNhanVatPB) \
    X(20, THACH_DAU_RESULT, ResultThachDauPB) \
    X(22, UPDATE_MAX_SLOT_RESOURCE, PBIntInt) \
    X(23, RATE_ATTACK_SPEED, NoRecord) \
    X(24, LIST_GIFT_ITEM, ListGiftItemPB) \
    X(25, PLAYER_GO_HOME, NoRecord) \
    X(26, PLAYER_GET_INFO_AREA, ListAreaInfoPB) \
    X(29, NEW_LIST_EQUIP, AddNewItemPB) \
    X(30, INFO_MAIN_CHARACTER, MainCharacterPB) \
    X(31, INFO_CHARACTER_DATA, CharacterDataPB) \
    X(32, INFO_SHOP_PLAYER, NoRecord) \
    X(33, BUY_ITEM_SHOP, BuyItemShopReponsePB) \
    X(34, CHARACTER_UPDATE_SKIN, PBIntLong) \
    X(35, TIME_SHOP_ITEM, TimeItemShopPB) \
    X(36, TIME_ITEMS, MapIntLongPB) \
    X(37, EXP_FLY, PBLong) \
    X(38, UPDATE_DANH_HIEU, NoRecord) \
    X(39, NEW_DANH_HIEU, NoRecord) \
    X(40, USE_DANH_HIEU, PBIntLong) \
    X(41, USE_THAM_BAY, PBIntLong) \
    X(42, UPDATE_FLAG_GUILD, PBIntLong) \
    X(44, PLAYER_REMOVE_STATE_PK, PBLongLong) \
    X(45, PLAYER_ASK_PK, PBIntLong) \
    X(46, PLAYER_ACCEPT_PK, PBLongLong) \
    X(47, PLAYER_DIE, PBLong) \
    X(48, PLAYER_ATTACK_PLAYER, AttackInfoPB) \
    X(49, PLAYER_FIND_ENEMY, NoRecord) \
    X(50, PLAYER_ATTACK_ENEMY, AttackInfoPB) \
    X(51, ENEMY_ATTACK_PLAYER, AttackInfoPB) \
    X(52, DROP_ITEM, ListDropItemPB) \
    X(53, ITEM_ALL_PICK, PBLong) \
    X(54, REMOVE_ITEM, PBLong) \
    X(55, CHARACTER_BURNING, AttackInfoPB) \
    X(56, ENEMY_BURNING, AttackInfoPB) \
    X(57, INVALID_ATTACK, NoRecord) \
    X(58, COLLECT_BATTLE_ITEM, NoRecord) \
    X(59, UPDATE_PROPS, PropsInfoPB) \
    X(60, UPDATE_HP, UpdateValuePB) \
    X(61, UPDATE_MANA, UpdateValuePB) \
    X(62, UPDATE_EXP, UpdateValuePB) \
    X(63, LEVEL_UP, LevelUpPB) \
    X(64, UPDATE_POINT_UP, DiemTiemNangDataPB) \
    X(67, ENEMY_TP_TO_TARGET, PBEnemyTP) \
    X(68, UPDATE_HP_ENEMY, UpdateValuePB) \
    X(70, NPC_CHAT_INFO, NoRecord) \
    X(71, ADD_NEW_NPC, NPCInfoPB) \
    X(72, REMOVE_NPC, PBInt) \
    X(73, REMOVE_EQUIP, PBListLong) \
    X(74, QUESTION_NPC, QuestionNpcPb) \
    X(75, LINK_PAYMENT, PBString) \
    X(76, DAO_KHO_BAU_GUILDID, UpdateGuildDaoKhoBau) \
    X(77, UPDATE_COOLDOWN_DANH_THUONG, PBIntLong) \
    X(78, UPDATE_DIEM_TAN_AC, PBInt) \
    X(79, USE_HAO_QUANG, PBIntLong) \
    X(81, UPDATE_TIME_EFFECT, PBIntIntLong) \
    X(82, QUIT_PHU_BAN, NoRecord) \
    X(85, PLAYER_DOI_TEN, PBLongString) \
    X(86, USE_BANG_TEN, PBIntLong) \
    X(90, REVIVAL, PBLong) \
    X(91, ASK_TRADE, PBLongString) \
    X(92, ACCEPT_TRADE, PBLong) \
    X(93, HUY_CONFIRM_TRADE, NoRecord) \
    X(94, CANCEL_TRADE, NoRecord) \
    X(95, CONFIRM_TRADE, NoRecord) \
    X(96, TRADE_DATA, TradeDataPB) \
    X(97, TRADE_SUCCESS, TradeDataCompletedPB) \
    X(98, END_TIME_TRADE, NoRecord) \
    X(100, ENEMY_DIE, PBInt) \
    X(101, SPAM_ENEMY, SpawnEnemyNewPB) \
    X(102, ENEMY_MOVE, PBIntInt) \
    X(103, ACTIVE_ENEMY, PBIntBool) \
    X(104, UPDATE_SKIN, PBIntLong) \
    X(105, RENEW_ENEMY, EnemyDataPB) \
    X(106, RABK_INFO, LeaderBoardPB) \
    X(108, HOP_THE, PBBool) \
    X(109, USE_PET, PBIntLong) \
    X(110, GET_BATTLE, InfoPhoBanPB) \
    X(111, WAIT_START_BATTLE, NoRecord) \
    X(112, INFO_BATTLE, NoRecord) \
    X(113, UPDATE_STATE_BATTLE, BattleStatePB) \
    X(114, CLOSE_BATTLE_PHOBAN, NoRecord) \
    X(115, QUIT_BATTLE, NoRecord) \
    X(116, MASTER_CAN_CREATE_PHOBAN, PBIntString) \
    X(120, VONG_QUAY_DATA, VongQuayDataPB) \
    X(121, RESULT_VONG_QUAY, ListGiftItemPB) \
    X(122, GIFT_VONG_QUAY_BY_NUMBER, GeneralItemPB) \
    X(123, UPDATE_DIAMOND_VONGQUAY, PBLong) \
    X(124, NAP_DAU, NoRecord) \
    X(125, PHUC_LOI_DATA, PhucLoiDataPB) \
    X(126, RECEIVE_GIFT_PHUC_LOI, ListGiftItemPB) \
    X(127, VIP_DATA, VipDataPB) \
    X(128, LIST_GIFT_RECEIVED, ListGiftItemPB) \
    X(129, INFO_VIP_TUAN, PBListIntInt) \
    X(130, THANH_TUU, ThanhTuuPB) \
    X(131, PLAYER_JOIN_DAU_TRUONG_HAI_TAC, DauTruongHaiTacPlayerPB) \
    X(132, PLAYER_OUT_DAU_TRUONG_HAI_TAC, PBLong) \
    X(133, PLAYER_CHANGE_TEAM_DAU_TRUONG_HAI_TAC, PBIntLong) \
    X(134, DAU_TRUONG_HAI_TAC_KICK, PBLong) \
    X(135, DAU_TRUONG_HAI_TAC_READY, PBBoolBool) \
    X(136, DAU_TRUONG_HAI_TAC_LIST_ROOM, DauTruongHaiTacListRoomPB) \
    X(137, DAU_TRUONG_HAI_TAC_CANCEL, PBInt) \
    X(138, DAU_TRUONG_HAI_TAC_RESULT, PBInt) \
    X(139, ALL_FLAG_ID, NoRecord) \
    X(140, DANG_KI_THANH_CONG_VO_DAI, PBIntInt) \
    X(141, NUMBER_DK_VO_DAI, PBInt) \
    X(142, NUMBER_DANG_KI_BHC, PBInt) \
    X(150, NOT_FIND_PLAYER, PBLong) \
    X(160, INFO_WORLDBOSS, BossWordlInfoPB) \
    X(162, INFO_DIEM_DANH, PBIntBool) \
    X(195, INFO_SALE_WEEK, PhucLoiDataPB) \
    X(196, INFO_NANG_DONG, PhucLoiDataPB) \
    X(197, INFO_HO_TRO, PhucLoiDataPB) \
    X(198, INFO_HOAN_TRA, PBIntInt) \
    X(199, INFO_NAP_QUA_TET, BattlePassPB) \
    X(200, BAG, BagPB) \
    X(201, UPDATE_BAG, UpdateEquipPB) \
    X(210, UPDATE_OTHER_CHAR, NoRecord) \
    X(211, UPDATE_MAIN_CHAR, MainCharacterPB) \
    X(214, INFO_PHO_BAN_PLAYER, InfoPhoBanPB) \
    X(215, INFO_DT_THU_THACH_PLAYER, PBIntInt) \
    X(216, POINT_DT_THU_THACH_PLAYER, PBInt) \
    X(220, NUM_PLAYER_GIA_TOC_DC, PBListIntInt) \
    X(230, TOP_DAME_OMEGA, ListPBLongString) \
    X(231, TOP_DAME_RONG7SAO, ListPBLongString) \
    X(232, ANIM_HAP_THU_SAT_THUONG, PBLong) \
    X(233, RESULT_INDEX_VQ, PBIntInt) \
    X(234, DATA_VONG_QUAY_DAC_BIET, VongQuayDataPB) \
    X(297, UPDATE_RESOURCE, UpdateResourcePB) \
    X(298, RESOURCE_PLAYER, NoRecord) \
    X(299, SERVER_NOTICE, MessagePB) \
    X(300, SERVER_NOTICE_NPC, PBIntString) \
    X(301, EQUIP_UPGRADE, UpgradeEquipResponsePB) \
    X(302, SERVER_NOTICE_RUNTEXT, PBString) \
    X(303, EQUIP_SEPARATION, EquipSeparationResponsePB) \
    X(304, EQUIP_UPSTAR, EquipUpstarResponsePB) \
    X(306, ATTACH_DA_QUY_TO_EQUIP, KhamDaQuyToEquipResponsePB) \
    X(307, REMOVE_DA_QUY_FROM_EQUIP, PBLong) \
    X(308, TAI_CHE_SUCCESS, PBString) \
    X(309, OTHER_UPGRADE, UpgradeEquipResponsePB) \
    X(310, UPDATE_EQUIP, EquipPB) \
    X(311, UPDATE_STATE_ITEM, MapLongIntPB) \
    X(312, UPDATE_TIME_EQUIP_REMAIN, NoRecord) \
    X(320, UPDATE_SKILL, UpgradeSkillSuccessPB) \
    X(321, UNLOCK_SKILL, UpgradeSkillSuccessPB) \
    X(322, REMAIN_LEARN_SKILL, LearningSkillRemain) \
    X(323, ACITVE_AUTO, PBIntLong) \
    X(324, COOL_DOWN_SKILL, PBIntIntLong) \
    X(325, PLAYER_CREATE_BULLET, ClienCreateBulletPB) \
    X(326, PLAYER_ATTACK_SUCCESS, AttackInfoPB) \
    X(327, NEW_BI_THUAT, PBIntInt) \
    X(328, UPDATE_POINT_SKILL, PBInt) \
    X(329, REQUIRE_DANG_KI_TAI_KHOAN, NoRecord) \
    X(330, SKILL_DATA, SkillDataPB) \
    X(331, INFO_COOLDOWN_ALL, MapIntIntPB) \
    X(332, CHUYEN_HOA_DATA, EquipPB) \
    X(333, COOL_DOWN_SKILL_TRANG_BI, PropsInfoPB) \
    X(336, TRIEU_HOI_RONG_THAN, PBIntLong) \
    X(337, REMOVE_RONG_THAN, PBIntLong) \
    X(338, PICK_UP_SVO_DEN, PBIntLong) \
    X(340, TIME_THUOC_HOI_PHUC, PBInt) \
    X(380, FRIEND_LIST, MyFriendPB) \
    X(381, ADD_FRIEND, InfoCharacterPB) \
    X(382, REMOVE_FRIEND, PBLong) \
    X(383, LIST_INVITE_FRIEND, ListCharacterPB) \
    X(384, LIST_KE_THU, ListCharacterPB) \
    X(385, ADD_KE_THU, PBLong) \
    X(386, REMOVE_KE_THU, PBLong) \
    X(390, MISSION_DATA, MissionDataPB) \
    X(391, MISSION_UPDATE_CHILD, PBIntInt) \
    X(395, MISSION_DAILY_PLAYER, MissionDailyDataPB) \
    X(396, MISSION_DAILY_UPDATE, PBInt) \
    X(397, MISSION_HIDDEN_DATA, MissionDataPB) \
    X(398, MISSION_HIDDEN_UPDATE_CHILD, PBIntInt) \
    X(399, MISSION_HIDDEN_NUMBER_SUCCESS, PBInt) \
    X(400, INFO_TO_DOI, ToDoiInfoPB) \
    X(401, INVITE_TO_DOI, PBLongString) \
    X(402, PLAYER_JOIN_TO_DOI, InfoCharacterPB) \
    X(403, REMOVE_PLAYER_TO_DOI, PBLong) \
    X(404, DISBAN_TO_DOI, NoRecord) \
    X(405, INFO_OTHER_TO_DOI, ListToDoiShortPB) \
    X(406, PLAYER_XIN_JOIN_TO_DOI, PBLongString) \
    X(407, PLAYER_GET_DON_XIN_TO_DOI, ListCharacterPB) \
    X(408, LOCK_TO_DOI, PBBool) \
    X(409, NEW_NOTICE_PLAYER, PBInt) \
    X(410, CLOSE_PHO_BAN, PBInt) \
    X(411, UPDATE_HIEU_UNG, ListHieuUngPB) \
    X(412, INFO_VE_TINH, VeTinhInfoPB) \
    X(413, INFO_DAU_THAN, DauThanPB) \
    X(414, UPDATE_KICK_BO, PBInt) \
    X(415, DATA_HOA_HONG, HoaHongDataPB) \
    X(416, CURRENT_HOA_HONG, PBLong) \
    X(500, MOVE_STATE, MoveInfoPB) \
    X(501, SEARCH_GUILD, ListGuildInfoPB) \
    X(502, GUILD_INFO, GuildInfoPBResponse) \
    X(503, EXIT_GUILD, NoRecord) \
    X(504, MASTER_INVITE_JOIN_GUILD, PBIntString) \
    X(505, GUILD_MEMBER_WAIT, ListCharacterPB) \
    X(506, CHANGE_PERMISSION_GUILD, PBIntLong) \
    X(507, GUILD_DISBAND, PBString) \
    X(508, GUILD_UP_LEVEL, PBIntIntLong) \
    X(509, UPDATE_GUILD_ID, UpdateGuildIdPB) \
    X(510, GUILD_LOG_INFO, ListGuildLogInfoPB) \
    X(511, GUILD_MEMBER, ListCharacterPB) \
    X(512, OPEN_NEW_TECH, PBIntInt) \
    X(513, GUILD_TECH_UP_LEVEL, PBIntInt) \
    X(514, UPGRADE_GUILD_GOLD, PBLong) \
    X(515, EDIT_GUILD_NAME, PBString) \
    X(516, EDIT_GUILD_SLOGAN, PBString) \
    X(517, UPDATE_NUMBER_WAIT, PBInt) \
    X(600, UPDATE_POSTION, NoRecord) \
    X(601, POSITION_IDLE, IdleInfoPB) \
    X(602, TELE_POS, UpdatePosPB) \
    X(700, DE_TU_DATA, DeTuPB) \
    X(701, UPDATE_CHI_SO_DE_TU, PropsInfoPB) \
    X(702, DE_TU_LEVEL_UP, PBIntLong) \
    X(703, UPDATE_THAM_BAY_DE_TU, PBIntLong) \
    X(704, UPDATE_EXP_DE_TU, UpdateValuePB) \
    X(705, PLAYER_ACITVE_DETU, DeTuDataSpawnPB) \
    X(706, UPDATE_LIST_EQUIP_DETU, PropsInfoPB) \
    X(707, DETU_MOVE_TO_TARGET, IdleInfoPB) \
    X(708, DE_TU_DIE, PBLong) \
    X(709, UPDATE_HP_DE_TU, UpdateValuePB) \
    X(710, UPDATE_MANA_DE_TU, UpdateValuePB) \
    X(711, COOL_DOWN_SKILL_DE_TU, PBCooldownSkill) \
    X(712, UPDATE_LIST_SKILL_DE_TU, PBListIntById) \
    X(713, UPDATE_LIST_BI_THUAT_DE_TU, PBListIntById) \
    X(714, UPDATE_DIEM_TIEM_NANG_DE_TU, DiemTiemNangDeTuPB) \
    X(715, UPDATE_STAR_DE_TU, PBIntLong) \
    X(716, REMOVE_DE_TU, PBLong) \
    X(717, INFO_DETU_OTHER, DeTuOtherInfoPB) \
    X(718, UPDATE_ALL_COOL_DOWN_SKILL_DE_TU, PropsInfoPB) \
    X(719, TIME_ITEM_INFO_DETU, PropsInfoPB) \
    X(720, UPDATE_LIST_SKILL_DE_TU_BY_TRANG_BI, PBListIntById) \
    X(721, COOL_DOWN_SKILL_TRANG_BI_DE_TU, PropsInfoPB) \
    X(729, GALLERY_SKIN, GalleryPB) \
    X(730, COLLECTION_BOOK, PBListInt) \
    X(731, SHOP_KI_GUI_SEVER, InfoShopKiGuiPB) \
    X(732, SHOP_KI_GUI_PLAYER, InfoShopKiGuiPB) \
    X(733, BUY_ITEM_KI_GUI_SUCCESS, PBIntLong) \
    X(750, CHECK_IDSHOW, PBLongString) \
    X(751, BOSS_WARNING, BossWarningPB) \
    X(752, USE_SKIN_GALLERY, PBIntLongLong) \
    X(753, LIST_GIFT_CODE, ListPBLongString) \
    X(800, CHAT, ChatPB) \
    X(802, CHAT_HE_THONG, PBString) \
    X(1000, DROP_MESSAGE, NoRecord) \
    X(1001, LOG_EVENT_ANALYTICS, PBString)
// clang-format on

namespace solvarin {

/// The id of a server message, which remembers the record that the message carries.
template <class Record>
struct MessageId {
    // The number is all that an object stores; the record exists in the type alone. That is why
    // forward declarations of the records are enough for this header. Messages that carry the same
    // record share one type: LOGIN_FAIL and OTHER_LOGIN are both MessageId<PBString>, so an
    // overload or a specialisation cannot tell them apart and must look at this value. The struct
    // has no constructor, so it is filled with braces, and braces refuse a constant that does not
    // fit in 32 bits.
    int32_t value;

    // Implicit on purpose of use as a plain number: a constant can be compared with a received id,
    // passed to FindMessage or written as a case label, the last because the conversion is
    // constexpr. The record is lost in the conversion. A template that takes MessageId<Record>
    // deduces LoginInfoPB from LOGIN_SUCCESS, but it can deduce nothing from the int32_t that this
    // returns, so code that needs the record must pass the constant itself on. There is no
    // implicit way back from a number to a MessageId.
    constexpr operator int32_t() const { return value; }
};

/// The server messages by name: `CMDClient::LOGIN_SUCCESS` is a `MessageId<LoginInfoPB>` that reads as 1.
namespace CMDClient {
// The row of id 1 becomes `inline constexpr MessageId<LoginInfoPB> LOGIN_SUCCESS{1};`. The
// semicolon belongs to the macro because the list puts no separator between its rows; the table in
// CMDClient.cpp needs commas and brings its own. `inline` makes each constant one object for the
// whole program, although many sources may include this header. Two rows with the same name fail
// to compile here, whereas two rows with the same id do not: both constants would exist, and
// FindMessage would return the first of the two rows.
#define SOLVARIN_DECLARE_MESSAGE(id, name, Record) inline constexpr MessageId<Record> name{id};
// No semicolon follows, as each row already ends with its own. The helper macro is undefined right
// after, while SOLVARIN_MESSAGES has to stay defined for CMDClient.cpp. Ids without a row, such as
// 8 and 9, get no constant. Short names like BAG and CHAT stay inside this namespace, but a
// namespace does not stop the preprocessor: a macro of the same name from a header included
// earlier would still replace them. Removing or renaming a row breaks its users at compile time,
// while a changed id goes through silently.
SOLVARIN_MESSAGES(SOLVARIN_DECLARE_MESSAGE)
#undef SOLVARIN_DECLARE_MESSAGE
} // namespace CMDClient

/// A row of the message table, for code that learns the id only at run time.
struct MessageInfo {
    // The key of the search in FindMessage, and not the row's position. The ids have gaps: 7 is
    // followed by 10, so the row of id 10 stands at index 8 and `AllMessages()[id]` would give the
    // wrong row or run past the end. An id above the last one, 1001, makes the search stop at the
    // end of the table, which FindMessage tests before it reads this member.
    int32_t id;
    // The constant's name exactly as the list spells it, made by the preprocessor: the row of id
    // 10 gives "INFOR_ROOM". Renaming a row therefore changes this text together with the
    // constant. The view points at a string literal, which lives as long as the program, so it may
    // be kept or copied without owning anything.
    std::string_view name;
    // Test it before handing it to the codec, whose functions take the schema by reference: PING
    // has none, LOGIN_SUCCESS has one. BodySchema chooses null for NoRecord and nothing else, so
    // the record column of the list decides this. The row does not own the schema; it keeps an
    // address in a static table, so whatever SchemaOf returns must live as long as that table. A
    // schema here does not mean that the body has bytes: an empty body decodes as whole and leaves
    // the record as it was.
    const Schema* record; ///< null when the message carries none
};

/// Every message, by ascending id.
std::span<const MessageInfo> AllMessages();

/// Null for an id that the client does not know.
const MessageInfo* FindMessage(int32_t id);

} // namespace solvarin
