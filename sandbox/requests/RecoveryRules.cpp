/*
 * Brings back health and mana through revival, beans, food and a regular tick that serves players
 * and their disciples. Food fills nothing by itself: EatFood stores a Meal, and the tick reads it
 * to choose the faster rate. Beans and foods find their table entry by their distance from the
 * first id, so the id ranges bound in AddRecoveryRules have to match the tables.
 */
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Stage.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>
#include <array>

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstBean = ItemId(ItemType::DAU_THAN_1);
// One entry for each id from DAU_THAN_1 to DAU_THAN_9, used for health and mana alike. Lookups go
// through at, which throws for an id outside the table.
constexpr std::array<int64_t, 9> BeanHealing{100, 500, 2000, 4000, 8000, 16'000, 32'000, 64'000, 128'000};
constexpr int32_t FirstFood = ItemId(ItemType::BANH_MY);
constexpr std::array<int64_t, 7> FoodMinutes{10, 15, 20, 30, 40, 50, 60};
constexpr int64_t MinuteMs = 60'000;

constexpr int64_t RevivalDiamonds = 1;

constexpr int64_t RegenerationMs = 2000;
constexpr int64_t HungryPercent = 1;
constexpr int64_t FedPercent = 4;

/// The food that is at work.
struct Meal {
    static constexpr std::string_view Name = "meal";
    void Persist(Archive& archive) {
        archive("food", food);
        archive("until", until);
    }

    int32_t food = 0;
    // A point on the game's clock, not a length of time; 0 stands for no meal.
    int64_t until = 0;
};

void ReviveInPlace(Session& session) {
    // The order of the two tests matters: Take charges the diamond, so it must not run for a
    // player who is alive.
    if (session.Me().IsDead() && Bag::Take(session.game, session.Me(), Currency::Diamond, RevivalDiamonds)) {
        Restore(session.game, session.Me());
    }
}

void ReviveAtHome(Session& session) {
    if (!session.Me().IsDead()) {
        return session.Notice("Bạn chưa kiệt sức", Failure::Join);
    }
    Restore(session.game, session.Me());
    SendHome(session);
}

void EatBean(Session& session, int32_t bean, int32_t /*count*/) {
    if (session.Me().IsDead()) {
        return session.Notice("Bạn đang kiệt sức");
    }
    Bag::Take(session.game, session.Me(), bean, 1);
    ChangeHp(session.game, session.Me(), BeanHealing.at(bean - FirstBean));
    ChangeMana(session.game, session.Me(), BeanHealing.at(bean - FirstBean));
    session.Send(CMDClient::TIME_THUOC_HOI_PHUC, {bean});
}

void FeedDisciple(Session& session, const PBIntIntLong& use) {
    const DeTuPB* disciple = DiscipleOut(session.Me());
    const int32_t bean = use.Value1;
    // This request doesn't pass through the id range given to OnUse, so the bean's id is checked
    // here before it becomes an index. The bean is taken last, once the disciple and the item have
    // both been accepted.
    if (!disciple || disciple->Id != use.Value3) {
        session.Notice("Hãy triệu hồi đệ tử trước");
    } else if (!IsItemBetween(bean, ItemType::DAU_THAN_1, ItemType::DAU_THAN_9)) {
        session.Notice("Không thể sử dụng vật phẩm này");
    } else if (Bag::Take(session.game, session.Me(), bean, 1)) {
        HealDisciple(session.game, session.Me(), BeanHealing.at(bean - FirstBean));
    }
}

void EatFood(Session& session, int32_t food, int32_t /*count*/) {
    const int64_t time = FoodMinutes.at(food - FirstFood) * MinuteMs;
    Bag::Take(session.game, session.Me(), food, 1);
    // A new meal replaces the running one instead of adding to it: a 10-minute food eaten with 30
    // minutes left leaves 10.
    session.Me().State<Meal>() = {food, session.game.Now() + time};
    session.Send(CMDClient::TIME_ITEMS, {{{food, time}}});
}

/// Mana comes back twice as fast as health. False if nothing changed.
bool Regenerate(Stats& stats, int64_t percent) {
    // The dead don't regenerate; without this they would come back to life on the next tick.
    if (stats.at(Stat::Hp) <= 0) {
        return false;
    }
    // The added 1 keeps small pools moving where the division gives 0: at 1 percent, a maximum of
    // 50 yields 1 health and 2 mana. Health is changed in its own statement, so that both pools
    // are always adjusted.
    const int64_t hp = Adjust(stats, Stat::Hp, Stat::MaxHp, stats.at(Stat::MaxHp) * percent / 100 + 1);
    return Adjust(stats, Stat::Mana, Stat::MaxMana, stats.at(Stat::MaxMana) * percent / 50 + 1) + hp > 0;
}

PropsInfoPB Pools(int64_t id, const Stats& stats) {
    return {id, {{Stat::Hp, stats.at(Stat::Hp)}, {Stat::Mana, stats.at(Stat::Mana)}}};
}

void TickRegeneration(Game& game) {
    if (!game.Every(RegenerationMs) || !game.State<Liveliness>().regeneration) {
        return;
    }
    for (Session* player : game.Players()) {
        Character& character = player->Me();
        // The owner's meal sets the rate for the disciple too.
        const int64_t percent = character.State<Meal>().until > game.Now() ? FedPercent : HungryPercent;
        if (player->room && Regenerate(character.stats, percent)) {
            SendAround(game, character, CMDClient::UPDATE_PROPS, Pools(character.Id(), character.stats));
        }
        if (DeTuPB* disciple = DiscipleOut(character); disciple && Regenerate(disciple->listChiSoes, percent)) {
            player->Send(CMDClient::UPDATE_CHI_SO_DE_TU, Pools(disciple->Id, disciple->listChiSoes));
        }
    }
}

} // namespace

void AddRecoveryRules(Rules& rules) {
    rules.On(Request::PlayerRevival, ReviveInPlace);
    rules.On(Request::PlayerFreeRev, ReviveAtHome);
    rules.On(Request::DeTuUseItem, FeedDisciple);
    rules.OnUse(FirstBean, ItemId(ItemType::DAU_THAN_9), EatBean);
    rules.OnUse(FirstFood, ItemId(ItemType::CUA_HOANG_DE), EatFood);
    rules.onLogin.push_back([](Session& session, LoginInfoPB& login) {
        // The client gets the time left rather than the end time, and a meal that has run out is
        // not sent.
        if (const Meal& meal = session.Me().State<Meal>(); meal.until > session.game.Now()) {
            login.timeItemUseds[meal.food] = meal.until - session.game.Now();
        }
    });
    rules.onTick.push_back(TickRegeneration);
}

} // namespace solvarin::sandbox
