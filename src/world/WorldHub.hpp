#pragma once

#include "protocol/OrderedMap.hpp"
#include "protocol/RecordsFwd.hpp"
#include "world/HubEvent.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

enum class ItemState : std::int32_t;
enum class TypeCharacter : std::int32_t;

class ItemSlotTable;
struct EquipData;
struct GuildProperties;
struct MapInfo;
struct MissionInfo;
struct MyPlayerProperties;
struct PartyInfo;
struct PlayerAttributes;
struct PlayerProperties;
struct SkillProperties;
struct Struct_MissionInfo;
struct Struct_UpdateExp;
struct Struct_UpdateMoney;
struct TargetUIInfo;
struct TradeOffer;
struct TreeSkilData;

/// The skill or secret art in each slot.
using SkillSlots = OrderedMap<std::int32_t, const SkillProperties*>;

/// Milliseconds left, by item or skill id.
using RemainingTimes = OrderedMap<std::int32_t, std::int64_t>;

/// What screens and managers can observe of the client's state; reached as `Game().Hub()`.
///
/// A row gives the names that subscribe, unsubscribe and notify. A `Notify...` name belongs to the part that holds the
/// state: others ask that part to publish (`Game().Party().CallSub_InfoParty()`). A pointer may be null, a reference
/// holds for the call only.
class WorldHub : public Object {
public:
    WorldHub();
    ~WorldHub() override;

    // clang-format off

    // The loop: every 20 ms, in the order of subscription, and after each frame.
    HUB_EVENT(AddSub_FixUpdate, RemoveSub_FixUpdate, NotifyFixUpdate, ())
    HUB_EVENT(AddUpdatePlayerHandleLogic, RemoveUpdatePlayerHandleLogic, CallUpdatePlayerHandleLogic, ())
    HUB_EVENT(AddUpdatePlayerApplyMovement, RemoveUpdatePlayerApplyMovement, CallUpdatePlayerApplyMovement, ())

    // The local character. Its position is in server units.
    HUB_EVENT(AddSub_UpdateMyPos, RemoveSub_UpdateMyPos, NotifyMyPos, (std::int32_t x, std::int32_t y))
    HUB_EVENT(AddSubWarningText, RemoveSubWarningText, NotifyWarningText, (const std::string& content))
    HUB_EVENT(AddSubUpdateMyAttributes, RemoveSubUpdateMyAttributes, NotifyMyAttributes, (const PlayerAttributes&))
    HUB_EVENT(AddSubUpdateMyProperties, RemoveSubUpdateMyProperties, NotifyMyProperties, (const MyPlayerProperties&))
    HUB_EVENT(AddSubUpdateMyHp, RemoveSubUpdateMyHp, CallSubUpdateMyHp, (std::int64_t current, std::int64_t maximum))
    HUB_EVENT(AddSubUpdateMyMana, RemoveSubUpdateMyMana, CallSubUpdateMyMana,
              (std::int64_t current, std::int64_t maximum))
    HUB_EVENT(AddSubUpdateMyExp, RemoveSubUpdateMyExp, NotifyMyExp, (const Struct_UpdateExp&))
    HUB_EVENT(AddSub_MyPlayerDie, RemoveSub_MyPlayerDie, CallSub_MyPlayerDie, ())
    HUB_EVENT(AddSub_MyPlayerRevival, RemoveSub_MyPlayerRevival, CallSub_MyPlayerRevival, ())
    HUB_EVENT(AddSub_CooldownBtnUseHp, RemoveSub_CooldownBtnUseHp, NotifyCooldownBtnUseHp, (float seconds))
    HUB_EVENT(AddSub_UpdateDanhHieu, RemoveSub_UpdateDanhHieu, NotifyDanhHieu, (std::int32_t titleId))
    HUB_EVENT(AddSub_UpdateSkinPlayer, RemoveSub_UpdateSkinPlayer, NotifySkinPlayer,
              (TypeCharacter, std::int32_t skinId))
    HUB_EVENT(AddSub_CheckNamePlayerByFakeId, RemoveSub_CheckNamePlayerByFakeId, Call_CheckNamePlayerByFakeId,
              (const std::string& name))

    // Items. A tapped item is either equipment, given as a copy, or the id and count of a stack.
    HUB_EVENT(AddSub_MyInv, RemoveSub_MyInv, NotifyMyInv, (const ItemSlotTable&))
    HUB_EVENT(AddSub_UpdateMoney, RemoveSub_UpdateMoney, NotifyMoney, (const Struct_UpdateMoney&))
    HUB_EVENT(AddSub_BtnUseHp, RemoveSub_BtnUseHp, NotifyBtnUseHp, (const PBIntLong& beanAndCount))
    HUB_EVENT(AddSub_UpdateNumberSlotBag, RemoveSub_UpdateNumberSlotBag, NotifyNumberSlotBag,
              (std::int32_t bag, std::int32_t chest))
    HUB_EVENT(AddSubShowInfoItem, RemoveSubShowInfoItem, NotifyShowInfoItem,
              (const EquipData*, ItemState, std::int64_t itemId, std::int64_t count))
    HUB_EVENT(AddSub_TimeItems, RemoveSub_TimeItems, NotifyTimeItems, (const RemainingTimes&))

