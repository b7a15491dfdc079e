#include "core/catalogues/BeanTreeCatalogue.hpp"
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

/// The catalogue's row of the tree's level; the client reads the same rows.
const DauThanReqData* RowOf(Session& session, const BeanTree& tree) {
    return RowOfLevel(session.game.catalogues.Rows<DauThanReqData>(std::string(DauThanReqData::Catalogue)), tree.level);
}

/// Takes one of the three prices, by the currency that the player chose.
bool Pay(Session& session, int32_t currency, int64_t silver, int64_t gold, int64_t diamonds) {
    const int64_t price =
        OrderedMap<int32_t, int64_t>{{Currency::Silver, silver}, {Currency::Gold, gold}, {Currency::Diamond, diamonds}}
            .ValueOr(currency, -1);
    if (price < 0 || !Bag::Take(session.game, session.Me(), currency, price)) {
        session.Notice("Bạn không đủ tiền");
        return false;
    }
    return true;
}

void Harvest(Session& session, const PBInt& currency) {
    Game& game = session.game;
    BeanTree& tree = session.Me().State<BeanTree>();
    const bool isPaid = currency.Value != Unpaid;
    const DauThanReqData* row = RowOf(session, tree);
    if (isPaid && (!row || !Pay(session, currency.Value, row->vangThuHoach, row->vangThuHoach, row->kcThuHoach))) {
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

/// The lucky seed, when it is used, doubles the chance and is spent whatever comes of it.
void Upgrade(Session& session, const PBIntBool& wish) {
    Game& game = session.game;
    BeanTree& tree = session.Me().State<BeanTree>();
    const DauThanReqData* row = RowOf(session, tree);
    if (tree.level >= std::ssize(Capacities) || !row || row->rate <= 0) {
        return session.Notice("Cây đã đạt cấp tối đa");
    }
    const int32_t seed = ItemId(ItemType::CO_MAY_MAN);
    if (wish.Value2 && Bag::Count(session.Me(), seed) == 0) {
        return session.Notice("Bạn không có Cỏ may mắn");
    }
    if (!Pay(session, wish.Value1, row->numberBac, row->numberVang, row->numberKimCuong)) {
        return;
    }
    if (wish.Value2) {
        Bag::Take(game, session.Me(), seed, 1);
    }
    // The rate is in thousandths of a percent.
    const int64_t chance = row->rate * (wish.Value2 ? 2 : 1);
    if (game.Random(1, 100'000) <= chance) {
        ++tree.level;
        session.Notice(fmt::format("Cây Đậu Thần đã lên cấp {}", tree.level));
    } else {
        session.Notice("Nâng cấp thất bại");
    }
    session.Send(CMDClient::INFO_DAU_THAN, tree.Record(game.Now()));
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
