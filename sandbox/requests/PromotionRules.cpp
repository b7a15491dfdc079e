/*
 * Sells packs and pays out their gifts. BuyPromotionPack looks the wanted id up in one catalogue
 * after another and hands the first match to the buyer for that kind, which charges through Pay
 * before it records anything. What a character holds sits in PackState and, for packs held for
 * good, in lists on the VIP record. Those buyers end by sending the state again, even after a
 * refusal, so the client is brought up to date. For packs that pay by the day, sending the state
 * also hands out the gifts that are due, so a plain look can change the bag.
 */
#include "sandbox/requests/PromotionRules.hpp"

#include "core/items/PackCatalogue.hpp"
#include "sandbox/web/WebServer.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>
#include <array>
#include <map>

// The promotions: packs that are held for a day, a week or for good, packs that pay a gift on each of their days, and
// the top-up packs that raise the VIP level. Each is bought with what its catalogue prices it in; one bought with
// money leads to the payment page, which takes nothing, and gives nothing.
namespace solvarin::sandbox {
namespace {

constexpr int64_t MsADay = 24 * 60 * 60 * 1000;
constexpr int64_t DaysAWeek = 7;
/// The clock's first day was a Thursday, three days after a Monday; weeks start on Mondays.
constexpr int64_t DaysAfterMonday = 3;
// Kept apart from 0, which is a real answer for a held pack: in the cashback message it means that
// no days are left to pay.
constexpr int32_t NotHeld = -1;

/// How long a promotion pack is held once bought.
enum class Period { Day, Week, Ever };

/// A catalogue of `GoiSieuKmJson` packs.
struct Promotion {
    std::string_view catalogue;
    Period period;
    Enum_AddNewItems source;
    /// For packs held for good: where the VIP record lists them.
    std::vector<int32_t> VipDataPB::* vipList;
};

// The order matters: AddPromotionRules picks the daily and the weekly entry by index 0 and 1, and
// BuyPromotionPack takes the first catalogue that knows an id. An entry with Period::Ever needs a
// vipList, since BuyPromotion follows that pointer without a check.
const std::array<Promotion, 5>& PromotionKinds() {
    static const std::array<Promotion, 5> promotions{{
        {"nap_khuyen_mai_ngay", Period::Day, Enum_AddNewItems::GOI_HO_TRO, nullptr},
        {"nap_khuyen_mai_tuan", Period::Week, Enum_AddNewItems::INFO_SALE_WEEK, nullptr},
        {"nap_ho_tro_tan_thu", Period::Ever, Enum_AddNewItems::NAP_HO_TRO_TAN_THU, &VipDataPB::listHoTroTanThus},
        {"nap_ho_tro_tan_binh", Period::Ever, Enum_AddNewItems::GOI_HO_TRO_TAN_BINH, &VipDataPB::listHoTroTanBinhs},
        {"nap_de_tu_info", Period::Ever, Enum_AddNewItems::GOI_DE_TU, &VipDataPB::listGoiUeThoes},
    }};
    return promotions;
}

constexpr std::string_view ActivityPacks = "goi_nang_dong_info";
constexpr std::string_view WeeklyTopUp = "nap_tuan_info";
constexpr std::string_view Cashback = "nap_hoan_tra_info";
constexpr std::string_view TopUpPacks = "goi_nap_info";
constexpr std::string_view VipLevels = "vip_info";
constexpr std::string_view NewYearPacks = "nap_goi_qua_tet_info";

// One record per character for the kinds of pack below. The maps are keyed by pack id alone,
// without the catalogue: activity packs share bought with the daily and weekly promotions, and the
// weekly top-up shares byTheDay with the cashback, so ids have to differ between those catalogues.
struct PackState {
    static constexpr std::string_view Name = "promotions";
    void Persist(Archive& archive) {
        archive("bought", bought);
        archive("byTheDay", byTheDay);
        archive("paidDays", paidDays);
        archive("newYearFrom", newYearFrom);
        archive("newYearBought", newYearBought);
        archive("newYearClaimed", newYearClaimed);
    }

