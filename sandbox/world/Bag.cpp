#include "sandbox/world/Bag.hpp"

#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemType.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox::Bag {
namespace {

bool IsCurrency(int32_t itemId) {
    using namespace Currency;
    return std::ranges::count(std::initializer_list<int32_t>{Silver, Diamond, RedDiamond, Gold, Activity}, itemId) > 0;
}

const ItemInfo* FindItem(Game& game, int32_t itemId) {
    return game.catalogues.Find("item_info", &ItemInfo::id, itemId);
}

} // namespace

int64_t Count(const Character& character, int32_t itemId) {
    return character.bag.Resources.ValueOr(itemId);
}

bool Take(Game& game, Character& character, int32_t itemId, int64_t count) {
    const int64_t held = Count(character, itemId);
    if (count < 0 || held < count) {
        if (Session* owner = game.FindPlayer(character.Id())) {
            const ItemInfo* info = FindItem(game, itemId);
            owner->Notice(fmt::format("Không đủ {}", info ? info->name : "vật phẩm"));
        }
        return false;
    }
    character.bag.Resources[itemId] = held - count;
    if (held == count && !IsCurrency(itemId)) {
        character.bag.Resources.erase(itemId);
    }
    game.SendTo(character.Id(), CMDClient::UPDATE_RESOURCE, {.Resources = {{itemId, held - count}}});
    return true;
}

void Give(Game& game, Character& character, const std::vector<GeneralItemPB>& items, Enum_AddNewItems source) {
    AddNewItemPB gained{.Type = static_cast<int32_t>(source)};
    for (const GeneralItemPB& item : items) {
        if (game.catalogues.Find("equip_info", &EquipInfo::id, item.infoId)) {
            for (int64_t i = 0; i < item.Number; ++i) {
                gained.listEquips.push_back(MakeEquipment(game, character, item.infoId).value());
                character.bag.Equips.push_back(gained.listEquips.back());
            }
            continue;
        }
        gained.resourceGifts[item.infoId] += item.Number;
        if (ItemType{item.infoId} == ItemType::EXP) {
            GiveExp(game, character, item.Number);
        } else {
            gained.mapResources[item.infoId] = character.bag.Resources[item.infoId] += item.Number;
        }
    }
    game.SendTo(character.Id(), CMDClient::NEW_LIST_EQUIP, gained);
}

void GivePiece(Game& game, Character& character, EquipPB piece, Enum_AddNewItems source) {
    piece.playerId = character.Id();
    piece.State = static_cast<int32_t>(ItemState::TUI_DO);
    character.bag.Equips.push_back(piece);
    game.SendTo(character.Id(), CMDClient::NEW_LIST_EQUIP,
                {.listEquips = {std::move(piece)}, .Type = static_cast<int32_t>(source)});
}

int64_t FreeSlots(const Character& character) {
    const BagPB& bag = character.bag;
    const auto stacks = std::ranges::count_if(
        bag.Resources, [](const auto& stack) { return stack.second > 0 && !IsCurrency(stack.first); });
    const auto pieces = std::ranges::count(bag.Equips, static_cast<int32_t>(ItemState::TUI_DO), &EquipPB::State);
    return bag.maxSlotHanhTrang - stacks - pieces;
}

int64_t SlotsNeeded(const Character& character, const std::vector<int32_t>& stacks, std::size_t pieces) {
    const auto newStacks = std::ranges::count_if(
        stacks, [&](int32_t itemId) { return !IsCurrency(itemId) && Count(character, itemId) <= 0; });
    return newStacks + static_cast<int64_t>(pieces);
}

bool HasRoomFor(const Character& character, int32_t itemId) {
    return SlotsNeeded(character, {itemId}, 0) <= FreeSlots(character);
}

std::optional<EquipPB> MakeEquipment(Game& game, const Character& owner, int32_t infoId, ItemState state) {
    const EquipInfo* info = game.catalogues.Find("equip_info", &EquipInfo::id, infoId);
    if (!info) {
        return std::nullopt;
    }
    const ItemInfo* item = FindItem(game, infoId);
    EquipPB piece{.Id = game.NewId(),
                  .playerId = owner.Id(),
                  .infoId = infoId,
                  .Type = info->type,
                  .State = static_cast<int32_t>(state),
                  .Quality = item ? item->quality : 0,
                  .canTrade = true};
    for (const InfoBuff& buff : ParseBuffs(info->infoBuff)) {
        piece.propsMains[buff.typeBuff] = buff.valueBuff;
    }
    return piece;
}

EquipPB* FindEquipment(Character& character, int64_t id) {
    const auto found = std::ranges::find(character.bag.Equips, id, &EquipPB::Id);
    return found == character.bag.Equips.end() ? nullptr : &*found;
}

EquipPB* RequireEquipment(Session& session, int64_t id, ItemState place) {
    EquipPB* piece = FindEquipment(session.Me(), id);
    if (!piece || ItemState{piece->State} != place) {
        session.Notice("Không tìm thấy trang bị");
        return nullptr;
    }
    return piece;
}

void MoveEquipment(Session& session, EquipPB& piece, ItemState place) {
    piece.State = static_cast<int32_t>(place);
    session.Send(CMDClient::UPDATE_STATE_ITEM, {{{piece.Id, piece.State}}});
}

void RemoveEquipment(Session& session, int64_t id) {
    std::erase_if(session.Me().bag.Equips, [id](const EquipPB& piece) { return piece.Id == id; });
    session.Send(CMDClient::REMOVE_EQUIP, {{id}});
}

} // namespace solvarin::sandbox::Bag
