/*
 * Works on equipment and items in the bag, with one handler for each forge request. A typical
 * handler fetches the piece, checks its state and catalogue row, verifies the whole cost with
 * Affords, deducts it with Pay, spends optional extras with Spend, rolls with Succeeds and replies
 * with the result. That order matters: a refusal must come before the first deduction, because
 * nothing is paid back. Handlers that still need a piece after removing or moving equipment look
 * it up again by id. A separate hook stocks new characters with things to try all this on.
 */
#include "core/Config.hpp"
#include "core/catalogues/ForgeTables.hpp"
#include "core/catalogues/Recycling.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemType.hpp"
#include "protocol/records/ForgeRecords.hpp"
#include "sandbox/world/Bag.hpp"

#include <algorithm>

// The forge: enhancement, stars, breakthrough, transfer and the upgrade of accessories. Whatever the outcome, the
// price is paid; a clover doubles the chance and a protection stone keeps the level when the attempt fails.
namespace solvarin::sandbox {
namespace {

constexpr int32_t Crystal = 9;
constexpr int32_t EnhancementStone = 11;
constexpr int32_t DivineStone = 12;
constexpr int32_t RefiningStone = 8;
constexpr int32_t TrainingStone = 45;
constexpr int32_t Clover = 70;
constexpr int32_t PaidInSilver = 1;
// Level cap of a piece with divine stats, used in place of the catalogue's maxLevel.
constexpr int32_t BreakthroughMaxLevel = 20;
constexpr int32_t BreakthroughFromLevel = 16;
constexpr int32_t TransferFromLevel = 8;
constexpr int64_t WholeChance = 100'000; ///< Catalogue rates are thousandths of a percent.

/// An accessory that fails from these levels, on its way to 4, 8 or 10, is lost.
constexpr int32_t RiskyAccessoryLevels[] = {3, 7, 9};

/// The divine stats that a breakthrough rolls: a kind and a value for each of two lines.
constexpr int32_t DivineKinds = 6;
constexpr int32_t DivineLines = 2;

// A payment type of 1 means silver; any other number, unknown ones included, is charged in gold.
int32_t CurrencyOf(int32_t type) {
    return type == PaidInSilver ? Currency::Silver : Currency::Gold;
}

// The stats themselves are the marker. There is no separate flag, so a piece counts as divine from
// the moment BreakThrough stores its first line.
bool IsDivine(const EquipPB& piece) {
    return !piece.propsThanThanhs.empty();
}

// A divine piece skips the catalogue. A piece without a catalogue row gets 0, and as callers test
// Level >= max, even a level 0 piece is then refused as fully upgraded.
int32_t MaxLevelOf(Game& game, const EquipPB& piece) {
    if (IsDivine(piece)) {
        return BreakthroughMaxLevel;
    }
    const EquipInfo* row = game.catalogues.Find("equip_info", &EquipInfo::id, piece.infoId);
    return row ? row->maxLevel : 0;
}

/// Whether the player owns all of these; says so when not.
bool Affords(Session& session, std::initializer_list<std::pair<int32_t, int64_t>> costs) {
    // Each cost is compared on its own, and a cost of 0 is skipped, so a catalogue row can leave a
    // material out. Nothing is taken here, which lets the caller refuse without giving anything
    // back.
    for (const auto& [item, count] : costs) {
        if (count > 0 && Bag::Count(session.Me(), item) < count) {
            session.Notice("Không đủ nguyên vật liệu");
            return false;
        }
    }
    return true;
}

// Ignores the result of each Take, so it must directly follow an Affords call that passed with the
// same costs.
void Pay(Session& session, std::initializer_list<std::pair<int32_t, int64_t>> costs) {
    for (const auto& [item, count] : costs) {
        if (count > 0) {
            Bag::Take(session.game, session.Me(), item, count);
        }
    }
}

/// Takes one of the item when it was asked for and is there.
bool Spend(Session& session, bool asked, int32_t item) {
    // The tests run left to right with Take last, so nothing leaves the bag unless it was asked
    // for. Item 0 is what EntryAt yields where a table has no entry, and means there is nothing to
    // spend.
    return asked && item != 0 && Bag::Take(session.game, session.Me(), item, 1);
}

/// A roll against a rate in thousandths of a percent, doubled by a clover.
bool Succeeds(Session& session, int64_t rate, bool lucky) {
    // With a rate of 30000, draws up to 30000 win, which is 30 percent; a clover moves the limit
    // to 60000. A rate of 60000 doubles to 120000, above the highest draw, so that attempt cannot
    // fail.
    return session.game.Random(1, WholeChance) <= (lucky ? rate * 2 : rate);
}

/// The entry of a table by level, or 0 beyond its end.
template <std::size_t N>
int64_t EntryAt(const std::array<int64_t, N>& table, int32_t level) {
    // A table of 16 entries answers levels 0 to 15. Level 16 and negative levels give 0, which
    // callers read as no item.
    return level >= 0 && static_cast<std::size_t>(level) < N ? table[static_cast<std::size_t>(level)] : 0;
}

// Tries to raise a piece by one level. The catalogue row is that of the level aimed at, so a +4
// piece uses row 5, while the clover and protection tables are read at the current level, 4. On
// failure the row's loseLevel decides whether the level is kept, lowered or the piece destroyed.
void Enhance(Session& session, const EquipUpgradePB& wish) {
    EquipPB* piece = Bag::RequireEquipment(session, wish.equipId, ItemState::TUI_DO);
    if (!piece) {
        return;
    }
    if (piece->Level >= MaxLevelOf(session.game, *piece)) {
        return session.Notice("Trang bị đã đạt cấp tối đa");
    }
    const auto* row = session.game.catalogues.Find("upgrade_equip_info", &CUONG_HOA_INFO_JSON::level, piece->Level + 1);
    if (!row) {
        return session.Notice("Trang bị đã đạt cấp tối đa");
    }
    const int32_t currency = CurrencyOf(wish.Type);
    // The same three costs are written out again for Pay below. A change to one list must be made
    // in the other too, or the check and the deduction no longer agree.
    if (!Affords(session,
                 {{EnhancementStone, row->daCuongHoa}, {Crystal, row->numberPhaLe}, {currency, row->numberKimlang}})) {
        return;
    }
    Pay(session, {{EnhancementStone, row->daCuongHoa}, {Crystal, row->numberPhaLe}, {currency, row->numberKimlang}});
    // A clover counts only where the table names it for this level; elsewhere the wish is ignored
    // and the clover stays in the bag. It is spent before the roll, so it is gone even if the
    // attempt fails.
    const bool lucky =
        EntryAt(Config::RateCoMayManLevelCuongHoa, piece->Level) == Clover && Spend(session, wish.coMayMan, Clover);
    // The table supplies the id of the protection item for this level, so the request cannot name
    // another one. It is also spent before the roll and is used up on success as well.
    const bool protectedLevel =
        Spend(session, wish.Baohiem, static_cast<int32_t>(EntryAt(Config::RateDabaoVeLevelCuongHoa, piece->Level)));
    if (Succeeds(session, row->rate, lucky)) {
        ++piece->Level;
        return session.Send(CMDClient::EQUIP_UPGRADE, {.Success = true, .Equip = *piece});
    }
    // Tested before the destroying case below, so protection also saves a piece whose row would
    // have it lost.
    if (protectedLevel || row->loseLevel == 0) {
        return session.Send(CMDClient::EQUIP_UPGRADE, {.Success = false, .Equip = *piece});
    }
    // A negative loseLevel means the piece is destroyed. The reply then carries no Equip, and
    // piece is not read after the removal.
    if (row->loseLevel < 0) {
        Bag::RemoveEquipment(session, piece->Id);
        return session.Send(CMDClient::EQUIP_UPGRADE, {.Success = false});
    }
    // The level stops at 0: a +5 piece that loses 2 ends at +3, a +1 piece at 0.
    piece->Level = std::max(0, piece->Level - row->loseLevel);
    session.Send(CMDClient::EQUIP_UPGRADE, {.Success = false, .Equip = *piece});
}

// Tries to add one star. A failure costs nothing beyond the price and the clover, and unlike in
// Enhance no table limits the levels at which a clover works.
void AddStar(Session& session, const PBLongBoolInt& wish) {
    EquipPB* piece = Bag::RequireEquipment(session, wish.Value1, ItemState::TUI_DO);
    if (!piece) {
        return;
    }
    const auto* row =
        session.game.catalogues.Find("equip_upStar", &DUC_LO_INFO_JSON::star, static_cast<int64_t>(piece->Star) + 1);
    // The row is tested here, before the costs below read through it. A piece at the star cap or
    // past the last catalogue row is refused unpaid.
    if (piece->Star >= Config::MaxStarEquip || !row) {
        return session.Notice("Trang bị đã đạt số sao tối đa");
    }
    const bool inSilver = wish.Value3 == PaidInSilver;
    // A named initializer_list keeps its backing array alive as long as the variable itself, so
    // one definition can serve both Affords and Pay.
    const std::initializer_list<std::pair<int32_t, int64_t>> costs{
        {Crystal, row->PhaLeReq},
        {Currency::Diamond, row->diaReq},
        {CurrencyOf(wish.Value3), inSilver ? row->BacReq : row->VangReq}};
    if (!Affords(session, costs)) {
        return;
    }
    Pay(session, costs);
    // Spend is evaluated as an argument, so the clover leaves the bag before the draw is made.
    const bool success = Succeeds(session, row->rate, Spend(session, wish.Value2, Clover));
    if (success) {
        ++piece->Star;
    }
    // The balances are counted after payment, so the client receives the new totals. On failure
    // Star is the unchanged value.
    session.Send(CMDClient::EQUIP_UPSTAR, {.Success = success,
                                           .equipId = piece->Id,
                                           .Star = piece->Star,
                                           .Kimlang = Bag::Count(session.Me(), CurrencyOf(wish.Value3)),
                                           .Diamond = Bag::Count(session.Me(), Currency::Diamond),
                                           .phaLe = Bag::Count(session.Me(), Crystal)});
}

/// The catalogue and the material of an accessory's kind; none for what is no accessory.
std::optional<std::pair<std::string, int32_t>> AccessoryKind(int32_t type) {
    switch (TypeEquip{type}) {
        case TypeEquip::AoChoang:
            return std::pair{std::string("upgrade_ao_choang_info"), RefiningStone};
        case TypeEquip::Pet:
            return std::pair{std::string("upgrade_pet_info"), RefiningStone};
        case TypeEquip::ThuCuoi:
            return std::pair{std::string("upgrade_thu_cuoi_info"), TrainingStone};
        case TypeEquip::Bangten:
            return std::pair{std::string("upgrade_bangten_info"), RefiningStone};
        default:
            return std::nullopt;
    }
}

// The kind of the piece selects both the catalogue and the material. There is no protection item
// here, and a failure either leaves the level alone or destroys the piece; it does not lower it.
void UpgradeAccessory(Session& session, const PBLongBoolInt& wish) {
    EquipPB* piece = Bag::RequireEquipment(session, wish.Value1, ItemState::TUI_DO);
    if (!piece) {
        return;
    }
    const auto kind = AccessoryKind(piece->Type);
    if (!kind) {
        return session.Notice("Trang bị này không thể nâng cấp");
    }
    const auto* row = session.game.catalogues.Find(kind->first, &NangCapUiDataJson::level, piece->Level + 1);
    if (!row || piece->Level >= MaxLevelOf(session.game, *piece)) {
        return session.Notice("Trang bị đã đạt cấp tối đa");
    }
    const std::initializer_list<std::pair<int32_t, int64_t>> costs{{kind->second, row->numberTinhThach},
                                                                   {Currency::Diamond, row->numberKimCuong},
                                                                   {CurrencyOf(wish.Value3), row->numberKimlang}};
    if (!Affords(session, costs)) {
        return;
    }
    Pay(session, costs);
    const bool lucky =
        EntryAt(Config::RateCoMayManLevelNangCap, piece->Level) == Clover && Spend(session, wish.Value2, Clover);
    if (Succeeds(session, static_cast<int64_t>(row->rate), lucky)) {
        ++piece->Level;
        return session.Send(CMDClient::OTHER_UPGRADE, {.Success = true, .Equip = *piece});
    }
    // A failure has not changed the level, so this tests where the attempt began: failing at +7 on
    // the way to +8 destroys the piece, while failing at +8 leaves it at +8.
    if (std::ranges::find(RiskyAccessoryLevels, piece->Level) != std::end(RiskyAccessoryLevels)) {
        Bag::RemoveEquipment(session, piece->Id);
        return session.Send(CMDClient::OTHER_UPGRADE, {.Success = false});
    }
    session.Send(CMDClient::OTHER_UPGRADE, {.Success = false, .Equip = *piece});
}

/// The enhancement and the stars of the old piece pass to the new one, which must be untouched; the old one is left
/// bare. The ticket goes by the old piece's level.
void Transfer(Session& session, const PBLongLong& wish) {
    EquipPB* source = Bag::RequireEquipment(session, wish.Key, ItemState::TUI_DO);
    EquipPB* target = Bag::RequireEquipment(session, wish.Value, ItemState::TUI_DO);
    if (!source || !target || source == target) {
        return;
    }
    if (source->Level < TransferFromLevel) {
        return session.Notice("Trang bị cần có cấp độ cường hoá cao hơn +7");
    }
    // The swap below relies on this. With the target at level 0 and star 0, exchanging the values
    // amounts to moving them and resetting the source.
    if (target->Level != 0 || target->Star != 0) {
        return session.Notice("Trang bị phải là trang bị nguyên bản!");
    }
    const auto ticket = static_cast<int32_t>(EntryAt(Config::VeChuyenHoareq, source->Level));
    if (ticket == 0) {
        return session.Notice("Không có vé chuyển hóa cho cấp này");
    }
    // The ticket is taken after all the other conditions, so a refused transfer does not use one
    // up.
    if (!Bag::Take(session.game, session.Me(), ticket, 1)) {
        return;
    }
    // A +9 piece with 2 stars and a bare target end as a bare source and a +9 target with 2 stars.
    std::swap(source->Level, target->Level);
    std::swap(source->Star, target->Star);
    session.Send(CMDClient::CHUYEN_HOA_DATA, *target);
    session.Send(CMDClient::UPDATE_EQUIP, *source);
}

// Gives a piece its divine stats, or replaces those it has. The level itself does not change, but
// once the stats exist the cap that MaxLevelOf reports to Enhance becomes 20.
void BreakThrough(Session& session, const EquipUpgradePB& wish) {
    EquipPB* piece = Bag::RequireEquipment(session, wish.equipId, ItemState::TUI_DO);
    if (!piece) {
        return;
    }
    // The row is keyed by the next level, so a +16 piece, the lowest accepted, reads row 17.
    const auto* row = session.game.catalogues.Find("equip_dot_pha_info", &DotPhaJson::level, piece->Level + 1);
    if (piece->Level < BreakthroughFromLevel || !row) {
        return session.Notice("Trang bị cần cường hóa trên +15");
    }
    const std::initializer_list<std::pair<int32_t, int64_t>> costs{{DivineStone, row->numberDaThanThanh},
                                                                   {CurrencyOf(wish.Type), row->numberXu}};
    if (!Affords(session, costs)) {
        return;
    }
    Pay(session, costs);
    // A piece that has its divine stats has them rolled again for sure; a first breakthrough may fail.
    if (!IsDivine(*piece) && !Succeeds(session, row->rate, false)) {
        return session.Send(CMDClient::OTHER_UPGRADE, {.Success = false, .Equip = *piece});
    }
    // Old lines are cleared first; otherwise kinds rolled earlier could remain beside the new
    // ones.
    piece->propsThanThanhs.clear();
    for (int32_t line = 0; line < DivineLines; ++line) {
        const auto kind = static_cast<int32_t>(session.game.Random(1, DivineKinds));
        piece->propsThanThanhs[kind] = static_cast<int32_t>(session.game.Random(100, 500));
    }
    session.Send(CMDClient::OTHER_UPGRADE, {.Success = true, .Equip = *piece});
}

/// A gem from the bag goes into the piece's next free socket, for the price of that socket.
void Inlay(Session& session, const PBIntLongLong& wish) {
    EquipPB* piece = Bag::RequireEquipment(session, wish.Value2, ItemState::TUI_DO);
    EquipPB* gem = Bag::RequireEquipment(session, wish.Value3, ItemState::TUI_DO);
    if (!piece || !gem || piece == gem) {
        return;
    }
    if (TypeEquip{gem->Type} != TypeEquip::NGOC_KHAM) {
        return session.Notice("Không có ngọc để khảm");
    }
    // The number of gems already set is also the index of the next socket. With 3 stars and 2
    // gems, set is 2 and the third price applies; with 3 gems, set equals Star and the piece is
    // full.
    const auto set = static_cast<int32_t>(piece->listNgocKhams.size());
    if (set >= piece->Star || static_cast<std::size_t>(set) >= Config::XuKhamNgocRate.size()) {
        return session.Notice("Trang bị không còn ô trống để khảm");
    }
    const std::initializer_list<std::pair<int32_t, int64_t>> costs{
        {CurrencyOf(wish.Value1), Config::XuKhamNgocRate[static_cast<std::size_t>(set)]},
        {Currency::Diamond, Config::KcKhamNgocRate[static_cast<std::size_t>(set)]}};
    if (!Affords(session, costs)) {
        return;
    }
    Pay(session, costs);
    // The gem's id is copied first and the piece is found again by id, so neither old pointer is
    // read once MoveEquipment has run. Keep to that when adding steps.
    const int64_t gemId = gem->Id;
    Bag::MoveEquipment(session, *gem, ItemState::NGOC_KHAM_DA_SU_DUNG);
    piece = Bag::FindEquipment(session.Me(), wish.Value2);
    piece->listNgocKhams.push_back(gemId);
    session.Send(CMDClient::ATTACH_DA_QUY_TO_EQUIP, {.equipId = piece->Id, .listNgocKhams = piece->listNgocKhams});
}

/// Every gem of the piece goes back to the bag, for nothing.
void TakeGemsOut(Session& session, const PBLong& wish) {
    EquipPB* piece = Bag::RequireEquipment(session, wish.Value, ItemState::TUI_DO);
    if (!piece || piece->listNgocKhams.empty()) {
        return;
    }
    // The list is copied out and emptied in one step before any gem moves, so the loop runs over
    // its own copy and no longer needs piece. An id that is not found is skipped.
    const std::vector<int64_t> gems = std::exchange(piece->listNgocKhams, {});
    for (const int64_t id : gems) {
        if (EquipPB* gem = Bag::FindEquipment(session.Me(), id)) {
            Bag::MoveEquipment(session, *gem, ItemState::TUI_DO);
        }
    }
    session.Send(CMDClient::REMOVE_DA_QUY_FROM_EQUIP, {wish.Value});
}

/// Seven orbs of a kind make one of a star less; a one-star orb makes nothing.
void MergeOrbs(Session& session, const PBIntInt& wish) {
    constexpr int32_t OrbsPerMerge = 7;
    // The accepted ids are 260 to 265 and 312 to 317. The result has the id just below, so 259 and
    // 311 can be made but not merged further.
    const bool orb = (wish.Key > 259 && wish.Key <= 265) || (wish.Key > 311 && wish.Key <= 317);
    // Only full groups are accepted: 14 orbs of id 262 become 2 of id 261, while 15 are refused
    // outright instead of leaving one over.
    if (!orb || wish.Value <= 0 || wish.Value % OrbsPerMerge != 0) {
        return session.Notice("Không thể ghép");
    }
    if (!Bag::Take(session.game, session.Me(), wish.Key, wish.Value)) {
        return;
    }
    Bag::Give(session.game, session.Me(), {{wish.Key - 1, wish.Value / OrbsPerMerge}}, Enum_AddNewItems::MERGE_SVO);
    session.Send(CMDClient::TAI_CHE_SUCCESS, {"Ghép thành công"});
}

/// Three gems of one kind and level make one a level higher; on failure only the price is lost.
void UpgradeGems(Session& session, const InfoNangNgocKhamPB& wish) {
    constexpr std::size_t GemsPerUpgrade = 3;
    std::vector<EquipPB*> gems;
    for (const int64_t id : wish.listNgocKhams) {
        EquipPB* gem = Bag::RequireEquipment(session, id, ItemState::TUI_DO);
        // The search in gems rejects an id sent twice, which would otherwise let one gem count as
        // two.
        if (!gem || TypeEquip{gem->Type} != TypeEquip::NGOC_KHAM || std::ranges::find(gems, gem) != gems.end()) {
            return session.Notice("Vui lòng đặt ngọc khảm cùng loại");
        }
        gems.push_back(gem);
    }
    // Must come before gems.front(), which is undefined on an empty vector. It also guarantees
    // that gems[1] and gems[2] exist further down.
    if (gems.size() != GemsPerUpgrade) {
        return session.Notice("Bạn cần đặt đủ ngọc khảm vào trước");
    }
    const EquipPB& first = *gems.front();
    for (const EquipPB* gem : gems) {
        if (gem->infoId != first.infoId || gem->Level != first.Level) {
            return session.Notice("Vui lòng đặt ngọc khảm cùng cấp độ");
        }
    }
    const auto& records = session.game.catalogues.Rows<NangCapNgocKhamUiDataJson>("nangcapngockham_info");
    // Rows are taken by position, not searched by a level field: a level 0 gem uses index 1. With
    // 5 rows, a level 3 gem uses the last one, index 4, and a level 4 gem is refused.
    const auto position = static_cast<std::size_t>(first.Level + 1);
    if (position >= records.size()) {
        return session.Notice("Ngọc đã đạt cấp tối đa");
    }
    const NangCapNgocKhamUiDataJson& record = records[position];
    const std::initializer_list<std::pair<int32_t, int64_t>> costs{{Crystal, record.nguyenlieu},
                                                                   {CurrencyOf(wish.typeMoney), record.numberMoney}};
    if (!Affords(session, costs)) {
        return;
    }
    Pay(session, costs);
    const bool lucky = Spend(session, wish.coMayMan, Clover);
    // This table holds its rate as a fraction of 1, so it is scaled to the units that Succeeds
    // expects: 0.5 becomes 50000.
    const auto rate = static_cast<int64_t>(record.rate * static_cast<float>(WholeChance));
    if (!Succeeds(session, rate, lucky)) {
        return session.Notice("Nâng cấp thất bại!");
    }
    // The ids are copied before the first removal, and neither first nor gems is read afterwards.
    // The first gem survives and is looked up again to be raised; the other two are used up.
    const int64_t kept = first.Id;
    const std::vector<int64_t> spent{gems[1]->Id, gems[2]->Id};
    for (const int64_t id : spent) {
        Bag::RemoveEquipment(session, id);
    }
    EquipPB* raised = Bag::FindEquipment(session.Me(), kept);
    ++raised->Level;
    session.Send(CMDClient::UPDATE_EQUIP, *raised);
    session.Notice("Nâng cấp thành công!");
}

/// The reward of the forge's preview, paid.
void PayRecycling(Session& session, const Recycling::Input& input) {
    // The items are already gone when this runs. An absent reward or a count below 1 adds nothing
    // to the bag.
    if (const auto reward = Recycling::RewardOf(input); reward && reward->count > 0) {
        Bag::Give(session.game, session.Me(), {{reward->itemId, reward->count}}, Enum_AddNewItems::TAI_CHE);
    }
    session.Send(CMDClient::TAI_CHE_SUCCESS, {"Tái chế thành công"});
}

void RecycleItems(Session& session, const PBIntInt& wish) {
    // Acts as the list of items that may be recycled: only the existence of the row matters here,
    // not its contents.
    if (!session.game.catalogues.Find("tai_che_info", &TaiCheInfoJson::itemType, int64_t{wish.Key})) {
        return session.Notice("Vật phẩm này không thể tái chế");
    }
    // The amount is tested first, so a zero or negative count does not reach Take.
    if (wish.Value <= 0 || !Bag::Take(session.game, session.Me(), wish.Key, wish.Value)) {
        return;
    }
    // An item without a row in this catalogue is recycled as quality 0.
    const ItemInfo* row = session.game.catalogues.Find("item_info", &ItemInfo::id, wish.Key);
    PayRecycling(session, {.infoId = wish.Key, .quality = row ? row->quality : 0, .count = wish.Value});
}

/// Enough of each to try every operation more than once, both ways.
void GiveForgeSupplies(Game& game, Character& character) {
    constexpr int32_t ProtectionB = 67, ProtectionA = 68;
    constexpr int32_t BasicTicket = 241;
    constexpr int32_t Ring = 6001, Jewel = 8001, Armour = 4001, Ruby = 14001, TwoStarOrb = 260;
    constexpr std::pair<int32_t, int64_t> Supplies[] = {
        {EnhancementStone, 300}, {Crystal, 300},   {DivineStone, 60}, {RefiningStone, 100},
        {ProtectionB, 3},        {ProtectionA, 2}, {Clover, 10},      {BasicTicket, 2},
    };
    for (const auto& [item, count] : Supplies) {
        // Adds to the count instead of setting it, so anything already in the bag is kept.
        character.bag.Resources[item] += count;
    }
    const auto give = [&](int32_t infoId, int32_t level, int32_t star) {
        if (auto piece = Bag::MakeEquipment(game, character, infoId)) {
            piece->Level = level;
            piece->Star = star;
            character.bag.Equips.push_back(*piece);
        }
    };
    // The levels suit the handlers' limits: 9 is enough for Transfer, the bare armour qualifies as
    // its target, 16 is where BreakThrough starts, and three equal rubies make one set for
    // UpgradeGems.
    give(Ring, 9, 1);
    give(Armour, 0, 0);
    give(Jewel, 16, 3);
    give(Ruby, 0, 0);
    give(Ruby, 0, 0);
    give(Ruby, 0, 0);
    // 20 orbs allow two merges of 7 and leave 6 over.
    character.bag.Resources[TwoStarOrb] += 20;
}

} // namespace

void AddForgeRules(Rules& rules) {
    rules.On(Request::UpgradeEquip, Enhance);
    rules.On(Request::EquipUpStar, AddStar);
    rules.On(Request::OtherUpgrade, UpgradeAccessory);
    rules.On(Request::ChuyenHoa, Transfer);
    rules.On(Request::DotPhaEquip, BreakThrough);
    rules.On(Request::AttachDaQuyToEquip, Inlay);
    rules.On(Request::RemoveDaQuyFromEquip, TakeGemsOut);
    rules.On(Request::MergeSvo, MergeOrbs);
    rules.On(Request::NangCapLevelNgoc, UpgradeGems);
    rules.On(Request::TaiCheItem, RecycleItems);
    rules.onNewCharacter.push_back(GiveForgeSupplies);
}

} // namespace solvarin::sandbox
