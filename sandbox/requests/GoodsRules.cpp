/*
 * Handles what a player does with goods in the bag: dropping or selling stacks, using timed boosts
 * and cards, and paying cards for a new name or a disciple's skill. AddGoodsRules ties each
 * handler to a request or to a range of item ids, and adds ListBoosts to the login hooks. Goods
 * are spent and granted through Bag, and results go back as messages or notices. Running boosts
 * live in a saved state of the character, which StartBoost writes and ListBoosts reads at the next
 * login.
 */
#include "core/items/ItemType.hpp"
#include "core/text/TextChecks.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Travel.hpp"
#include "sandbox/world/Vitals.hpp"

// Stacks that are thrown away or sold, and the cards and tonics of the bag.
namespace solvarin::sandbox {
namespace {

using enum ItemType;

constexpr int64_t MinuteMs = 60'000;

void Discard(Session& session, const PBIntLong& stack) {
    Bag::Take(session.game, session.Me(), stack.Key, stack.Value);
}

void Sell(Session& session, const PBIntInt& stack) {
    // One flat price for whatever is sold: a stack of 7 brings 700 silver.
    constexpr int64_t SilverForOne = 100;
    // Silver is the payment itself, so it cannot be sold; a count below 1 would turn the payment
    // to zero or less.
    if (stack.Key == Currency::Silver || stack.Value < 1) {
        session.Notice("Không thể bán vật phẩm này");
    } else if (Bag::Take(session.game, session.Me(), stack.Key, stack.Value)) {
        // Reached only when the take succeeded, so a failed take pays nothing.
        Bag::Give(session.game, session.Me(), {{Currency::Silver, SilverForOne * stack.Value}},
                  Enum_AddNewItems::BAN_VAT_PHAM_SERVER);
    }
}

/// The cards and tonics that are running, with their ends. They count down and change no rule.
struct Boosts {
    static constexpr std::string_view Name = "boosts";
    void Persist(Archive& archive) { archive("until", until); }