    // Skills and secret arts.
    HUB_EVENT(AddSubUpdateMyTreeSkill, RemoveSubUpdateMyTreeSkill, NotifyMyTreeSkill,
              (const TreeSkilData&, const SkillProperties* beingLearned))
    HUB_EVENT(AddSubChangeEquipSkill, RemoveSubChangeEquipSkill, NotifyChangeEquipSkill, (const SkillSlots&))
    HUB_EVENT(AddSubChangeEquipBiThuat, RemoveSubChangeEquipBiThuat, NotifyChangeEquipBiThuat, (const SkillSlots&))
    HUB_EVENT(AddSubEquipSkill, RemoveSubEquipSkill, NotifyEquipSkill, (const SkillProperties*, const SkillSlots&))
    HUB_EVENT(AddSubEquipBiThuat, RemoveSubEquipBiThuat, NotifyEquipBiThuat,
              (std::int64_t level, const SkillProperties*, const SkillSlots&))
    HUB_EVENT(AddSubUpdateMySkill, RemoveSubUpdateMySkill, NotifyMySkill,
              (std::int64_t level, std::int64_t points, const SkillProperties* current, const SkillProperties* next,
               const SkillProperties* top))
    HUB_EVENT(AddSubUpdateMyBiThuat, RemoveSubUpdateMyBiThuat, NotifyMyBiThuat,
              (const SkillProperties* current, const SkillProperties* next, const SkillProperties* top, TypeCharacter))
    HUB_EVENT(AddSubUpdateSkillEquipMain, RemoveSubUpdateSkillEquipMain, NotifySkillEquipMain, (const RemainingTimes&))
    HUB_EVENT(AddSub_UpdateCooldownSkill, RemoveSub_UpdateCooldownSkill, NotifyCooldownSkill,
              (float remainingSeconds, float fullSeconds, std::int32_t skillId))
    HUB_EVENT(AddSub_UpdateCooldownBiThuat, RemoveSub_UpdateCooldownBiThuat, NotifyCooldownBiThuat,
              (float remainingSeconds, float fullSeconds, std::int32_t skillId))

    // The disciple's skills.
    HUB_EVENT(AddSubUpdateUeThoTreeSkill, RemoveSubUpdateUeThoTreeSkill, NotifyUeThoTreeSkill,
              (const TreeSkilData&, const SkillProperties* beingLearned))
    HUB_EVENT(AddSubUpdateUeThoSkill, RemoveSubUpdateUeThoSkill, NotifyUeThoSkill,
              (std::int64_t skillValue, std::int64_t level, const SkillProperties* current,
               const SkillProperties* next, const SkillProperties* top))
    HUB_EVENT(AddSubUpdateSkillEquipUeTho, RemoveSubUpdateSkillEquipUeTho, CallSubSkillEquipUeTho,
              (const RemainingTimes&))

    // The target and auto-play.
    HUB_EVENT(AddSubSelectTarget, RemoveSubSelectTarget, NotifySelectTarget, (const TargetUIInfo&))
    HUB_EVENT(AddSubOffTarget, RemoveSubOffTarget, NotifyOffTarget, ())
    HUB_EVENT(AddSub_StopAuto, RemoveSub_StopAuto, CallSub_StopAuto, (bool isOn))

    // The map. The gauge is the guardian beast's HP in percent, or the monsters left in a camp.
    HUB_EVENT(AddSub_UpdateInfoMiniMap, RemoveSub_UpdateInfoMiniMap, CallSub_UpdateInfoMiniMap,
              (const std::string& mapName, std::int32_t area))
    HUB_EVENT(AddSub_UpdateWorldMap, RemoveSub_UpdateWorldMap, NotifyWorldMap,
              (const MapInfo& current, const PlayerProperties& me))
    HUB_EVENT(AddSub_UpdateMauThanThu, RemoveSub_UpdateMauThanThu, CallSub_UpdateMauThanThu, (float gauge))

    // Friends and enemies.
    HUB_EVENT(AddSub_UpdateListFriends, RemoveSub_UpdateListFriends, CallSub_UpdateListFriends, (const MyFriendPB&))
    HUB_EVENT(AddSub_UpdateListFriendsRequest, RemoveSub_UpdateListFriendsRequest, CallSub_UpdateListFriendsRequest,
              (const ListCharacterPB&))
    HUB_EVENT(AddSub_AddFriend, RemoveSub_AddFriend, CallSub_AddFriend, (const InfoCharacterPB&))
    HUB_EVENT(AddSub_RemoveFriend, RemoveSub_RemoveFriend, CallSub_RemoveFriend, (std::int64_t playerId))
    HUB_EVENT(AddSub_UpdateListPker, RemoveSub_UpdateListPker, CallSub_UpdateListPker, (const ListCharacterPB&))

