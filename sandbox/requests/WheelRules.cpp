#include "core/items/EquipInfo.hpp"
#include "core/items/ItemSources.hpp"
#include "core/items/WheelCatalogue.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>
#include <map>
#include <set>

// The lucky wheels and the treasure rolls. A spin is paid in diamonds, gold or tickets and its prizes are drawn here;
// a wheel's spins count towards five gifts; the monster wheel gives a few free spins a day, each a prize not yet won;
// a treasure takes its own ticket for each roll.
namespace solvarin::sandbox {
namespace {

constexpr std::string_view Prizes = "VongQuay/vongquay_info";
constexpr std::string_view MilestoneGifts = "VongQuay/vongquay_gift_by_number";
constexpr std::string_view MonsterWheels = "VongQuay/vq_dac_biet";
constexpr std::string_view SecretArtTreasures = "VongQuay/KhoBauBiThuat";
constexpr std::string_view ShopTreasures = "VongQuay/CuaHangKhoBau";

constexpr int32_t Ticket = 65;
constexpr int32_t Monster = static_cast<int32_t>(TypeVongQuay::VONG_QUAY_QUAI_VAT);
constexpr int32_t MonsterSpinsADay = 5;
constexpr int64_t MsADay = 24 * 60 * 60 * 1000;

struct Wheels {
    static constexpr std::string_view Name = "wheels";
    void Persist(Archive& archive) {
        archive("spins", spins);
        archive("claimed", claimed);
        archive("won", won);
        archive("monsterDay", monsterDay);
        archive("monsterLeft", monsterLeft);
        archive("monsterSpins", monsterSpins);
    }

    std::map<int32_t, int64_t> spins;                ///< by wheel kind
    std::map<int32_t, std::vector<int32_t>> claimed; ///< the spin counts whose gifts are taken, by kind
    std::vector<int32_t> won;                        ///< the monster wheel's prizes of this round
    int64_t monsterDay = -1;
    int32_t monsterLeft = 0;
    int64_t monsterSpins = 0;
};

/// What every player of a wheel sees grow: part of each paid spin goes into the wheel's pot.
struct Pots {
    static constexpr std::string_view Name = "wheelPots";
    void Persist(Archive& archive) { archive("pots", pots); }

