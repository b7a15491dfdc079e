#include "sandbox/game/Rules.hpp"

// One line for each file of this folder, which defines `void Add<Family>Rules(Rules&)`. Hooks run in this order.
// clang-format off
#define SANDBOX_FAMILIES(X) \
    X(Login) \
    X(NewCharacter) \
    X(Account) \
    X(Travel) \
    X(Hud) \
    X(Chat) \
    X(Mission) \
    X(DailyMission) \
    X(HiddenMission) \
    X(Movement) \
    X(ItemUse) \
    X(Combat) \
    X(Monster) \
    X(Drop) \
    X(Recovery) \
    X(Skill) \
    X(Potential) \
    X(Disciple) \
    X(Cultivation) \
    X(Friend) \
    X(Party) \
    X(Guild) \
    X(Inspection) \
    X(Pk) \
    X(BeanTree) \
    X(Satellite) \
    X(Dragon) \
    X(EventNpc) \
    X(ScriptedPlayer) \
    X(Equipment) \
    X(Forge) \
    X(Collection) \
    X(Container) \
    X(Goods) \
    X(Gift) \
    X(Exchange) \
    X(Market) \
    X(Trade) \
    X(Shop) \
    X(Payment) \
    X(Promotion) \
    X(Ranking) \
    X(Registration) \
    X(CheckIn) \
    X(GiftCode) \
    X(Wheel) \
    X(Welfare) \
    X(Referral) \
    X(Tower) \
    X(WorldBoss) \
    X(Campaign) \
    X(GreatWar) \
    X(BossHunt) \
    /* end of the list */
// clang-format on

namespace solvarin::sandbox {

#define SANDBOX_DECLARE(Family) void Add##Family##Rules(Rules& rules);
SANDBOX_FAMILIES(SANDBOX_DECLARE)

void AddAllFamilies(Rules& rules) {
#define SANDBOX_ADD(Family) Add##Family##Rules(rules);
    SANDBOX_FAMILIES(SANDBOX_ADD)
}

} // namespace solvarin::sandbox