    // Party, trade and PK.
    HUB_EVENT(AddSub_InfoParty, RemoveSub_InfoParty, NotifyInfoParty, (const PartyInfo&, bool isMaster))
    HUB_EVENT(AddSub_InviteToParty, RemoveSub_InviteToParty, CallSub_InviteToParty,
              (std::int64_t inviterId, const std::string& inviterName))
    HUB_EVENT(AddSub_PlayerAcceptTrade, RemoveSub_PlayerAcceptTrade, NotifyAcceptTrade,
              (const PlayerProperties& me, const PlayerProperties& partner))
    HUB_EVENT(AddSub_PlayerLockItemTrade, RemoveSub_PlayerLockItemTrade, NotifyLockItemTrade,
              (const TradeOffer& mine, const TradeOffer& partners))
    HUB_EVENT(AddSub_FlagPlayer, RemoveSub_FlagPlayer, NotifyFlagPlayer, (std::int32_t myFlag))

    // The guild.
    HUB_EVENT(AddSub_ShowGuildInfo, RemoveSub_ShowGuildInfo, NotifyGuildInfo, (const GuildProperties*))
    HUB_EVENT(AddSub_ShowListGuildSearch, RemoveSub_ShowListGuildSearch, CallSub_ShowListGuildSearch,
              (const ListGuildInfoPB&))
    HUB_EVENT(AddSub_ShowDanhSachThanhVienGiaToc, RemoveSub_ShowDanhSachThanhVienGiaToc,
              CallSub_ShowDanhSachThanhVienGiaToc, (const ListCharacterPB& members))
    HUB_EVENT(AddSub_ShowDanhSachThanhVienXinVaoGiaToc, RemoveSub_ShowDanhSachThanhVienXinVaoGiaToc,
              CallSub_ShowDanhSachThanhVienXinVaoGiaToc, (const ListCharacterPB& applicants))
    HUB_EVENT(AddSub_ShowLogGuild, RemoveSub_ShowLogGuild, CallSub_ShowLogGuild, (const ListGuildLogInfoPB&))

    // Chat: the messages kept, oldest first. Their names and texts are plain text, not markup.
    HUB_EVENT(AddSub_ShowChat, RemoveSub_ShowChat, NotifyChat, (const std::vector<ChatPB>&))

    // Missions and NPCs.
    HUB_EVENT(AddSub_UpdateDescMission, RemoveSub_UpdateDescMission, NotifyDescMission,
              (const std::string& questLog, std::int32_t mapId))
    HUB_EVENT(AddSub_UpdateInfoMission, RemoveSub_UpdateInfoMission, NotifyInfoMission, (const Struct_MissionInfo&))
    HUB_EVENT(AddSub_NpcChat, RemoveSub_NpcChat, NotifyNpcChat,
              (std::int32_t chatId, std::int32_t questButtonState, const MissionInfo*))

    // VIP, collections, the bean tree and the referral commission.
    HUB_EVENT(AddSub_InfoVIP, RemoveSub_InfoVIP, NotifyInfoVIP, (const VipDataPB&))
    HUB_EVENT(AddSub_SuuTam, RemoveSub_SuuTam, NotifySuuTam, (const std::vector<std::int32_t>& collected))
    HUB_EVENT(AddSub_UpdateInfoBSTSuPhu, RemoveSub_UpdateInfoBSTSuPhu, NotifyBSTSuPhu, (const GalleryPB&))
    HUB_EVENT(AddSub_UpdateInfoBSTDeTu, RemoveSub_UpdateInfoBSTDeTu, NotifyBSTDeTu, (const GalleryPB&))
    HUB_EVENT(AddSub_DauThan, RemoveSub_DauThan, NotifyDauThan, (const DauThanPB&))
    HUB_EVENT(AddSub_InfoDauThan, RemoveSub_InfoDauThan, NotifyLvDauThan, (std::int32_t level))
    HUB_EVENT(AddSub_UpdateDataHoaHong, RemoveSub_UpdateDataHoaHong, Call_UpdateHoaHongData, (const HoaHongDataPB&))
    HUB_EVENT(AddSub_UpdateCurHoaHong, RemoveSub_UpdateCurHoaHong, Call_UpdateCurHoaHong, (std::int64_t commission))

    // Display settings.
    HUB_EVENT(AddSub_ShowPetGlobal, RemoveSub_ShowPetGlobal, NotifyShowPet, (bool shown))
    HUB_EVENT(AddSub_ShowBieuTuongGiaToc, RemoveSub_ShowBieuTuongGiaToc, NotifyShowBieuTuongGiaToc, (bool shown))
    HUB_EVENT(AddSub_ShowBangTen, RemoveSub_ShowBangTen, NotifyShowBangTen, (bool shown))
    HUB_EVENT(AddSub_ShowAura, RemoveSub_ShowAura, NotifyShowAura, (bool shown))

    // clang-format on
};

} // namespace solvarin
