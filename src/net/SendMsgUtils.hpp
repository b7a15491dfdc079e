#pragma once

#include "net/ToTarget.hpp"
#include "protocol/OrderedMap.hpp"

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

/// The request catalogue. A request checks nothing, waits for nothing, and is dropped while the connection is down.
/// Positions are world units x 100.
namespace solvarin::SendMsgUtils {

/// An argument that may be given as a number or as a member of one of the game's enumerations.
struct EnumValue {
    constexpr EnumValue(int32_t number) : value(number) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    constexpr EnumValue(Enum member) : value(static_cast<int32_t>(member)) {}

    constexpr operator int32_t() const { return value; }

    int32_t value;
};

// Login

/// Keep-alive.
void Ping();
/// A text for the server's log.
void LogToServer(std::string_view notice);
/// Validation of the login after connecting.
void Validate(std::string_view token, std::string_view userName);
/// Creation of the account's character.
void CreateCharacter(std::string_view nameChar, EnumValue idChar);
/// Notice that the account was linked successfully.
void LienKetTaiKhoanThanhCong();
/// Wearing a title.
void UseDanhHieu(int32_t id);

// World actions

/// Join of a map (area = channel); opens the loading overlay first.
void SendJoinRoom(int32_t idMap, int32_t area, EnumValue typeMap);
/// Join after a solved captcha.
void SendJoinRoomCaptchaSuccess(int32_t value1, int32_t value2, int32_t value3);
/// The areas (channels) of a map type.
void SendGetInfoArea(EnumValue typeMap);
/// The local player's click-to-move path.
void SendDataMove(const std::vector<ToTarget>& listData);
/// Teleport machine, normal.
void MayDichChuyenThuong(std::string_view target);
/// Teleport machine, VIP.
void MayDichChuyenVip(std::string_view target);
/// Administrator teleport.
void AdminTP(int32_t idMap, int32_t area);
/// The local player's packed input.
void UpdateMove(int32_t state);
/// Position when the player stops moving.
void UpdatePositionIdle(int64_t playerId, int32_t x, int32_t y, int32_t state);
/// Standing position.
void UpdatePosStatic(int32_t x, int32_t y);
/// Position after a teleport.
void PlayerTelePos(int32_t x, int32_t y);
/// Flying on or off.
void BatTatFly(bool turnOn);
/// Another player's details.
void GetInfoOtherPlayer(int64_t idTarget);
/// Challenge of a player with a stake (stake index).
void ThachDau(int64_t targetId, int32_t indexCuoc);
/// The secret-art slot assignment.
void PlayerSetIndexBiThuat(const OrderedMap<int32_t, int32_t>& mapVlue);
/// Revenge on a foe.
void TraThu(int64_t keThuId);
/// Upgrade of a skill.
void UpgradeSkill(int32_t idSkill, int32_t type);
/// The skill slot assignment.
void PlayerSetIndexSkill(const OrderedMap<int32_t, int32_t>& mapVlue);
/// A skill cast by the local player.
void SendInfoCreateBullet(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                          int64_t deTuTarget);
/// The hits of that skill.
void SendInfoAttackSuccess(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                           const std::vector<int64_t>& listCharacter, const std::vector<int64_t>& listDetuTarget);
/// A secret art cast by the local player.
void SendInfoCreateBulletBiThuat(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                                 int64_t deTuTarget);
/// The hits of that secret art.
void SendInfoAttackSuccessBiThuat(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                                  const std::vector<int64_t>& listCharacter,
                                  const std::vector<int64_t>& listDetuTarget);
/// Revival after death.
void PlayerRevival();
/// Use of a secret-art book.
void SendUseSachBiThuat(int32_t id);
/// Upgrade of a secret art.
void SendUpgradeBiThuat(int32_t id);
/// Combining pages into an unlocking secret-art book.
void SendGhepSachMoBiThuat(int32_t id);
/// Combining pages into an upgrading secret-art book.
void SendGhepSachNangBiThuat(int32_t id);
/// Splitting unlocking books.
void SendTachSachMoBiThuat(int32_t id, int32_t number);
/// Splitting unlocking-book pages.
void SendTachManhSachMoBiThuat(int32_t id, int32_t number);
/// Use of a resource item (item id, count).
void UseItemResources(int32_t item, int32_t number);
/// Exchange of event gifts.
void DoiQuaSk(int32_t id, int32_t value);
/// Talk with an NPC.
void PlayerChatNpc(int32_t npcId);
/// The answer chosen in an NPC's menu.
void TraLoiQuestionAction(int32_t index);
/// Spins of a treasure shop.
void PlayerQuayCuaHangKhoBau(int32_t idKhoBau, int32_t SlQuay);
/// The answer chosen in the party NPC's menu.
void TraLoiQuestionActionNpcToDoi(int32_t index);
/// Talk with the party NPC.
void PlayerChatNpcToDoi(int32_t npcId);
/// A gem donation to a player (amount, player).
void donateNgoc(int64_t idPlayer, int32_t soVeTang);
/// A diamond gift to a player named.
void TangVeKimCuong(std::string_view name, int32_t soVeTang);
/// A diamond gift to a player (amount, player).
void TangKimCuong(int64_t idPlayer, int32_t soVeTang);
/// Picking up a dropped item.
void PlayerGetItem(int64_t idItem);
/// Discarding items of a type.
void PlayerDropItem(int32_t itemType, int64_t number);
/// Moving an item to a place (`ItemState`: worn, bag, chest, ...).
void PlayerSetStateItem(int64_t idItem, EnumValue state);
/// Spending potential points; `pointTotal` stays 0.
void SetPointLevelUp(int32_t attack, int32_t chakra, int32_t hp, int32_t thanPhap);
/// Choice of the combat flag.
void PlayerSetFlagId(int32_t idFlag);
/// Party invitation.
void PlayerInviteToDoi(int64_t idTarget);
/// Acceptance of a party invitation.
void PlayerAcceptJoinToDoi(int64_t idTarget);
/// Leaving the party.
void PlayerQuitToDoi();
/// The party led by the player named.
void PlayerGetInfoTargetToDoi(std::string_view nameMaster);
/// Creation of a party.
void PlayerCreateToDoi();
/// Application to join a party.
void PlayerXinVaoToDoi(int64_t toDoiId);
/// Approval of an application.
void PlayerDuyetDonXinToDoi(int64_t targetId);
/// Locking or unlocking the party.
void PlayerLockToDoi(bool isLock);
/// All pending applications.
void PlayerGetAllDonXin();
/// Refusal of an application.
void PlayerDenyDonXin(int64_t targetId);
/// Exchange of a gift.
void ExchangeGift(int32_t type, int32_t value);
/// The daily check-in state.
void PlayerGetInfoDiemDanh();
/// The daily check-in gift.
void PlayerGetGiftDiemDanh();
/// All skill cooldowns.
void PlayerGetInfoCooldownAll();
/// Clearing a red-dot notice of a type.
void PlayerRemoveNotice(int32_t type);
/// One page of the consignment market with its sort keys.
void PlayerGetKyGuiEquipList(int32_t type, int32_t levelsort, int32_t qualitysort, int32_t typeSort, int32_t page);
/// Offering an item on the consignment market.
void PlayerSaleKyGui(int32_t value, int64_t id, int64_t price);
/// Buying a consignment offer.
void PlayerBuyKyGuiItem(int64_t id);
/// Withdrawing an own offer.
void PlayerCancelSaleKyGui(int64_t id);
/// Extending an own offer.
void PlayerExtendSaleKyGui(int64_t id);
/// One page of the own offers.
void PlayerListSaleKyGui(int32_t type, int32_t page);
/// Merging dragon orbs.
void MergeSvo(int32_t infoId, int32_t number);
/// Free revival.
void PlayerFreeRev();
/// The wish chosen from the dragon.
void ChonDieuUoc(int32_t id, int32_t type);
/// Teleport to a dragon orb by the radar.
void TeleByRadarNamek(int32_t idSV);
/// Harvest of the bean tree.
void ThuHoachDauThan(int32_t id);
/// Upgrade of the bean tree.
void UpgradeCayDauThan(int32_t id, bool x2);
/// Entering or leaving a satellite.
void PlayerTuongTacVeTinh(int64_t veTinhId, bool goIn);
/// Moving an equipment item into the collection.
void ChangeEquipToCollection(int64_t Id);
/// Moving an item into the collection.
void ChangeItemToCollection(int64_t Id);
/// The collection.
void GetInfoSuuTam();
/// Check of a player id before a diamond gift.
void CheckFakeIdPlayer(int64_t id);
/// The answer of a captcha.
void SendCaptchaSuccess(int32_t value);
/// Entry of a referral code.
void NhapMaGioiThieu(int64_t value);
/// The referral commission.
void GetDataHoaHong();
/// The cooldowns of equipment skills.
void PlayerGetInfoCooldownSkillByEquip();
/// Collecting the referral commission.
void GetNgocFromHoaHong();
/// Renaming the character.
void DoiTen(std::string_view NewName);
/// Switching a collection skin on or off.
void ActiveSkin(int64_t idSkin, bool active, EnumValue typeBST);
/// Adding a skin to a collection.
void AddSkinVaoBST(EnumValue typeBST, int64_t idSkin);
/// Opening a gem socket in a collection (currency, luck charm).
void DucLoBST(EnumValue typeBST, int32_t typeTien, bool CoMM);
/// Setting a gem into a collection.
void KhamNgocBST(EnumValue typeBST, int64_t idNgoc, int32_t typeTien);
/// Wearing a collection skin (character or disciple).
void UseSkinInBST(EnumValue typeBST, int64_t idSKin, int64_t idDetu);
/// Removing the set gems of a collection.
void GoNgocKhamBST(EnumValue typeBST);
/// Deleting a skin from a collection.
void XoaSkin(EnumValue typeBST, int64_t idSkin);
/// Switching on a skin's special stats.
void UseChiSoDBSkin(int64_t id);
/// Resetting a skin's stats.
void ResetSkin(int64_t id);
/// Setting the level-2 password.
void SetPassLv2(std::string_view txt);
/// Changing the level-2 password.
void ChangePassLv2(std::string_view oldPass, std::string_view newPass);
/// Changing the account password, proven by the level-2 password.
void ChangePassByPassLv2(std::string_view passLv2, std::string_view oldPass, std::string_view newPass);
/// Taking a transport chest.
void NhanRuongVanChuyen();
/// Handing in a transport chest.
void TraRuongVanChuyen();
/// Exchanging a transport chest.
void DoiRuongVanChuyen();

// Forge

/// Enhancement of an equipment item (protection stone, luck charm, currency).
void UpgradeEquip(int64_t equipId, bool baoHiem, bool coMayMan, EnumValue type);
/// Separation of an equipment item.
void EquipSeparation(int64_t equipId);
/// One more star (gem socket) on an equipment item.
void EquipUpStar(int64_t equipId, bool coMayMan, EnumValue type);
/// Upgrade of an item from the upgrade tab.
void OtherUpgrade(int64_t otherId, bool coMayMan, EnumValue type);
/// Setting a gem into an equipment item.
void AttachDaQuyToEquip(int64_t equipId, int64_t ngocKhamId, EnumValue type);
/// Taking the gems out of an equipment item.
void RemoveDaQuyFromEquip(int64_t equipId);
/// Recycling an equipment item.
void TaiCheEquip(int64_t Id);
/// Recycling items of a type.
void TaiCheItem(int32_t itemType, int32_t number);
/// Extending a timed item.
void GiaHanVatPham(int64_t equipId);
/// Exchanging pet fragments.
void DoiManhPet(int32_t equipId);
/// Moving the enhancement of one equipment item to another.
void ChuyenHoa(int64_t equipOld, int64_t equipNew);
/// Converting an equipment item for the disciple.
void BienDoiVatPhamDeTu(int64_t equipId);
/// Levelling up gems.
void NangCapLevelNgoc(const std::vector<int64_t>& listNgocId, EnumValue typeMoney, bool coMayMan);
/// Breakthrough of an equipment item.
void DotPhaEquip(int64_t equipId, bool baoHiem, bool coMayMan, EnumValue type);

// Skill slots

/// The skill slots; always an empty list, so the frame has no payload.
void SetSlotSkill();

// Item use and sale

/// Using items.
void SuDungVatPham(int32_t id, int32_t number);
/// Selling items of a type to the server.
void SellVatPhamToServer(int32_t type, int32_t number);
/// Selling an equipment item to the server.
void SellEquipToServer(int64_t equipId);

// Events, welfare, packs and wheels

/// Entering a lucky wheel of a kind (`TypeVongQuay`).
void SendJoinVongQuay(EnumValue type);
/// A spin of a wheel (kind, spins).
void SendStartVongQuay(EnumValue type, int32_t value);
/// The gift for a count of spins.
void SendReciveGifVonghQuayByNumber(EnumValue type, int32_t number);
/// Leaving a wheel (the callers pass its kind).
void SendPlayerExitVongQuay(int32_t value);
/// The welfare state.
void PhucLoiData();
/// The online-time gift of a time mark.
void CollectPhucLoiOnl(int32_t Time);
/// A welfare gift of a level.
void ReceiveGiftPhucLoi(int32_t level, int32_t type);
/// All welfare gifts.
void ReceiveGiftPhucLoiAll();
/// The VIP state.
void VipData();
/// Buying the premium pass.
void BuyPremium();
/// Buying a top-up pack (pack id, way of payment).
void RequestGoiNap(int32_t packId, int32_t typeThanhToan);
/// Buying an activity pack.
void BuyGoiNangDong(int32_t id);
/// The weekly top-up state.
void GetInfoNapTuan();
/// The support packs.
void GetInfoGoiHoTro();
/// The activity packs.
void GetInfoNangDong();
/// The weekly promotion.
void GetInfoGoiKmTuan();
/// The new-year top-up pack.
void GetInfoGoiNapTet();
/// The new-year pack gift of a day.
void NhanGoiNapTet(int32_t Ngay);
/// A link of a kind.
void GetLinkInfo(int32_t type);
/// The achievements.
void ThanhTuuData();
/// Claiming an achievement.
void NhanThanhTuu(int32_t number);
/// The top-up cashback.
void GetInfoHoanTra();
/// The gift codes.
void GetInfoGiftCode();
/// The monster wheel's state (sent with the wheel kind when any wheel screen opens).
void GetDataVongQuayQuaiVat(EnumValue type);
/// A spin of the monster wheel.
void StartVongQuayQuaiVat(EnumValue type);

// Chat

/// A chat message on a channel: 1 world, 2 nearby, 4 guild, 6 party (`TypeChatSend`), 3 private with target = the
/// receiving player (target 0 on the other channels).
void SendChat(EnumValue type, std::string_view content, int64_t target);
/// Marking all system messages read.
void ReadAllChatHeThong();

// Guild

/// The guild list.
void SearchListGuild();
/// Founding a guild (name, flag).
void CreateNewGuild(std::string_view guildName, int32_t flagId);
/// Guilds by name.
void SearchListGuildByName(std::string_view name);
/// A guild by id.
void SearchListGuildById(int32_t guildId);
/// The own guild.
void GetMyGuild();
/// Inviting a player by id.
void MasterInviteGuildMember(int64_t memberId);
/// Inviting a player by name.
void MasterInviteGuildMember(std::string_view member);
/// Answering a guild invitation.
void AcceptInviteJoinGuild(int32_t guildId, bool accept);
/// Withdrawing an application.
void CancelRequestJoinGuild(int32_t guildId);
/// Applying to a guild.
void PlayerSendJoinGuild(int32_t guildId);
/// Accepting an applicant.
void MasterAcceptJoinGuild(int64_t memberId);
/// Refusing an applicant (the screen passes the applicant's id, as to `MasterAcceptJoinGuild`).
void MasterDenyJoinGuild(int64_t guildId);
/// Disbanding the guild.
void DisbandGuild();
/// The pending applications.
void ListGuildMemberWait();
/// The guild log of a tab.
void ListGuildHistoryLog(int32_t tab);
/// The members.
void ListGuildMember();
/// Expelling a member.
void KickGuildMember(int64_t memberId);
/// A member's rank.
void SetChucVuNguoiChoi(int64_t memberId, EnumValue memberType);
/// Applying to the guild of a player.
void PlayerJoinGuildByPlayerId(int64_t memberId);
/// Leaving the guild.
void ExitGuildMember();
/// Opening a guild technique slot.
void PlayerOpenNewTech(int32_t index);
/// Upgrading a guild technique.
void PlayerUpgradeTech(int32_t index);
/// Rerolling a guild technique.
void PlayerRollNewTech(int32_t index);
/// Renaming the guild.
void PlayerEditGuildName(std::string_view name);
/// The guild slogan.
void PlayerEditSlogan(std::string_view slogan);
/// A money contribution to the guild.
void PlayerCongHien(int64_t numberRyo);
/// Raising the guild level.
void GuildUpLevel();

// Missions

/// Mission talk with an NPC.
void PlayerChatWithNpc(int32_t npcId);
/// The mission reward at an NPC.
void ReceiveMissionRewardByNpc(int32_t npcId);
/// Finishing the mission at once.
void CompleteMissionFastByButton();
/// A sub-mission that the client completed.
void ChildMissionCompleteFromClient();
/// Skipping the mission.
void SkipMission();
/// Taking the daily mission.
void ReceiveMissionDaily();
/// Finishing the daily mission.
void CompleteMissionDaily();
/// Dropping the daily mission.
void CancelMissionDaily();
/// Taking the hidden mission.
void NhanNvAn();
/// Changing the hidden mission.
void DoiNvAn();
/// Reporting the hidden mission.
void BaoCaoNvAn();
/// The hidden mission's state.
void FirstCallInfoNvAn();

// Friends and party

/// The friend list.
void GetListFriend();
/// The friend invitations received.
void GetListInviteFriend();
/// A friend invitation.
void InviteAddFriend(int64_t friendId);
/// Refusing a friend invitation.
void RemoveInviteFriend(int64_t friendId);
/// Accepting a friend invitation.
void AcceptInviteFriend(int64_t friendId);
/// Removing a friend.
void RemoveFriend(int64_t friendId);
/// The foe list.
void GetListKeThu();
/// The own party.
void GetInfoToDoi();
/// Inviting a player into the party.
void InviteToDoi(int64_t target);
/// Accepting a party invitation.
void AcceptJoinToDoi(int64_t toDoiId);
/// Removing a member from the party.
void KickPlayerToDoi(int64_t target);
/// Leaving the party.
void PlayerExitToDoi();
/// Disbanding the party.
void PlayerDisbandToDoi();
/// Closing the party screen.
void ExitInfoToDoi();

// Battle modes, arenas, boss hunts and duels

/// The dungeon state.
void GetInfoPhoBan();
/// Starting a dungeon.
void StartPhoBan(int32_t type);
/// Joining the campaign.
void JoinChienDich();
/// Joining the dungeon.
void JoinPhoBan();
/// Next map of the navy headquarters mode.
void ChangeMapTongBoHaiQuan();
/// Next map of the campaign; opens the loading overlay first.
void ChangeMapChienDich();
/// The great-war arena state.
void GetInfoArenaPhoBanDaiChien();
/// Joining the Morvath great war; opens the loading overlay after sending.
void JoinDaiChienMorvath(int32_t area);
/// A buff in the Morvath great war.
void SendBuffDaiChienMorvath(int32_t buff);
/// Opening a pirate-arena room with a stake.
void CreateRoomDauTruongHaiTac(int64_t mucCuoc);
/// Entering a room with its password.
void JoinDauTruongHaiTac(int32_t roomid, std::string_view pass);
/// Changing team in a room.
void DauTruongHaiTacChangeTeam(int32_t roomId, int32_t teamId);
/// Leaving a room.
void DauTruongHaiTacOut(int32_t roomid);
/// Removing a player from a room.
void DauTruongHaiTacKick(int32_t roomid, int64_t playerKick);
/// Readiness in a room.
void DauTruongHaiTacReady(int32_t roomId);
/// The room list.
void DauTruongHaiTacListRoom();
/// The state of a battle mode (`TypeBattle` number).
void GetInfoPhoBan(EnumValue phoBanActionState);
/// Joining the Morvath arena.
void JoinDauTruongMorvath(int32_t area);
/// Entering the martial-arts tournament.
void RegisterDaiHoiVoThuat();
/// The clan war state.
void GetInfoGiaTocChien();
/// Joining the clan war.
void JoinDaiChienGiaToc(int32_t area);
/// Joining the squad war.
void JoinTieuDoiChien();
/// Joining the challenge map.
void JoinMapThuThach(int32_t area);
/// Joining a dungeon level.
void JoinPhuBan(int32_t level);
/// Joining the strength arena.
void JoinDauTruongSucManh();
/// Server-side auto attack on or off.
void PlayerActiveAutoAttack(bool active);
/// The black-star blessing chosen.
void ChonPhuPhepSaoDen(int32_t id);
/// The trial tower state.
void GetInfoThapThuThach();
/// Joining the Omega boss hunt.
void JoinSanBossOmega();
/// The dungeon gift.
void PhuBanGetGift();
/// Joining the seven-star dragon boss hunt.
void JoinSanBossRong7Sao();
/// Joining the nightmare barracks.
void JoinDtacmong();
/// Joining the Fide boss hunt.
void JoinSanBossFide();
/// Joining the ADR boss hunt.
void JoinSanBossADR();
/// Entering the junior tournament.
void RegisterDaiHoiVoThuat_NhiDong();
/// A pirate-arena challenge (stake index).
void RequestDauTruongHaiTac(int64_t targetId, int32_t indexCuoc);
/// Entering the open tournament.
void RegisterDaiHoiVoThuat_NgoaiHang();
/// Answering a pirate-arena challenge.
void AcceptDauTruongHaiTac(bool accept, int64_t idPlayer1, int64_t idPlayer2);
/// A duel offer to a player with a money stake.
void SendPk(int32_t Ryo, int64_t id);
/// The same duel offer.
void PlayerThachDau(int64_t targetId, int32_t ryo);
/// Accepting a duel.
void SendAccecpPk(int64_t targetId);
/// The same acceptance.
void PlayerDongYThachDau(int64_t targetId);
/// The state of a world boss.
void SenInfoBoss(int32_t value);
/// Joining a special boss by its id.
void PlayerJoinSpecialByIdBoss(int32_t value);
/// Joining the mountain-river fight.
void JoinSonThuyPk();
/// The mountain-river blessing; always 30.
void ChonPhuSTPK();
/// Leaving the battle-mode map.
void OutPhoBan();
/// Joining the event tower.
void JoinMapThapSuKien();
/// Handing in the serpent egg.
void GiaoTrungRanThan();

// Shop

/// Buying from a shop (shop, item, count).
void SendBuyItem(EnumValue idShop, int32_t idItem, int32_t number);
/// The shop's timed items.
void SendGetTimeShopItem();

// Gift code, rankings, password and timed skin

/// Redeeming a gift code.
void UseGiftCode(std::string_view giftcode);
/// One ranking board (`RankingState` number) with the time stamp of the data the screen already holds.
void GetRankInfo(EnumValue type, int64_t lastTimeCall);
/// Changing the account password.
void DoiMatKhau(std::string_view oldPass, std::string_view newPass);
/// Using a three-day skin.
void SuDungSkin3Day(int64_t id);

// Disciple

/// Choosing the active disciple.
void PlayerUseDeTu(int64_t deTuId);
/// Moving a disciple's equipment item to a place (`ItemState`).
void PlayerSetStateEquipDeTu(int64_t deTuId, int64_t equipId, EnumValue state);
/// A skill cast by the disciple.
void PlayerCreateBulletDeTu(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                            int64_t deTuTarget);
/// The hits of that skill.
void PlayerBulletDeTuAttackSuccess(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                                   const std::vector<int64_t>& listCharacter, const std::vector<int64_t>& listDeTuId);
/// A secret art cast by the disciple.
void PlayerCreateBulletBiThuatDeTu(int64_t myId, int32_t idSkill, int32_t enemyTarget, int64_t characterTarget,
                                   int64_t deTuTarget);
/// The hits of that secret art.
void PlayerBulletDeTuAttackBiThuatSuccess(int32_t idSkill, int64_t mainTarget, const std::vector<int32_t>& listEnemy,
                                          const std::vector<int64_t>& listCharacter,
                                          const std::vector<int64_t>& listDeTuId);
/// The disciple's move target; `State` stays 0.
void DeTuMoveToTarget(int64_t deTuId, int32_t cx, int32_t cy);
/// The disciple's position.
void UpdatePositionDeTu(int32_t cx, int32_t cy);
/// The disciple uses items.
void DeTuUseItem(int64_t deTuId, int32_t itemId, int32_t number);
/// Upgrading a disciple skill.
void DeTuUpgradeSkill(int64_t deTuId, int32_t skillId);
/// The disciple uses a secret-art book.
void DeTuUseSachBiThuat(int64_t deTuId, int32_t sachId);
/// Upgrading a disciple secret art.
void DeTuUpgradeSkillBiThuat(int64_t deTuId, int32_t skillId);
/// Awakening the disciple (luck charm, currency).
void PlayerThucTinhDeTu(int64_t deTuId, int32_t typeRyo, bool coMayMan);
/// One more star for the disciple.
void PlayerNangSaoDeTu(int64_t deTuId, bool coMayMan);
/// Recycling a disciple.
void PlayerTaiCheDeTu(int64_t deTuId);
/// The disciple's cooldowns.
void PlayerGetInfoCooldownDeTu(int64_t id);
/// Resetting the disciple's stats.
void PlayerTayChiSoDeTu(int64_t id);
/// The timers of the disciple's items.
void GetTimeItemByDeTu(int64_t id);
/// The disciple uses an equipment skill.
void DeTuUseSkillFromEquip(int64_t id, int32_t skillId);
/// The disciple's behaviour (`Enum_StateDeTu`: 0 go home, 1 attack, 2 protect, 3 follow).
void UpdateStateDeTu(EnumValue state);
/// Fusing with the disciple.
void HopThePlayerNormal();
/// A disciple's details.
void PlayerGetInfoOtherDeTu(int64_t id);
/// A skin of the disciple collection.
void GetInfoidSkinBSTDT(int64_t idSKin);
/// Switching on a disciple skin's special stats.
void BatChiSoDBSkinDeTu(int64_t idSkin);
/// Renaming the disciple.
void DoiTenDeTu(std::string_view newName);
/// Changing a disciple skill.
void DoiSkillDeTu(int64_t idDe);

// Trade

/// A trade offer to a player.
void AskTradeItem(int64_t id);
/// Accepting a trade offer.
void AcceptTradeItem(int64_t id);
/// Locking the own offer (equipment ids; item type to count).
void LockListItemTrade(const std::vector<int64_t>& listEquip, const OrderedMap<int32_t, int64_t>& mapVatPham);
/// Confirming the trade.
void ConfirmTradeItem();
/// Cancelling the trade.
void CancelTradeItem();
/// Withdrawing the confirmation.
void HuyConfirmTradeItem();

// Test

/// Guild experience for testing.
void AddExpGuildTest();

} // namespace solvarin::SendMsgUtils
