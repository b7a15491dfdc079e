/*
 * Moves equipment between the bag, the character and a disciple, and extends, remakes, recycles or
 * sells it. A piece stays in the character's list throughout and its State says where it is; a
 * disciple also keeps the ids of what it wears, and the two have to agree. Most requests name the
 * state a piece must be in before they touch it, while an extension accepts any. Remaking,
 * recycling and selling work out the gain first and end in Exchange, which removes the piece.
 */
#include "core/Config.hpp"
#include "core/catalogues/Recycling.hpp"
#include "core/items/EquipInfo.hpp"
#include "core/items/ItemInfo.hpp"
#include "core/items/ItemType.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Disciples.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

namespace solvarin::sandbox {
namespace {

constexpr int32_t DiscipleOnly = 2;
constexpr int64_t ExtensionMs = 7 * 86'400'000;
constexpr int64_t SilverPerQuality = 2000;

ItemInfo RowOf(Game& game, const EquipPB& piece) {
    const ItemInfo* row = game.catalogues.Find("item_info", &ItemInfo::id, piece.infoId);
    // An item without a row yields a default ItemInfo, so callers go on with its default quality
    // and required strength.
    return row ? *row : ItemInfo{};
}

bool IsForDisciples(Game& game, const EquipPB& piece) {
    const EquipInfo* row = game.catalogues.Find("equip_info", &EquipInfo::id, piece.infoId);
    // A piece without a row counts as one for characters.
    return row && row->typeCharUse == DiscipleOnly;
}

void Wear(Session& session, EquipPB& piece) {
    const ItemInfo row = RowOf(session.game, piece);
    if (IsForDisciples(session.game, piece)) {
        return session.Notice("Trang bị này dành cho đệ tử");
    }
    if (row.expRequire > session.Me().main.Exp) {
        return session.Notice("Sức mạnh của bạn chưa đủ để dùng trang bị này");
    }
    // One piece of a type is worn at a time. The new piece is still in the bag state here, as
    // SetState required, so the loop cannot pick it out.
    for (EquipPB& worn : session.Me().bag.Equips) {
        if (ItemState{worn.State} == ItemState::TRANG_BI && worn.Type == piece.Type) {
            Bag::MoveEquipment(session, worn, ItemState::TUI_DO);
        }
    }
    Bag::MoveEquipment(session, piece, ItemState::TRANG_BI);
    // Comes after both moves, so the character is worked out from the final set of pieces.
    RefreshCharacter(session.game, session.Me());
}

// Gives the notice itself when the bag is full and leaves refreshing the character to the caller,
// since a disciple's piece comes through here too.
bool TakeOff(Session& session, EquipPB& piece) {
    if (!Bag::HasRoomFor(session.Me(), piece.infoId)) {
        session.Notice("Hành trang đã đầy");
        return false;
    }
    Bag::MoveEquipment(session, piece, ItemState::TUI_DO);
    return true;
}

void SetState(Session& session, const PBIntLong& request) {
    const ItemState wanted{request.Key};
    // The target decides where the piece must be now: only a return to the bag starts from the
    // body. Targets that are not supported also look in the bag and end at the notice below.
    const ItemState from = wanted == ItemState::TUI_DO ? ItemState::TRANG_BI : ItemState::TUI_DO;
    EquipPB* piece = Bag::RequireEquipment(session, request.Value, from);
    if (!piece) {
        return;
    }
    if (wanted == ItemState::DROP) {
        Bag::RemoveEquipment(session, piece->Id);
    } else if (wanted == ItemState::TRANG_BI) {
        Wear(session, *piece);
    } else if (wanted != ItemState::TUI_DO) {
        session.Notice("Không thể chuyển trang bị tới đó");
    } else if (TakeOff(session, *piece)) {
        RefreshCharacter(session.game, session.Me());
    }
}

void SetStateForDisciple(Session& session, const PBIntLongLong& request) {
    // Any other state in the request means taking the piece off the disciple.
    const bool wears = ItemState{request.Value1} == ItemState::TRANG_BI_DE_TU;
    DeTuPB* disciple = FindDisciple(session.Me(), request.Value2);
    if (!disciple) {
        return session.Notice("Không tìm thấy đệ tử");
    }
    EquipPB* piece =
        Bag::RequireEquipment(session, request.Value3, wears ? ItemState::TUI_DO : ItemState::TRANG_BI_DE_TU);
    // When taking off, the move to the bag already happens inside this condition, and a full bag
    // ends the request.
    if (!piece || (!wears && !TakeOff(session, *piece))) {
        return;
    }
    if (wears) {
        Bag::MoveEquipment(session, *piece, ItemState::TRANG_BI_DE_TU);
        disciple->listEquips.push_back(piece->Id);
    }

    PropsInfoPB wornByType{disciple->Id};
    // Rebuilds the list from its old contents, so the push_back below does not disturb the loop.
    // Say A and B of types 1 and 2 are worn and C of type 1 is put on: A goes to the bag, the list
    // becomes B, C and the client gets 1 for C and 2 for B.
    for (const int64_t id : std::exchange(disciple->listEquips, {})) {
        EquipPB* worn = Bag::FindEquipment(session.Me(), id);
        // Drops ids that no longer fit, among them the piece just taken off, whose state is now
        // the bag.
        if (!worn || ItemState{worn->State} != ItemState::TRANG_BI_DE_TU) {
            continue;
        }
        if (worn != piece && worn->Type == piece->Type) {
            Bag::MoveEquipment(session, *worn, ItemState::TUI_DO);
        } else {
            disciple->listEquips.push_back(id);
            wornByType.Props[worn->Type] = id;
        }
    }
    session.Send(CMDClient::UPDATE_LIST_EQUIP_DETU, wornByType);
}

void Extend(Session& session, const PBLong& request) {
    EquipPB* piece = Bag::FindEquipment(session.Me(), request.Value);
    if (!piece || !piece->canGiaHan) {
        return session.Notice("Không thể gia hạn trang bị này");
    }
    const auto& costs = Config::gia_han_vat_pham_su_dung;
    // A quality past the end of the table pays its last entry: with five costs, quality 7 uses
    // index 4.
    const int cost = costs.at(std::min<std::size_t>(RowOf(session.game, *piece).quality, costs.size() - 1));
    const bool isCreature = TypeEquip{piece->Type} == TypeEquip::Pet || TypeEquip{piece->Type} == TypeEquip::ThuCuoi;
    // Pets and mounts are paid for with a different item than other equipment. If the payment
    // fails, the piece stays as it is.
    if (Bag::Take(session.game, session.Me(), ItemId(isCreature ? ItemType::DA_LUYEN_THU : ItemType::TINH_THACH),
                  cost)) {
        // Added to the time left and not set in its place, so extending early loses nothing.
        piece->timeRemainNoCount += ExtensionMs;
        piece->Expired = false;
        session.Send(CMDClient::UPDATE_EQUIP, *piece);
        session.Notice("Gia hạn thành công");
    }
}

/// Replaces a piece of the bag by something else.
void Exchange(Session& session, const EquipPB& piece, GeneralItemPB gain, Enum_AddNewItems source) {
    // `piece` may refer to the very entry that goes here, so it must not be read after this call;
    // `gain` is a copy and stays valid.
    Bag::RemoveEquipment(session, piece.Id);
    Bag::Give(session.game, session.Me(), {gain}, source);
}

void RemakeForDisciple(Session& session, const PBLong& request) {
    constexpr int32_t BestDiscipleGrade = 3;
    const EquipPB* piece = Bag::RequireEquipment(session, request.Value, ItemState::TUI_DO);
    if (!piece) {
        return;
    }
    // Types ordered after NGOC have no counterpart here, and a piece for disciples is not remade
    // again.
    if (TypeEquip{piece->Type} > TypeEquip::NGOC || IsForDisciples(session.game, *piece)) {
        return session.Notice("Không thể chuyển đổi trang bị này");
    }
    // Quality 0 becomes grade 1, 2 stays 2, and anything above 3 becomes 3.
    const int32_t grade = std::clamp(RowOf(session.game, *piece).quality, 1, BestDiscipleGrade);
    Exchange(session, *piece, {ItemId(ItemType::E_DE_TU) + piece->Type + grade, 1},
             Enum_AddNewItems::SU_DUNG_VAT_PHAM_MO);
}

/// A piece from +8 pays the forge's silver for its level and stars; a lesser one two stones, an aura its fragments.
void Recycle(Session& session, const PBLong& request) {
    constexpr GeneralItemPB AuraFragments{ItemId(ItemType::MANH_HAO_QUANG), 100};
    constexpr GeneralItemPB Stones{ItemId(ItemType::DA_CUONG_HOA), 2};
    const EquipPB* piece = Bag::RequireEquipment(session, request.Value, ItemState::TUI_DO);
    if (!piece) {
        return;
    }
    const auto reward = Recycling::RewardOf({.equipment = true,
                                             .infoId = piece->infoId,
                                             .quality = RowOf(session.game, *piece).quality,
                                             .level = piece->Level,
                                             .star = piece->Star});
    GeneralItemPB gain = TypeEquip{piece->Type} == TypeEquip::Aura ? AuraFragments : Stones;
    // Only a reward in silver replaces the stones or fragments; with no reward, or one of another
    // item, they stand.
    if (reward && reward->itemId == Recycling::Silver) {
        gain = {Recycling::Silver, reward->count};
    }
    Exchange(session, *piece, gain, Enum_AddNewItems::TAI_CHE);
    session.Send(CMDClient::TAI_CHE_SUCCESS, {"Tái chế thành công"});
}

void Sell(Session& session, const PBLong& request) {
    if (const EquipPB* piece = Bag::RequireEquipment(session, request.Value, ItemState::TUI_DO)) {
        // Quality 0 sells for 2000 silver and quality 3 for 8000.
        const int64_t price = SilverPerQuality * (RowOf(session.game, *piece).quality + 1);
        Exchange(session, *piece, {Currency::Silver, price}, Enum_AddNewItems::BAN_VAT_PHAM_SERVER);
    }
}

} // namespace

void AddEquipmentRules(Rules& rules) {
    rules.On(Request::PlayerSetStateItem, SetState);
    rules.On(Request::PlayerSetStateEquipDeTu, SetStateForDisciple);
    rules.On(Request::GiaHanVatPham, Extend);
    rules.On(Request::BienDoiVatPhamDeTu, RemakeForDisciple);
    rules.On(Request::TaiCheEquip, Recycle);
    rules.On(Request::SellEquipToServer, Sell);
}

} // namespace solvarin::sandbox
