#pragma once

#include "protocol/Record.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/SkillRecords.hpp"
#include "protocol/records/SocialRecords.hpp"

namespace solvarin {

/// The login validation.
struct ValidatePB {
    std::string PB_FIELD(1, Token);    ///< login token from the account web service
    int32_t PB_FIELD(2, Version);      ///< client version
    int32_t PB_FIELD(3, Type);         ///< platform number (11 on Android)
    std::string PB_FIELD(4, userName); ///< the client identifier kept by the start menu
    std::string PB_FIELD(5, Pass);     ///< never filled
};

/// The whole character of the player, sent once by the server with message 1 `LOGIN_SUCCESS` after a successful
/// validation.
struct LoginInfoPB {
    std::optional<MainCharacterPB> PB_FIELD(1, dataMain);        ///< the player's own character
    std::optional<SkillDataPB> PB_FIELD(2, skillData);           ///< learned skills and skill slots
    std::optional<BagPB> PB_FIELD(3, Bag);                       ///< inventory, resources and slot counts
    std::optional<MissionDataPB> PB_FIELD(4, Mission);           ///< state of the main missions
    std::optional<MissionDailyDataPB> PB_FIELD(5, missionDaily); ///< state of the daily mission
    std::optional<DiemTiemNangDataPB> PB_FIELD(6, diemTiemNang); ///< potential points
    std::optional<PropsInfoPB> PB_FIELD(7, propInfo); ///< the character's stats; its `Id` is the character's id
    /// Item id to remaining time (ms) of a used timed item; shown as buff icons.
    OrderedMap<int32_t, int64_t> PB_FIELD(8, timeItemUseds);
    std::optional<ToDoiInfoPB> PB_FIELD(9, toDoiInfoPB); ///< the party, absent when the character has none
    std::optional<VipDataPB> PB_FIELD(10, vipData);      ///< VIP data; may be absent
    bool PB_FIELD(11, lienKetTaiKhoan);                  ///< the account is linked
    std::vector<int32_t> PB_FIELD(12, listThongBaoes);   ///< ids of the features that show a red-dot notice
    int32_t PB_FIELD(13, openPhoBan);
    int64_t PB_FIELD(14, deTuActiveId);          ///< id of the disciple last used (the active one)
    std::vector<DeTuPB> PB_FIELD(15, listDetus); ///< all the player's disciples
};

/// An account's player summary.
struct PlayerInfoPB {
    int64_t PB_FIELD(1, Id);              ///< player id
    std::string PB_FIELD(2, displayName); ///< display name
    std::string PB_FIELD(3, userName);    ///< account name
    std::string PB_FIELD(4, tokenUDP);
    int64_t PB_FIELD(5, Gold);
    int64_t PB_FIELD(6, Diamond); ///< diamonds
};

} // namespace solvarin
