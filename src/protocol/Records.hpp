#pragma once

// Every record. A header should prefer RecordsFwd.hpp or the one family it needs.

#include "protocol/records/BattleModeRecords.hpp"
#include "protocol/records/CharacterRecords.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "protocol/records/CombatRecords.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "protocol/records/GuildRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/LoginRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/MissionRecords.hpp"
#include "protocol/records/MovementRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "protocol/records/SkillRecords.hpp"
#include "protocol/records/SocialRecords.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "protocol/records/ValueRecords.hpp"
