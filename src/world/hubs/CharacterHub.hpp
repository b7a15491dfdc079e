#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The local character's events. Its position is in server units. Part of `Game().Hub()`.
class CharacterHub {
public:
    // clang-format off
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
    // clang-format on
};

} // namespace solvarin
