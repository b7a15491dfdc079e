/*
 * Fills a new character in steps: level and points, a starting bag, special items, then a refresh
 * of the stats. The steps share the one Character and build on each other, so their order of
 * registration matters. Equipment is made by Bag::MakeEquipment and appended to the bag's Equips,
 * while things that stack are counts in Resources, keyed by item id.
 */
#include "core/catalogues/GameTables.hpp"
#include "core/items/ItemType.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Vitals.hpp"

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstLevel = 1;
constexpr int32_t BagSlots = 60;
constexpr int32_t ChestSlots = 40;

// A missing row falls back to a default PlayerLevelUpInfo, so the character still gets level 1 and
// a home map, chosen by its type.
void GiveLevel(Game& game, Character& character) {
    const auto* row = game.catalogues.Find("levelup_info", &PlayerLevelUpInfo::level, FirstLevel);
    const PlayerLevelUpInfo level = row ? *row : PlayerLevelUpInfo{};
    character.main.Level = FirstLevel;
    character.main.Exp = level.exp;
    character.points.pointTotal = level.tiemnangPoint;
    character.skills.pointUpSkill = level.skillPoint;
    character.lastRoom.mapId = HomeMapOf(character.main.Type);
}

// When MakeEquipment yields nothing, the piece is left out and the rest of the setup goes on.
void GiveEquipment(Game& game, Character& character, int32_t infoId, ItemState state) {
    if (const auto item = Bag::MakeEquipment(game, character, infoId, state)) {
        character.bag.Equips.push_back(*item);
    }
}

void GiveBag(Game& game, Character& character) {
    constexpr int32_t TrainingSword = 1001, TrainingHat = 2001, TrainingArmour = 4001;
    constexpr int32_t EnhancementStone = 11, Bread = 38, Bean = 282;
    // Replaces the whole bag, so anything put there earlier would be lost. GiveBag therefore has
    // to run before the other steps that add items.
    character.bag = {.playerId = character.Id(),
                     .Resources = {{Currency::Silver, 100'000},
                                   {Currency::Diamond, 500},
                                   {Currency::RedDiamond, 100},
                                   {Currency::Gold, 5000},
                                   {EnhancementStone, 10},
                                   {Bread, 20},
                                   {Bean, 30}},
                     .maxSlotHanhTrang = BagSlots,
                     .maxSlotRuongDo = ChestSlots,
                     .galleryInfoes = {{.typeGallery = 1}, {.typeGallery = 2}}};
    GiveEquipment(game, character, TrainingSword, ItemState::TRANG_BI);
    GiveEquipment(game, character, TrainingArmour, ItemState::TRANG_BI);
    GiveEquipment(game, character, TrainingHat, ItemState::TUI_DO);
}

/// One of everything that puts on a show.
void GiveWonders(Game& game, Character& character) {
    using enum ItemType;
    constexpr int32_t CloudCat = 11001;
    // Counts through the ids from the first orb to the seventh, which relies on them being
    // consecutive.
    for (int32_t orb = ItemId(SOLVARIN_1_SAO); orb <= ItemId(SOLVARIN_7_SAO); ++orb) {
        character.bag.Resources[orb] = 1;
    }
    for (const ItemType item :
         {VE_TINH_SINH_LUC, BONG_TAI_HOPLINH, SACH_MO_TUYET_KI_KHIEN_NANG_LUONG, SACH_MO_TUYET_KI_HOA_KHI_KHONG_LO}) {
        character.bag.Resources[ItemId(item)] = 1;
    }
    GiveEquipment(game, character, CloudCat, ItemState::TUI_DO);
}

/// A sword that shows what enhancement, refining and a gem do, and that a newcomer already has the power to wear.
void GiveHeirloom(Game& game, Character& character) {
    using enum ItemTypeBuff;
    constexpr int32_t TrainingSword = 1001, Ruby = 14001;
    auto sword = Bag::MakeEquipment(game, character, TrainingSword);
    // The gem is a piece of equipment in its own right, with a state that marks it as set into
    // something.
    const auto gem = Bag::MakeEquipment(game, character, Ruby, ItemState::NGOC_KHAM_DA_SU_DUNG);
    // Both or neither: the sword refers to the gem by id, so the gem must be in the same bag for
    // that reference to lead anywhere.
    if (sword && gem) {
        sword->Level = 9;
        sword->Star = 2;
        sword->canTrade = false;
        sword->propsSubs = {{static_cast<int32_t>(PERCENT_HP), 350}};
        sword->listNgocKhams = {gem->Id};
        character.bag.Equips.insert(character.bag.Equips.end(), {*sword, *gem});
    }
}

/// Something for every slot, filter and button of the bag.
void GiveKeepsakes(Game& game, Character& character) {
    using enum ItemType;
    constexpr int32_t Trousers = 3001, Shoes = 5001, Gloves = 7001, Title = 13001, Aura = 39001, Mount = 12001;
    constexpr int32_t Cloak = 9001;
    // Comes to 604,800,000 ms. The product is worked out in int before it is widened, so a much
    // longer span, such as 30 days, would overflow unless a factor is made 64-bit.
    constexpr int64_t WeekMs = 7 * 86'400'000;
    for (const int32_t piece : {Trousers, Shoes, Gloves, Title, Aura, Mount}) {
        GiveEquipment(game, character, piece, ItemState::TUI_DO);
    }
    // Made here rather than through GiveEquipment, because the two time-limit fields must be set
    // before the piece is copied into the bag.
    if (auto cloak = Bag::MakeEquipment(game, character, Cloak)) {
        cloak->canGiaHan = true;
        cloak->timeRemainNoCount = WeekMs;
        character.bag.Equips.push_back(*cloak);
    }
    constexpr std::pair<ItemType, int64_t> Stacks[] = {
        {TINH_THACH, 1500},         {MO_RONG_HANH_TRANG, 1}, {THE_KINH_NGHIEM, 3}, {THE_X2_VANG, 1},
        {RUONG_BI_AN, 25},          {THE_DOI_TEN, 1},        {TUI_NGOC_LV0, 12},   {MANH_SACH_TUYET_KI_SUPERVANXA, 10},
        {VAT_PHAM_SU_KIEN_TET_5, 2}};
    for (const auto& [item, count] : Stacks) {
        // Sets the count rather than adding to it, so an item that an earlier step also gave would
        // end up with the number from this table.
        character.bag.Resources[ItemId(item)] = count;
    }
}

// Comes last so that the level and equipment are in place when the refresh runs; Restore then
// works on the refreshed character.
void GiveStats(Game& game, Character& character) {
    RefreshCharacter(game, character);
    Restore(game, character);
}

} // namespace

// GiveLevel and GiveBag lay the ground, the next three add to the bag, and GiveStats needs them
// all done. A new step that gives items belongs between GiveBag and GiveStats.
void AddNewCharacterRules(Rules& rules) {
    rules.onNewCharacter.push_back(GiveLevel);
    rules.onNewCharacter.push_back(GiveBag);
    rules.onNewCharacter.push_back(GiveWonders);
    rules.onNewCharacter.push_back(GiveHeirloom);
    rules.onNewCharacter.push_back(GiveKeepsakes);
    rules.onNewCharacter.push_back(GiveStats);
}

} // namespace solvarin::sandbox
