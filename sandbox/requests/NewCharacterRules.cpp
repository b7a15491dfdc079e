#include "core/catalogues/GameTables.hpp"
#include "core/items/ItemType.hpp"
#include "sandbox/game/Game.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Maps.hpp"
#include "sandbox/world/Vitals.hpp"

namespace solvarin::sandbox {
namespace {

constexpr int32_t FirstLevel = 1;
constexpr int32_t BagSlots = 60;
constexpr int32_t ChestSlots = 40;

void GiveLevel(Game& game, Character& character) {
    const auto* row = game.catalogues.Find("levelup_info", &PlayerLevelUpInfo::level, FirstLevel);
    const PlayerLevelUpInfo level = row ? *row : PlayerLevelUpInfo{};
    character.main.Level = FirstLevel;
    character.main.Exp = level.exp;
    character.points.pointTotal = level.tiemnangPoint;
    character.skills.pointUpSkill = level.skillPoint;
    character.lastRoom.mapId = HomeMapOf(character.main.Type);
}

void GiveEquipment(Game& game, Character& character, int32_t infoId, ItemState state) {
    if (const auto item = Bag::MakeEquipment(game, character, infoId, state)) {
        character.bag.Equips.push_back(*item);
    }
}

void GiveBag(Game& game, Character& character) {
    constexpr int32_t TrainingSword = 1001, TrainingHat = 2001, TrainingArmour = 4001;
    constexpr int32_t EnhancementStone = 11, Bread = 38, Bean = 282;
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
    for (int32_t orb = ItemId(SOLVARIN_1_SAO); orb <= ItemId(SOLVARIN_7_SAO); ++orb) {
        character.bag.Resources[orb] = 1;
    }
    for (const ItemType item :
         {VE_TINH_SINH_LUC, BONG_TAI_PORATA, SACH_MO_TUYET_KI_KHIEN_NANG_LUONG, SACH_MO_TUYET_KI_HOA_KHI_KHONG_LO}) {
        character.bag.Resources[ItemId(item)] = 1;
    }
    GiveEquipment(game, character, CloudCat, ItemState::TUI_DO);
}

void GiveStats(Game& game, Character& character) {
    RefreshCharacter(game, character);
    Restore(game, character);
}

} // namespace

void AddNewCharacterRules(Rules& rules) {
    rules.onNewCharacter.push_back(GiveLevel);
    rules.onNewCharacter.push_back(GiveBag);
    rules.onNewCharacter.push_back(GiveWonders);
    rules.onNewCharacter.push_back(GiveStats);
}

} // namespace solvarin::sandbox