    std::map<int32_t, int64_t> pots;
    std::map<int32_t, std::set<int64_t>> watchers; ///< who has a wheel open, by kind
};

struct Price {
    int32_t item;
    int64_t each;
    int64_t toPot;
    /// What the pot holds before anyone has spun.
    int64_t seed;
};

/// Null for a kind that no one can spin here.
std::optional<Price> PriceOf(int32_t kind) {
    switch (TypeVongQuay{kind}) {
        case TypeVongQuay::VONG_QUAY_KC_SC_RONG_THAN:
            return Price{Currency::Diamond, 10, 2, 5000};
        case TypeVongQuay::VONG_QUAY_VANG_SC:
            return Price{Currency::Gold, 1'000'000, 200'000, 50'000'000};
        case TypeVongQuay::PHI_LOI_THAN_THUAT:
        case TypeVongQuay::BI_THUAT_HOA_THU_GIOI_GIANG_LAM:
        case TypeVongQuay::BI_THUAT_HO_THUA_KHOI_BOC_PHAT:
        case TypeVongQuay::BI_THUAT_HAO_HOA_DIET_NUOC:
        case TypeVongQuay::BI_THUAT_VUA_CA_MAP:
            return Price{Ticket, 1, 1, 500};
        default:
            return std::nullopt;
    }
}

/// Whether the bag holds what is given, or says that it is full.
bool HasRoom(Session& session, const std::vector<GeneralItemPB>& gifts) {
    std::vector<int32_t> stacks;
    std::size_t pieces = 0;
    for (const GeneralItemPB& gift : gifts) {
        if (session.game.catalogues.Find("equip_info", &EquipInfo::id, gift.infoId)) {
            pieces += static_cast<std::size_t>(gift.Number);
        } else if (std::ranges::find(stacks, gift.infoId) == stacks.end()) {
            stacks.push_back(gift.infoId);
        }
    }
    if (Bag::SlotsNeeded(session.Me(), stacks, pieces) > Bag::FreeSlots(session.Me())) {
        session.Notice("Hòm đồ của bạn đã đầy, không thể thực hiện quay");
        return false;
    }
    return true;
}

int64_t& PotOf(Game& game, int32_t kind, const Price& price) {
    return game.State<Pots>().pots.try_emplace(kind, price.seed).first->second;
}

/// The monster wheel has no pot: it shows how often the player has spun it.
void SendPot(Session& session, int32_t kind) {
    const std::optional<Price> price = PriceOf(kind);
    const int64_t pot = price ? PotOf(session.game, kind, *price) : session.Me().State<Wheels>().monsterSpins;
    session.Send(CMDClient::UPDATE_DIAMOND_VONGQUAY, {.Value = pot});
}

void SendData(Session& session, int32_t kind) {
    Wheels& wheels = session.Me().State<Wheels>();
    session.Send(CMDClient::VONG_QUAY_DATA, {.Number = wheels.spins[kind], .listGiftReceiveds = wheels.claimed[kind]});
}

/// A new day gives the monster wheel its free spins again.
void RefreshMonsterDay(Session& session) {
    Wheels& wheels = session.Me().State<Wheels>();
    const int64_t today = session.game.Now() / MsADay;
    if (wheels.monsterDay != today) {
        wheels.monsterDay = today;
        wheels.monsterLeft = MonsterSpinsADay;
    }
}

void SendMonsterData(Session& session) {
    RefreshMonsterDay(session);
    const Wheels& wheels = session.Me().State<Wheels>();
    session.Send(CMDClient::DATA_VONG_QUAY_DAC_BIET,
                 {.Number = wheels.monsterSpins, .listGiftReceiveds = wheels.won, .subData = wheels.monsterLeft});
}

void Join(Session& session, const PBInt& kind) {
    if (kind.Value != Monster && !PriceOf(kind.Value)) {
        return;
    }
    session.game.State<Pots>().watchers[kind.Value].insert(session.Id());
    SendPot(session, kind.Value);
}

void Leave(Session& session, const PBInt& kind) {
    session.game.State<Pots>().watchers[kind.Value].erase(session.Id());
}

void AskData(Session& session, const PBInt& kind) {
    if (kind.Value == Monster) {
        // The count of spins in the centre moves with the free spins that the data tells.
        SendPot(session, Monster);
        SendMonsterData(session);
    } else if (PriceOf(kind.Value)) {
        SendData(session, kind.Value);
    }
}

template <class Treasure>
const Treasure* FindTreasure(Game& game, std::string_view catalogue, int32_t id) {
    return game.catalogues.Find(std::string(catalogue), &Treasure::id, id);
}

/// Each roll gives one of the treasure's items, drawn evenly.
template <class Treasure>
void RollTreasure(Session& session, const Treasure& treasure, int32_t rolls) {
    const std::size_t items = std::min(treasure.itemId.size(), treasure.itemValue.size());
    if (items == 0) {
        return session.Notice("Kho báu này chưa có quà");
    }
    std::vector<GeneralItemPB> gifts;
    for (int32_t roll = 0; roll < rolls; ++roll) {
        const auto drawn = static_cast<std::size_t>(session.game.Random(0, static_cast<int64_t>(items) - 1));
        gifts.push_back({.infoId = treasure.itemId[drawn], .Number = treasure.itemValue[drawn]});
    }
    if (Bag::Count(session.Me(), treasure.typeVeQuay) < rolls) {
        return session.Notice("Trong hành trang không đủ vé quay");
    }
    if (!HasRoom(session, gifts) || !Bag::Take(session.game, session.Me(), treasure.typeVeQuay, rolls)) {
        return;
    }
    Bag::Give(session.game, session.Me(), gifts, Enum_AddNewItems::KHO_BAU_HOA_THU_GIOI);
}

void SpinWheel(Session& session, int32_t kind, int32_t spins, const Price& price) {
    const auto* wheel =
        kind >= 1 ? session.game.catalogues.Find(std::string(Prizes), &GiffVongQuay::itemType, kind) : nullptr;
    if (!wheel || wheel->listGiftRandom.empty()) {
        return session.Notice("Vòng quay này chưa mở");
    }
    std::vector<GeneralItemPB> prizes;
    for (int32_t spin = 0; spin < spins; ++spin) {
        const auto& prize = wheel->listGiftRandom[static_cast<std::size_t>(
            session.game.Random(0, static_cast<int64_t>(wheel->listGiftRandom.size()) - 1))];
        prizes.push_back({.infoId = prize.infoId, .Number = prize.number});
    }
    Character& me = session.Me();
    if (Bag::Count(me, price.item) < price.each * spins) {
        return session.Notice(price.item == Ticket ? "Trong hành trang không đủ vé quay" : "Không đủ để quay");
    }
    if (!HasRoom(session, prizes) || !Bag::Take(session.game, me, price.item, price.each * spins)) {
        return;
    }
    // The prizes show in the wheel's own list, so their arrival in the bag opens nothing more.
    Bag::Give(session.game, me, prizes, Enum_AddNewItems::OTHER);
    me.State<Wheels>().spins[kind] += spins;
    session.Send(CMDClient::RESULT_VONG_QUAY, {.listGifts = prizes});
    SendData(session, kind);
    int64_t& pot = PotOf(session.game, kind, price);
    pot += price.toPot * spins;
    for (const int64_t watcher : session.game.State<Pots>().watchers[kind]) {
        session.game.SendTo(watcher, CMDClient::UPDATE_DIAMOND_VONGQUAY, {.Value = pot});
    }
}

/// The key names a wheel's kind, or a treasure of the two treasure pages.
void Spin(Session& session, const PBIntInt& spin) {
    if (spin.Value != 1 && spin.Value != 10) {
        return session.Notice("Số lượt quay không hợp lệ");
    }
    if (const std::optional<Price> price = PriceOf(spin.Key)) {
        return SpinWheel(session, spin.Key, spin.Value, *price);
    }
    if (const auto* treasure = FindTreasure<KhoBauBiThuatInfoJson>(session.game, SecretArtTreasures, spin.Key)) {
        return RollTreasure(session, *treasure, spin.Value);
    }
    if (const auto* treasure = FindTreasure<CuaHangKhoBauInfoJson>(session.game, ShopTreasures, spin.Key)) {
        return RollTreasure(session, *treasure, spin.Value);
    }
    session.Notice("Vòng quay này chưa mở");
}

void ClaimMilestone(Session& session, const PBIntInt& claim) {
    const auto milestone = std::ranges::find(WheelMilestones, claim.Value);
    const auto* gifts =
        session.game.catalogues.Find(std::string(MilestoneGifts), &GiffNumberVongQuay::typeVongQuay, claim.Key);
    if (milestone == std::end(WheelMilestones) || !gifts || !PriceOf(claim.Key)) {
        return session.Notice("Mốc quà không tồn tại");
    }
    const auto index = static_cast<std::size_t>(milestone - std::begin(WheelMilestones));
    Wheels& wheels = session.Me().State<Wheels>();
    std::vector<int32_t>& claimed = wheels.claimed[claim.Key];
    if (wheels.spins[claim.Key] < claim.Value) {
        return session.Notice("Chưa đủ số lượt quay để nhận quà");
    }
    if (std::ranges::find(claimed, claim.Value) != claimed.end()) {
        return session.Notice("Bạn đã nhận quà này rồi");
    }
    if (index >= gifts->giftByNumbers.size()) {
        return session.Notice("Mốc quà không tồn tại");
    }
    const giftJson& gift = gifts->giftByNumbers[index];
    const GeneralItemPB given{.infoId = gift.infoId, .Number = gift.number};
    if (!HasRoom(session, {given})) {
        return;
    }
    claimed.push_back(claim.Value);
    Bag::Give(session.game, session.Me(), {given}, Enum_AddNewItems::OTHER);
    session.Send(CMDClient::GIFT_VONG_QUAY_BY_NUMBER, given);
    SendData(session, claim.Key);
}

/// One of the prizes not yet won this round, by their weights; the round begins again once all are won.
void SpinMonsterWheel(Session& session, const PBInt& /*kind*/) {
    RefreshMonsterDay(session);
    Wheels& wheels = session.Me().State<Wheels>();
    const auto& rows = session.game.catalogues.Rows<GiftsVongQuay>(std::string(MonsterWheels));
    if (rows.empty() || rows.front().listGiftRandom.empty()) {
        return session.Notice("Vòng quay này chưa mở");
    }
    if (wheels.monsterLeft <= 0) {
        return session.Notice("Hôm nay bạn đã hết lượt quay");
    }
    const std::vector<Gift>& prizes = rows.front().listGiftRandom;
    if (std::ranges::all_of(prizes, [&](const Gift& gift) { return std::ranges::count(wheels.won, gift.id) > 0; })) {
        wheels.won.clear();
    }
    std::vector<const Gift*> open;
    int64_t weights = 0;
    for (const Gift& gift : prizes) {
        if (std::ranges::count(wheels.won, gift.id) == 0) {
            open.push_back(&gift);
            weights += std::max(1, gift.rate);
        }
    }
    int64_t drawn = session.game.Random(1, weights);
    const Gift* prize = open.back();
    for (const Gift* gift : open) {
        drawn -= std::max(1, gift->rate);
        if (drawn <= 0) {
            prize = gift;
            break;
        }
    }
    const GeneralItemPB given{.infoId = prize->infoId, .Number = prize->number};
    if (!HasRoom(session, {given})) {
        return;
    }
    --wheels.monsterLeft;
    ++wheels.monsterSpins;
    wheels.won.push_back(prize->id);
    // The wheel shows the prize itself once its highlight has reached it.
    Bag::Give(session.game, session.Me(), {given}, Enum_AddNewItems::OTHER);
    session.Send(CMDClient::RESULT_INDEX_VQ, {.Key = Monster, .Value = prize->id});
}

} // namespace

void AddWheelRules(Rules& rules) {
    rules.On(Request::SendJoinVongQuay, Join);
    rules.On(Request::GetDataVongQuayQuaiVat, AskData);
    rules.On(Request::SendStartVongQuay, Spin);
    rules.On(Request::SendReciveGifVonghQuayByNumber, ClaimMilestone);
    rules.On(Request::SendPlayerExitVongQuay, Leave);
    rules.On(Request::StartVongQuayQuaiVat, SpinMonsterWheel);
}

} // namespace solvarin::sandbox