    // Item id to the moment it ends, in milliseconds of the game's clock. Ended entries stay in
    // the map, so a reader must compare the end with the present.
    OrderedMap<int32_t, int64_t> until;
};

struct BoostKind {
    ItemType first;
    ItemType last;
    int64_t minutes;
    bool endsOthers; ///< Of its own row.
};

constexpr BoostKind BoostKinds[] = {{THE_X2_VANG, THE_X8_VANG, 60, true},
                                    {THE_X2_BAC, THE_X8_BAC, 60, true},
                                    {THE_X2_SUC_MANH, THE_X8_SUC_MANH, 60, true},
                                    {BO_KHI, GIAP_BO_HUNG, 10, false}};

void StartBoost(Session& session, const BoostKind& kind, int32_t item, int32_t count) {
    const int64_t now = session.game.Now();
    auto& until = session.Me().State<Boosts>().until;
    Bag::Take(session.game, session.Me(), item, count);
    // Adds to the time still left, or starts from now if the old end has passed. With 5 minutes
    // left, two 60-minute cards end 125 minutes from now.
    until[item] = std::max(until.ValueOr(item), now) + kind.minutes * MinuteMs * count;

    MapIntLongPB remaining;
    for (auto& [running, end] : until) {
        // Other items of the same row are cut short to now, so the line below reports them with 0
        // left.
        if (kind.endsOthers && running != item && IsItemBetween(running, kind.first, kind.last)) {
            end = now;
        }
        // The whole map is sent, ended entries too; without the lower bound of 0 those would go
        // out as negative times.
        remaining.Maps[running] = std::max<int64_t>(end - now, 0);
    }
    session.Send(CMDClient::TIME_ITEMS, remaining);
}

void ListBoosts(Session& session, LoginInfoPB& login) {
    for (const auto& [item, end] : session.Me().State<Boosts>().until) {
        if (end > session.game.Now()) {
            login.timeItemUseds[item] = end - session.game.Now();
        }
    }
}

void EnlargeBag(Session& session, int32_t card, int32_t count) {
    constexpr int64_t SlotsOfACard = 6, LargestBag = 240;
    BagPB& bag = session.Me().bag;
    const int64_t size = bag.maxSlotHanhTrang + SlotsOfACard * count;
    // Tested before the card is taken, so a refusal costs nothing. From 230 slots one card gives
    // 236 and passes; two give 242 and are refused whole, not trimmed to 240.
    if (size > LargestBag) {
        return session.Notice("Không thể mở rộng hành trang thêm nữa");
    }
    Bag::Take(session.game, session.Me(), card, count);
    bag.maxSlotHanhTrang = static_cast<int32_t>(size);
    session.Send(CMDClient::UPDATE_MAX_SLOT_RESOURCE, {bag.maxSlotHanhTrang, bag.maxSlotRuongDo});
    session.Notice(fmt::format("Hành trang đã có {} ô", size));
}

void GainExp(Session& session, int32_t card, int32_t count) {
    constexpr int64_t ExpOfACard = 500;
    Bag::Take(session.game, session.Me(), card, count);
    Bag::Give(session.game, session.Me(), {{ItemId(EXP), ExpOfACard * count}}, Enum_AddNewItems::SU_DUNG_VAT_PHAM_MO);
}

// Tells the player about a refusal itself, so the callers only have to stop.
bool AcceptName(Session& session, std::string_view name) {
    constexpr int Shortest = 4, Longest = 15;
    const bool isFree = UtilityCode::CheckNameDisplay(name, Shortest, Longest) && !session.game.FindCharacter(name);
    if (!isFree) {
        session.Notice("Tên không hợp lệ hoặc đã có người dùng");
    }
    return isFree;
}

void Rename(Session& session, const PBString& name) {
    Character& me = session.Me();
    // The order matters: the name is tested first, and a refused name spends no card.
    if (AcceptName(session, name.Value) && Bag::Take(session.game, me, ItemId(THE_DOI_TEN), 1)) {
        me.main.Name = name.Value;
        SendAround(session.game, me, CMDClient::PLAYER_DOI_TEN, {me.Id(), name.Value});
        session.Notice("Đổi tên thành công");
    }
}

/// Spends a card on a disciple. Null, and the player is told why, if either is missing.
DeTuPB* SpendOnDisciple(Session& session, int64_t id, ItemType card) {
    DeTuPB* disciple = FindDisciple(session.Me(), id);
    if (!disciple) {
        session.Notice("Không tìm thấy đệ tử");
    }
    // The card is taken only once the disciple is found; a failed take also gives null, so callers
    // change nothing unpaid.
    return disciple && Bag::Take(session.game, session.Me(), ItemId(card), 1) ? disciple : nullptr;
}

void RenameDisciple(Session& session, const PBString& name) {
    if (AcceptName(session, name.Value) && SpendOnDisciple(session, session.Me().activeDisciple, THE_DOI_TEN_DE_TU)) {
        // The nickname is kept in the Companion state, not in the disciple's record; the pointer
        // returned above serves only as proof of payment.
        session.Me().State<Companion>().nickname = name.Value;
        ShowDisciple(session.game, session.Me());
    }
}

void RollDiscipleSkill(Session& session, const PBLong& id) {
    constexpr int32_t FirstSkill = 11, Skills = 6, LevelsPerSkill = 10;
    if (DeTuPB* disciple = SpendOnDisciple(session, id.Value, THE_DOI_SKILL_DE_TU)) {
        const auto kind = static_cast<int32_t>(session.game.Random(0, Skills - 1));
        // The skills' first levels lie ten apart: kind 0 gives 11, kind 3 gives 41 and kind 5
        // gives 61.
        disciple->listSkillActives.at(1) = FirstSkill + kind * LevelsPerSkill;
        session.Send(CMDClient::DE_TU_DATA, *disciple);
    }
}

void ClearRedDot(Session& session, const PBInt& kind) {
    std::erase(session.Me().redDots, kind.Value);
}

} // namespace

void AddGoodsRules(Rules& rules) {
    rules.On(Request::PlayerDropItem, Discard);
    rules.On(Request::SellVatPhamToServer, Sell);
    rules.On(Request::PlayerRemoveNotice, ClearRedDot);
    rules.On(Request::DoiTen, Rename);
    rules.On(Request::DoiTenDeTu, RenameDisciple);
    rules.On(Request::DoiSkillDeTu, RollDiscipleSkill);
    rules.OnUse(ItemId(MO_RONG_HANH_TRANG), ItemId(MO_RONG_HANH_TRANG), EnlargeBag);
    rules.OnUse(ItemId(THE_KINH_NGHIEM), ItemId(THE_KINH_NGHIEM), GainExp);
    // This must stay a reference: the handler keeps it after the loop ends, and the row lives on
    // in the static array.
    for (const BoostKind& kind : BoostKinds) {
        rules.OnUse(ItemId(kind.first), ItemId(kind.last),
                    [&kind](Session& session, int32_t item, int32_t count) { StartBoost(session, kind, item, count); });
    }
    rules.onLogin.push_back(ListBoosts);
}

} // namespace solvarin::sandbox
