#pragma once

#include "core/items/ItemKinds.hpp"
#include "core/items/ItemSources.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "sandbox/game/Game.hpp"

/// Giving and taking items. Currencies are items like any other. The owner is told, if it is in the game.
namespace solvarin::sandbox::Bag {

int64_t Count(const Character& character, int32_t itemId);

/// Takes nothing unless there is enough, and then says what is lacking.
bool Take(Game& game, Character& character, int32_t itemId, int64_t count);

/// Gives stacks, equipment (one piece for each of `Number`) and experience, even to a full bag.
/// The source decides whether the client opens its reward window.
void Give(Game& game, Character& character, const std::vector<GeneralItemPB>& items, Enum_AddNewItems source);

/// Puts a piece that existed elsewhere (a trade, the market) into the bag, even a full one.
void GivePiece(Game& game, Character& character, EquipPB piece, Enum_AddNewItems source);

/// How many slots the items would take that are not yet in the bag.
int64_t SlotsNeeded(const Character& character, const std::vector<int32_t>& stacks, std::size_t pieces);
/// Slots that nothing takes.
int64_t FreeSlots(const Character& character);

/// Whether the item has a free slot or a stack to go to.
bool HasRoomFor(const Character& character, int32_t itemId);

/// A new piece with its catalogue bonuses, not yet in the bag. None for an item that is no equipment.
std::optional<EquipPB> MakeEquipment(Game& game, const Character& owner, int32_t infoId,
                                     ItemState state = ItemState::TUI_DO);

/// Null if the character does not own that piece.
EquipPB* FindEquipment(Character& character, int64_t id);

/// Null unless the player has that piece in that place, and then says so.
EquipPB* RequireEquipment(Session& session, int64_t id, ItemState place);

void MoveEquipment(Session& session, EquipPB& piece, ItemState place);
void RemoveEquipment(Session& session, int64_t id);

} // namespace solvarin::sandbox::Bag