    /// Pack id to the day or week in which it was bought, for the packs held for a day or a week.
    std::map<int32_t, int64_t> bought;
    /// Pack id to the day from which it pays, for the packs that pay by the day.
    std::map<int32_t, int64_t> byTheDay;
    /// Pack id to the days that it has paid.
    std::map<int32_t, int32_t> paidDays;
    // Negative until NewYearState first runs for the character, be it through a look, a claim or a
    // purchase.
    int64_t newYearFrom = -1; ///< the day on which the new-year pack's first day fell
    bool newYearBought = false;
    // Day numbers counted from 1, as sent in dayReceived, not indexes into the gift lists.
    std::vector<int32_t> newYearClaimed;
};

int64_t Today(const Game& game) {
    return game.Now() / MsADay;
}

// Shifting by three days makes the division turn over on Mondays: day 3, a Sunday, gives 6 / 7 =
// 0, and day 4, a Monday, gives 7 / 7 = 1.
int64_t ThisWeek(const Game& game) {
    return (Today(game) + DaysAfterMonday) / DaysAWeek;
}

// The result is a day number or a week number, so it may only be compared with one stored for the
// same period. Ever would fall into the day branch; callers deal with such packs through the VIP
// lists before they get here.
int64_t PeriodNow(const Game& game, Period period) {
    return period == Period::Week ? ThisWeek(game) : Today(game);
}

/// What is left of the day or the week, in milliseconds.
int64_t LeftOf(const Game& game, Period period) {
    // The end of the week undoes the shift in ThisWeek. On day 2, in week 0, it is 1 * 7 - 3 = 4,
    // the day on which the next Monday starts.
    const int64_t end = period == Period::Week ? (ThisWeek(game) + 1) * DaysAWeek - DaysAfterMonday : Today(game) + 1;
    return end * MsADay - game.Now();
}

std::vector<GeneralItemPB> GiftsOf(const std::vector<giftJson>& gifts) {
    std::vector<GeneralItemPB> items;
    for (const giftJson& gift : gifts) {
        items.push_back({.infoId = gift.infoId, .Number = gift.number});
    }
    return items;
}

/// Takes the price in the currency named; a money purchase only gets the link to the payment page.
bool Pay(Session& session, int32_t id, int32_t currency, int64_t diamonds, int64_t gems, bool forMoney) {
    Character& me = session.Me();
    switch (currency) {
        case PackCurrency::Money:
            if (!forMoney) {
                break;
            }
            // The link carries the pack id. False tells the caller that nothing has been paid, so
            // it neither records the pack nor gives its gifts.
            session.Send(CMDClient::LINK_PAYMENT,
                         {.Value = fmt::format("{}{}?pack={}", session.game.webAddress, PaymentPath, id)});
            return false;
        case PackCurrency::Diamond:
            // A price of zero or less means that the pack isn't sold for this currency, not that
            // it is free. The break leads to the notice below the switch.
            if (diamonds <= 0) {
                break;
            }
            return Bag::Take(session.game, me, Currency::Diamond, diamonds);
        case PackCurrency::Gem:
            if (gems <= 0) {
                break;
            }
            return Bag::Take(session.game, me, Currency::RedDiamond, gems);
        default:
            break;
    }
    session.Notice("Gói này không bán bằng loại tiền đó");
    return false;
}

// Entries in bought are not removed when they run out; they just stop matching. A daily pack
// bought on day 100 is still in the map on day 101 but no longer counts as held, and the next
// purchase overwrites its entry.
std::vector<int32_t> HeldNow(Session& session, const Promotion& promotion) {
    const auto& bought = session.Me().State<PackState>().bought;
    std::vector<int32_t> held;
    for (const GoiSieuKmJson& pack : session.game.catalogues.Rows<GoiSieuKmJson>(std::string(promotion.catalogue))) {
        const auto found = bought.find(pack.id);
        if (found != bought.end() && found->second == PeriodNow(session.game, promotion.period)) {
            held.push_back(pack.id);
        }
    }
    return held;
}

void SendHeld(Session& session, const Promotion& promotion) {
    if (promotion.period == Period::Ever) {
        session.Send(CMDClient::VIP_DATA, session.Me().vip);
        return;
    }
    // timeOnline carries the milliseconds until the day or week ends, which is when the held packs
    // can be bought again.
    const PhucLoiDataPB state{.listGiftReceiveds = HeldNow(session, promotion),
                              .timeOnline = LeftOf(session.game, promotion.period)};
    session.Send(promotion.period == Period::Day ? CMDClient::INFO_HO_TRO : CMDClient::INFO_SALE_WEEK, state);
}

bool BuyPromotion(Session& session, const Promotion& promotion, const GoiSieuKmJson& pack, int32_t currency) {
    Character& me = session.Me();
    const std::vector<int32_t> heldNow =
        promotion.period == Period::Ever ? me.vip.*promotion.vipList : HeldNow(session, promotion);
    const bool held = std::ranges::find(heldNow, pack.id) != heldNow.end();
    // The gem price counts only for packs that also have a money price. With gem at 50 and money
    // at 0, Pay is given 0 gems and refuses, which leaves diamonds as the one way to buy.
    if (held) {
        session.Notice("Bạn đã mua gói này");
    } else if (Pay(session, pack.id, currency, pack.diamond, pack.money > 0 ? pack.gem : 0, pack.money > 0)) {
        if (promotion.period == Period::Ever) {
            (me.vip.*promotion.vipList).push_back(pack.id);
        } else {
            me.State<PackState>().bought[pack.id] = PeriodNow(session.game, promotion.period);
        }
        Bag::Give(session.game, me, GiftsOf(pack.listGift), promotion.source);
    }
    SendHeld(session, promotion);
    // True means that the id was dealt with, not that the purchase went through; refusals return
    // it as well.
    return true;
}

// Activity packs, for diamonds, once a day.

std::vector<int32_t> ActivityHeld(Session& session) {
    const auto& bought = session.Me().State<PackState>().bought;
    std::vector<int32_t> held;
    for (const auto& pack : session.game.catalogues.Rows<GoiNangDongNgayJson>(std::string(ActivityPacks))) {
        const auto found = bought.find(pack.id);
        if (found != bought.end() && found->second == Today(session.game)) {
            held.push_back(pack.id);
        }
    }
    return held;
}

void SendActivity(Session& session) {
    session.Send(CMDClient::INFO_NANG_DONG,
                 {.listGiftReceiveds = ActivityHeld(session), .timeOnline = LeftOf(session.game, Period::Day)});
}

// The request names a pack but no currency, so the price is fixed to diamonds here. These packs
// are not among those that BuyPromotionPack looks up.
void BuyActivityPack(Session& session, const PBInt& wanted) {
    const auto* pack = session.game.catalogues.Find(std::string(ActivityPacks), &GoiNangDongNgayJson::id, wanted.Value);
    if (!pack) {
        return session.Notice("Gói không tồn tại");
    }
    const std::vector<int32_t> held = ActivityHeld(session);
    if (std::ranges::find(held, pack->id) != held.end()) {
        session.Notice("Bạn đã mua gói này");
    } else if (Pay(session, pack->id, PackCurrency::Diamond, pack->diamond, 0, false)) {
        // Stored as a day number, because ActivityHeld compares it with today.
        session.Me().State<PackState>().bought[pack->id] = Today(session.game);
        Bag::Give(session.game, session.Me(), GiftsOf(pack->listGift), Enum_AddNewItems::GOI_NANG_DONG);
    }
    SendActivity(session);
}

// Packs that pay by the day: the weekly top-up and the cashback. Each pays its first day when bought, and the days
// that have come since whenever the player looks at it.

int32_t PaidDays(Session& session, const HoanTraJson& pack, Enum_AddNewItems source) {
    PackState& state = session.Me().State<PackState>();
    const auto start = state.byTheDay.find(pack.id);
    if (start == state.byTheDay.end()) {
        return NotHeld;
    }
    const auto days = static_cast<int32_t>(pack.listGiftByDay.size());
    // The day of purchase counts as the first. For a pack of 7 days bought on day 100, due is 1 on
    // day 100, 4 on day 103, and stays at 7 from day 106 on.
    const auto due = static_cast<int32_t>(std::min<int64_t>(days, Today(session.game) - start->second + 1));
    int32_t& paid = state.paidDays[pack.id];
    // paid refers into the saved map, so every day handed out is counted at once and a second look
    // on the same day gives nothing. Days on which the player stayed away are made up together:
    // after a look on day 100, one on day 103 pays three days.
    for (; paid < due; ++paid) {
        Bag::Give(session.game, session.Me(), GiftsOf(pack.listGiftByDay[static_cast<std::size_t>(paid)].gifts),
                  source);
    }
    return paid;
}

void SendWeeklyTopUp(Session& session) {
    PBListIntInt held;
    for (const NapTuanJson& pack : session.game.catalogues.Rows<NapTuanJson>(std::string(WeeklyTopUp))) {
        // The call pays what is due before it returns, so the number sent already includes today.
        if (const int32_t paid = PaidDays(session, pack, Enum_AddNewItems::NAP_TUAN); paid != NotHeld) {
            held.Lists.push_back({pack.id, paid});
        }
    }
    session.Send(CMDClient::INFO_VIP_TUAN, held);
}

void SendCashback(Session& session) {
    const auto& packs = session.game.catalogues.Rows<HoanTraJson>(std::string(Cashback));
    // The message has two fixed slots, filled in catalogue order. A pack of 7 days with 3 paid
    // shows 4, a finished one 0, and one that was never bought stays at NotHeld.
    std::array<int32_t, 2> left{NotHeld, NotHeld};
    for (std::size_t i = 0; i < std::min(packs.size(), left.size()); ++i) {
        const int32_t paid = PaidDays(session, packs[i], Enum_AddNewItems::GOI_HOAN_TRA_TUAN);
        if (paid != NotHeld) {
            left[i] = static_cast<int32_t>(packs[i].listGiftByDay.size()) - paid;
        }
    }
    session.Send(CMDClient::INFO_HOAN_TRA, {left[0], left[1]});
}

bool BuyByTheDay(Session& session, const HoanTraJson& pack, int32_t currency, bool weekly) {
    PackState& state = session.Me().State<PackState>();
    const auto start = state.byTheDay.find(pack.id);
    // A pack runs until its last day has been paid out, not merely until that day has come, so a
    // new start can't wipe out gifts still owed. Once all days are paid, it can be bought again,
    // even on the same day.
    const bool running =
        start != state.byTheDay.end() && state.paidDays[pack.id] < static_cast<int32_t>(pack.listGiftByDay.size());
    if (running) {
        session.Notice("Bạn đã mua gói này");
    } else if (Pay(session, pack.id, currency, 0, pack.gem, true)) {
        // Both entries have to be reset together: a count of 7 left from the last run would make
        // PaidDays give nothing in the new one.
        state.byTheDay[pack.id] = Today(session.game);
        state.paidDays[pack.id] = 0;
    }
    // Besides refreshing the client, this hands out the first day's gifts of a pack just bought,
    // through PaidDays.
    weekly ? SendWeeklyTopUp(session) : SendCashback(session);
    return true;
}

// Top-up packs: they give diamonds, which count towards the VIP level.

void RaiseVip(Session& session, int64_t diamonds) {
    VipDataPB& vip = session.Me().vip;
    vip.currentNap += diamonds;
    const auto& levels = session.game.catalogues.Rows<QuaVipJson>(std::string(VipLevels));
    int32_t level = 0;
    // The level is counted afresh from the whole running total, and the loop stops at the first
    // threshold not reached, so the rows must ascend. With thresholds of 100, 500 and 1000, a
    // total of 600 gives level 2.
    while (level < std::ssize(levels) && vip.currentNap >= levels[static_cast<std::size_t>(level)].diamond) {
        ++level;
    }
    vip.Vip = level;
}

bool BuyTopUp(Session& session, const PackNapJson& pack, int32_t currency) {
    if (currency == PackCurrency::Gem && Pay(session, pack.id, currency, 0, pack.gem, true)) {
        Bag::Give(session.game, session.Me(), GiftsOf(pack.listGift), Enum_AddNewItems::QUA_VIP);
        // The number of the first gift is what counts towards the VIP level, so the order of
        // listGift in the catalogue matters.
        RaiseVip(session, pack.listGift.empty() ? 0 : pack.listGift.front().number);
    } else if (currency != PackCurrency::Gem) {
        // With both prices at 0, Pay can only send the payment link or the refusal. It returns
        // false either way, so the result is not needed.
        Pay(session, pack.id, currency, 0, 0, true);
    }
    session.Send(CMDClient::VIP_DATA, session.Me().vip);
    return true;
}

// The new-year pack: its days run from the first day that the player looks at it.

const GoiNapTetJson* NewYearPack(Session& session) {
    const auto& packs = session.game.catalogues.Rows<GoiNapTetJson>(std::string(NewYearPacks));
    // Only the first row is used. The pointer is null for an empty catalogue, which callers have
    // to allow for.
    return packs.empty() ? nullptr : &packs.front();
}

// Not a pure read: the first call for a character fixes the day from which the pack's days are
// counted.
BattlePassPB NewYearState(Session& session) {
    PackState& state = session.Me().State<PackState>();
    const GoiNapTetJson* pack = NewYearPack(session);
    if (state.newYearFrom < 0) {
        state.newYearFrom = Today(session.game);
    }
    const auto days = pack ? static_cast<int64_t>(pack->listGiftByDay.size()) : 1;
    // With 10 days and a first look on day 200, day 204 gives 5, and from day 209 on it stays at
    // 10, so the last day remains open to a late claim.
    const auto day = static_cast<int32_t>(std::clamp<int64_t>(Today(session.game) - state.newYearFrom + 1, 1, days));
    const bool taken = std::ranges::find(state.newYearClaimed, day) != state.newYearClaimed.end();
    return {.dayReceived = day, .unlockVip = state.newYearBought, .Received = taken};
}

void SendNewYear(Session& session) {
    session.Send(CMDClient::INFO_NAP_QUA_TET, NewYearState(session));
}

void ClaimNewYearDay(Session& session, const PBInt& wanted) {
    const GoiNapTetJson* pack = NewYearPack(session);
    const BattlePassPB today = NewYearState(session);
    // Only the current day can be claimed; earlier days that were missed are not made up, unlike
    // those of the packs paid by PaidDays.
    if (!pack || wanted.Value != today.dayReceived) {
        session.Notice("Chưa đến ngày nhận quà này");
    } else if (today.Received) {
        session.Notice("Bạn đã nhận quà hôm nay rồi");
    } else {
        PackState& state = session.Me().State<PackState>();
        state.newYearClaimed.push_back(today.dayReceived);
        const auto day = static_cast<std::size_t>(today.dayReceived - 1);
        std::vector<GeneralItemPB> gifts;
        // The free and the premium list are checked separately, since they need not be of equal
        // length.
        if (day < pack->listGiftByDayFree.size()) {
            gifts = GiftsOf(pack->listGiftByDayFree[day].gifts);
        }
        if (state.newYearBought && day < pack->listGiftByDay.size()) {
            const auto premium = GiftsOf(pack->listGiftByDay[day].gifts);
            gifts.insert(gifts.end(), premium.begin(), premium.end());
        }
        Bag::Give(session.game, session.Me(), gifts, Enum_AddNewItems::GOI_QUA_TET);
    }
    SendNewYear(session);
}

bool BuyNewYear(Session& session, const GoiNapTetJson& pack, int32_t currency) {
    PackState& state = session.Me().State<PackState>();
    if (state.newYearBought) {
        session.Notice("Bạn đã mua gói này");
    } else if (Pay(session, pack.id, currency, 0, pack.gem, true)) {
        // Buying gives no gifts by itself. It opens the premium list for the claims that follow.
        state.newYearBought = true;
    }
    SendNewYear(session);
    return true;
}

} // namespace

// An id found in two catalogues goes to the one searched first. When false is returned, nothing
// has been sent or changed, so the caller still has to answer the player.
bool BuyPromotionPack(Session& session, const PBIntInt& wanted) {
    auto& catalogues = session.game.catalogues;
    for (const Promotion& promotion : PromotionKinds()) {
        if (const auto* pack = catalogues.Find(std::string(promotion.catalogue), &GoiSieuKmJson::id, wanted.Key)) {
            return BuyPromotion(session, promotion, *pack, wanted.Value);
        }
    }
    if (const auto* pack = catalogues.Find(std::string(WeeklyTopUp), &NapTuanJson::id, wanted.Key)) {
        return BuyByTheDay(session, *pack, wanted.Value, true);
    }
    if (const auto* pack = catalogues.Find(std::string(Cashback), &HoanTraJson::id, wanted.Key)) {
        return BuyByTheDay(session, *pack, wanted.Value, false);
    }
    if (const auto* pack = catalogues.Find(std::string(TopUpPacks), &PackNapJson::id, wanted.Key)) {
        return BuyTopUp(session, *pack, wanted.Value);
    }
    if (const GoiNapTetJson* pack = NewYearPack(session); pack && pack->id == wanted.Key) {
        return BuyNewYear(session, *pack, wanted.Value);
    }
    return false;
}

// Of the purchases, only that of activity packs is bound here; the others come in through
// BuyPromotionPack.
void AddPromotionRules(Rules& rules) {
    rules.On(Request::GetInfoGoiHoTro, [](Session& session) { SendHeld(session, PromotionKinds()[0]); });
    rules.On(Request::GetInfoGoiKmTuan, [](Session& session) { SendHeld(session, PromotionKinds()[1]); });
    rules.On(Request::GetInfoNangDong, SendActivity);
    rules.On(Request::BuyGoiNangDong, BuyActivityPack);
    rules.On(Request::GetInfoNapTuan, SendWeeklyTopUp);
    rules.On(Request::GetInfoHoanTra, SendCashback);
    rules.On(Request::GetInfoGoiNapTet, SendNewYear);
    rules.On(Request::NhanGoiNapTet, ClaimNewYearDay);
}

} // namespace solvarin::sandbox
