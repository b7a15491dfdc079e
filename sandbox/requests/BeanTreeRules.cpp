#include "core/items/ItemType.hpp"
#include "protocol/records/MapRecords.hpp"
#include "sandbox/world/Bag.hpp"

#include <array>

namespace solvarin::sandbox {
namespace {

constexpr int64_t GrowthMs = 60'000;
/// By level, as the client has it. An empty tree is full again after one growth.
constexpr std::array Capacities{5, 7, 9, 11, 13, 16, 20, 20, 20};
/// In place of a currency: a harvest that is not paid for takes only what has grown.
constexpr int32_t Unpaid = -1;

struct BeanTree {
    static constexpr std::string_view Name = "beanTree";
    void Persist(Archive& archive) {
        archive("level", level);
        archive("harvestedAt", harvestedAt);
    }

    int32_t Capacity() const { return Capacities.at(level - 1); }
    DauThanPB Record(int64_t now) const {
        const int64_t age = now - harvestedAt;
        return age < GrowthMs ? DauThanPB{level, 0, GrowthMs - age} : DauThanPB{level, Capacity(), 0};
    }

    int32_t level = 1;
    int64_t harvestedAt = 0;
};

bool Pay(Session& session, int32_t currency, int64_t diamonds) {
    const int64_t rate =
        OrderedMap<int32_t, int64_t>{{Currency::Silver, 1000}, {Currency::Gold, 100}, {Currency::Diamond, 1}}.ValueOr(
            currency);
    return rate != 0 && Bag::Take(session.game, session.Me(), currency, diamonds * rate);
}

void Harvest(Session& session, const PBInt& currency) {
    Game& game = session.game;
    BeanTree& tree = session.Me().State<BeanTree>();
    const bool isPaid = currency.Value != Unpaid;
    if (isPaid && !Pay(session, currency.Value, tree.level)) {
        return;
    }
    const int32_t beans = isPaid ? tree.Capacity() : tree.Record(game.Now()).Number;
    if (beans == 0) {
        return session.Notice("Đậu thần chưa chín");
    }
    tree.harvestedAt = game.Now();
    Bag::Give(game, session.Me(), {{ItemId(ItemType::DAU_THAN_1) + tree.level - 1, beans}},
              Enum_AddNewItems::COLLECT_ITEM);
    session.Send(CMDClient::INFO_DAU_THAN, tree.Record(game.Now()));
}

void Upgrade(Session& session, const PBIntBool& wish) {
    BeanTree& tree = session.Me().State<BeanTree>();
    if (tree.level == std::ssize(Capacities)) {
        session.Notice("Cây đã đạt cấp tối đa");
    } else if (Pay(session, wish.Value1, 10 * tree.level)) {
        ++tree.level;
        session.Send(CMDClient::INFO_DAU_THAN, tree.Record(session.game.Now()));
    }
}

} // namespace

void AddBeanTreeRules(Rules& rules) {
    rules.On(Request::ThuHoachDauThan, Harvest);
    rules.On(Request::UpgradeCayDauThan, Upgrade);
    rules.onJoin.push_back([](Session& session, InfoMapToPlayerJoinPB& map) {
        map.dauThanData = session.Me().State<BeanTree>().Record(session.game.Now());
    });
}

} // namespace solvarin::sandbox
