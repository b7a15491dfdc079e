#include "core/items/ItemTypeBuff.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

// The costume collections of the master and the disciples, and the collection book.
namespace solvarin::sandbox {
namespace {

constexpr int32_t Masters = 1;

ItemState PlaceOfCollection(int32_t collection) {
    return collection == Masters ? ItemState::SUU_TAP_SU_PHU : ItemState::SUU_TAP_DE_TU;
}

GalleryPB& GalleryOf(Session& session, int32_t collection) {
    return session.Me().bag.galleryInfoes.at(collection == Masters ? 0 : 1);
}

void Pin(Session& session, int32_t costume) {
    session.Me().pinnedCostume = costume;
    RefreshCharacter(session.game, session.Me());
}

void AddCostume(Session& session, const PBIntLong& request) {
    EquipPB* costume = Bag::RequireEquipment(session, request.Value, ItemState::TUI_DO);
    if (!costume) {
        return;
    }
    if (TypeEquip{costume->Type} != TypeEquip::TrangPhuc) {
        return session.Notice("Bộ sưu tập chỉ nhận cải trang");
    }
    Bag::MoveEquipment(session, *costume, PlaceOfCollection(request.Key));
    GalleryPB& gallery = GalleryOf(session, request.Key);
    gallery.mapSkins[costume->Id] = 0;
    session.Send(CMDClient::GALLERY_SKIN, gallery);
    session.Notice("Đã đưa cải trang vào bộ sưu tập");
}

/// A costume id of 0 takes the costume off.
void PinCostume(Session& session, const PBIntLongLong& request) {
    const int32_t collection = request.Value1;
    const EquipPB* costume = nullptr;
    if (request.Value2 != 0) {
        costume = Bag::RequireEquipment(session, request.Value2, PlaceOfCollection(collection));
        if (!costume) {
            return;
        }
    }
    if (collection == Masters) {
        Pin(session, costume ? costume->infoId : 0);
    }
    session.Send(CMDClient::USE_SKIN_GALLERY, request);
}

void DeleteCostume(Session& session, const PBIntLong& request) {
    const EquipPB* costume = Bag::RequireEquipment(session, request.Value, PlaceOfCollection(request.Key));
    if (!costume) {
        return;
    }
    if (request.Key == Masters && session.Me().pinnedCostume == costume->infoId) {
        Pin(session, 0);
    }
    Bag::RemoveEquipment(session, request.Value);
    GalleryPB& gallery = GalleryOf(session, request.Key);
    gallery.mapSkins.erase(request.Value);
    session.Send(CMDClient::GALLERY_SKIN, gallery);
}

void SwitchStats(Session& session, const PBLongBoolInt& request) {
    if (Bag::RequireEquipment(session, request.Value1, PlaceOfCollection(request.Value3))) {
        GalleryPB& gallery = GalleryOf(session, request.Value3);
        gallery.mapSkins[request.Value1] = request.Value2 ? 1 : 0;
        session.Send(CMDClient::GALLERY_SKIN, gallery);
    }
}

void SwitchSpecialStats(Session& session, const PBLong& request) {
    const bool isOwned = Bag::FindEquipment(session.Me(), request.Value) != nullptr;
    session.Notice(isOwned ? "Đã bật chỉ số đặc biệt" : "Không tìm thấy trang bị");
}

void RollStats(Session& session, const PBLong& request) {
    constexpr int64_t Diamonds = 10, Lowest = 100, Highest = 900;
    EquipPB* costume = Bag::FindEquipment(session.Me(), request.Value);
    if (!costume) {
        session.Notice("Không tìm thấy trang bị");
    } else if (Bag::Take(session.game, session.Me(), Currency::Diamond, Diamonds)) {
        const auto bonus = static_cast<int32_t>(session.game.Random(Lowest, Highest));
        costume->propsSubs = {{static_cast<int32_t>(ItemTypeBuff::PERCENT_HP), bonus}};
        session.Send(CMDClient::UPDATE_EQUIP, *costume);
    }
}

void EnterInBook(Session& session, int32_t infoId) {
    std::vector<int32_t>& book = session.Me().bag.listCollections;
    if (std::ranges::count(book, infoId) == 0) {
        book.push_back(infoId);
    }
    session.Send(CMDClient::COLLECTION_BOOK, {book});
}

void CollectEquipment(Session& session, const PBLong& request) {
    if (const EquipPB* piece = Bag::RequireEquipment(session, request.Value, ItemState::TUI_DO)) {
        EnterInBook(session, piece->infoId);
        Bag::RemoveEquipment(session, request.Value);
    }
}

void CollectItem(Session& session, const PBInt& item) {
    if (Bag::Take(session.game, session.Me(), item.Value, 1)) {
        EnterInBook(session, item.Value);
    }
}

} // namespace

void AddCollectionRules(Rules& rules) {
    rules.On(Request::AddSkinVaoBST, AddCostume);
    rules.On(Request::UseSkinInBST, PinCostume);
    rules.On(Request::XoaSkin, DeleteCostume);
    rules.On(Request::ActiveSkin, SwitchStats);
    rules.On(Request::UseChiSoDBSkin, SwitchSpecialStats);
    rules.On(Request::BatChiSoDBSkinDeTu, SwitchSpecialStats);
    rules.On(Request::ResetSkin, RollStats);
    rules.On(Request::ChangeEquipToCollection, CollectEquipment);
    rules.On(Request::ChangeItemToCollection, CollectItem);
}

} // namespace solvarin::sandbox
