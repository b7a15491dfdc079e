/*
 * Request handlers move costumes and gems between the bag and two collections, one for the master
 * and one for the disciples. A piece stays in bag.Equips throughout: its State says where it
 * belongs, and the collection's GalleryPB lists its id. The two records must change together,
 * because Tally counts a costume only when both agree. Changes to a collection's costumes, gems or
 * level end in SendGallery, which works out the totals afresh before sending them. Paid steps
 * check all their costs before taking the first.
 */
#include "core/Config.hpp"
#include "core/catalogues/ForgeTables.hpp"
#include "core/items/ItemTypeBuff.hpp"
#include "sandbox/world/Bag.hpp"
#include "sandbox/world/Vitals.hpp"

#include <algorithm>

// The costume collections of the master and the disciples, their enhancement and gems, and the collection book.
namespace solvarin::sandbox {
namespace {

constexpr int32_t Masters = 1;
constexpr int32_t Crystal = 9;
constexpr int32_t Clover = 70;
constexpr int32_t PaidInSilver = 1;
constexpr int64_t WholeChance = 100'000; ///< Catalogue rates are thousandths of a percent.

// Collection 1 is the master's and any other number means the disciples', here as in GalleryOf and
// Tally.
ItemState PlaceOfCollection(int32_t collection) {
    return collection == Masters ? ItemState::SUU_TAP_SU_PHU : ItemState::SUU_TAP_DE_TU;
}

GalleryPB& GalleryOf(Session& session, int32_t collection) {
    // Uses at(), so it throws if the character has fewer than two galleries.
    return session.Me().bag.galleryInfoes.at(collection == Masters ? 0 : 1);
}

/// What a collection grants: the bonuses of every costume in it and of every gem set into it, added up.
void Tally(Character& character, int32_t collection) {
    GalleryPB& gallery = character.bag.galleryInfoes.at(collection == Masters ? 0 : 1);
    // The totals are rebuilt from nothing, so calling this again does not count a piece twice.
    gallery.mapBuffs.clear();
    gallery.propsNgocKhams.clear();
    for (const EquipPB& piece : character.bag.Equips) {
        const bool costume =
            ItemState{piece.State} == PlaceOfCollection(collection) && gallery.mapSkins.contains(piece.Id);
        // Gems are known by their place in listNgocKhams alone, whatever their State. A gem's
        // bonus enters both totals: a costume with 200 and a gem with 50 of the same buff give 250
        // in mapBuffs and 50 in propsNgocKhams.
        const bool gem = std::ranges::count(gallery.listNgocKhams, piece.Id) > 0;
        if (!costume && !gem) {
            continue;
        }
        for (const auto* props : {&piece.propsMains, &piece.propsSubs}) {
            for (const auto& [buff, value] : *props) {
                gallery.mapBuffs[buff] += value;
                if (gem) {
                    gallery.propsNgocKhams[buff] += value;
                }
            }
        }
    }
}

void SendGallery(Session& session, int32_t collection) {
    Tally(session.Me(), collection);
    session.Send(CMDClient::GALLERY_SKIN, GalleryOf(session, collection));
}

int32_t CurrencyOf(int32_t type) {
    return type == PaidInSilver ? Currency::Silver : Currency::Gold;
}

/// Whether the player owns all of these; says so when not.
bool Affords(Session& session, std::initializer_list<std::pair<int32_t, int64_t>> costs) {
    // Takes nothing, so a caller can check every cost before the first payment and never leave one
    // half paid. Each pair is checked by itself: an item listed twice would not be added up. Costs
    // of zero are passed over.
    for (const auto& [item, count] : costs) {
        if (count > 0 && Bag::Count(session.Me(), item) < count) {
            session.Notice("Không đủ nguyên vật liệu");
            return false;
        }
    }
    return true;
}

/// One attempt at the collection's next level, paid whatever the outcome; a clover doubles the chance and a failure
/// costs the row's levels.
void Enhance(Session& session, const PBIntIntBool& wish) {
    // Any value but 1 becomes 2, so the rest of the handler deals with just two collections.
    const int32_t collection = wish.Value1 == Masters ? Masters : Masters + 1;
    GalleryPB& gallery = GalleryOf(session, collection);
    // Start is the collection's level. The row wanted is that of the next level, and having none
    // means the top is reached.
    const auto* row = session.game.catalogues.Find("upgrade_BST", &CUONG_HOA_BST::level, gallery.Start + 1);
    if (!row) {
        return session.Notice("Bộ sưu tập đã đạt cấp tối đa");
    }
    const int32_t currency = CurrencyOf(wish.Value2);
    if (!Affords(session, {{Crystal, row->numberPhaLe}, {currency, row->numberKimlang}})) {
        return;
    }
    Bag::Take(session.game, session.Me(), Crystal, row->numberPhaLe);
    Bag::Take(session.game, session.Me(), currency, row->numberKimlang);
    // The clover is taken only when the player asked for it. Without one in the bag the attempt
    // still goes ahead, at the plain chance.
    const bool lucky = wish.Value3 && Bag::Take(session.game, session.Me(), Clover, 1);
    // A rate of 30,000 wins on 30,000 of the 100,000 equally likely rolls, or 30%; a clover makes
    // it 60,000. From 100,000 up success is certain.
    const int64_t chance = lucky ? int64_t{row->rate} * 2 : row->rate;
    if (session.game.Random(1, WholeChance) <= chance) {
        gallery.Start = row->level;
        session.Notice("Cường hóa thành công!");
    } else {
        // Never falls below 0: level 2 with a loss of 3 ends at 0. Gems already set stay in, but
        // Inlay accepts no more until the level again exceeds their number.
        gallery.Start = std::max(0, gallery.Start - row->loseLevel);
        session.Notice("Cường hóa thất bại!");
    }
    SendGallery(session, collection);
}

/// A gem from the bag goes into the next socket that the level has opened, for that socket's price.
void Inlay(Session& session, const PBIntLongInt& wish) {
    const int32_t collection = wish.Value1 == Masters ? Masters : Masters + 1;
    EquipPB* gem = Bag::RequireEquipment(session, wish.Value2, ItemState::TUI_DO);
    if (!gem) {
        return;
    }
    if (TypeEquip{gem->Type} != TypeEquip::NGOC_KHAM) {
        return session.Notice("Không có ngọc để khảm");
    }
    // The number of gems already set is also the index of the next socket and of its price. At
    // level 3 with two gems, set is 2, so the third socket is open at price [2]; a fourth gem
    // needs level 4.
    const std::size_t set = GalleryOf(session, collection).listNgocKhams.size();
    if (static_cast<int64_t>(set) >= GalleryOf(session, collection).Start || set >= Config::XuKhamNgocRate.size()) {
        return session.Notice("Bộ sưu tập không còn ô trống để khảm");
    }
    const int32_t currency = CurrencyOf(wish.Value3);
    const int64_t money = wish.Value3 == PaidInSilver ? Config::XuKhamNgocRate[set] : Config::KimlangKhamNgocRate[set];
    // The bound checked above is the size of XuKhamNgocRate, so the other two price tables need at
    // least as many entries.
    const int64_t diamonds = Config::KcKhamNgocRate[set];
    if (!Affords(session, {{currency, money}, {Currency::Diamond, diamonds}})) {
        return;
    }
    Bag::Take(session.game, session.Me(), currency, money);
    if (diamonds > 0) {
        Bag::Take(session.game, session.Me(), Currency::Diamond, diamonds);
    }
    const int64_t gemId = wish.Value2;
    // The gem is looked up again by its id, so that the move does not rely on a pointer obtained
    // before the payments.
    Bag::MoveEquipment(session, *Bag::FindEquipment(session.Me(), gemId), ItemState::NGOC_KHAM_DA_SU_DUNG);
    GalleryOf(session, collection).listNgocKhams.push_back(gemId);
    session.Notice("Khảm ngọc thành công!");
    SendGallery(session, collection);
}

/// Every gem of the collection goes back to the bag, for nothing, while the bag has room for them.
void TakeGemsOut(Session& session, const PBInt& wish) {
    const int32_t collection = wish.Value == Masters ? Masters : Masters + 1;
    std::vector<int64_t>& gems = GalleryOf(session, collection).listNgocKhams;
    if (gems.empty()) {
        return session.Notice("Chưa có ngọc khảm trong bộ sưu tập");
    }
    // All or nothing: with three gems and two free slots, none is taken out.
    if (Bag::FreeSlots(session.Me()) < static_cast<int64_t>(gems.size())) {
        return session.Notice("Hành trang không đủ chỗ trống");
    }
    // The list is emptied first and the loop runs over the ids taken from it. An id with no
    // matching piece is skipped, and is gone from the list too.
    const std::vector<int64_t> taken = std::exchange(gems, {});
    for (const int64_t id : taken) {
        if (EquipPB* gem = Bag::FindEquipment(session.Me(), id)) {
            Bag::MoveEquipment(session, *gem, ItemState::TUI_DO);
        }
    }
    session.Notice("Đã gỡ toàn bộ ngọc khảm");
    SendGallery(session, collection);
}

void Pin(Session& session, int32_t costume) {
    // Holds the costume's infoId, its kind, and not the id of one piece; 0 means that none is
    // worn.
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
    // A new costume starts with its switch at 0, which SwitchStats can set to 1. Without this
    // entry Tally would pass the costume over, even with its State changed.
    GalleryOf(session, request.Key).mapSkins[costume->Id] = 0;
    SendGallery(session, request.Key);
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
    // Only the master's collection changes what the character wears. For the disciples' the
    // request is just sent back as the answer.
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
    // This check reads costume, so it must come before RemoveEquipment takes the piece away. It
    // compares kinds, because pinnedCostume holds an infoId.
    if (request.Key == Masters && session.Me().pinnedCostume == costume->infoId) {
        Pin(session, 0);
    }
    Bag::RemoveEquipment(session, request.Value);
    GalleryOf(session, request.Key).mapSkins.erase(request.Value);
    SendGallery(session, request.Key);
}

void SwitchStats(Session& session, const PBLongBoolInt& request) {
    // The ownership check also keeps mapSkins[...] from adding an entry for a piece that is not in
    // this collection.
    if (Bag::RequireEquipment(session, request.Value1, PlaceOfCollection(request.Value3))) {
        GalleryOf(session, request.Value3).mapSkins[request.Value1] = request.Value2 ? 1 : 0;
        SendGallery(session, request.Value3);
    }
}

/// The disciples share one collection here, whichever is asked for.
void SendDisciplesGallery(Session& session, const PBLong& /*disciple*/) {
    SendGallery(session, Masters + 1);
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
        // A roll replaces all the sub-stats with a single PERCENT_HP bonus from 100 to 900, both
        // ends included. Too few diamonds leave the costume as it was.
        costume->propsSubs = {{static_cast<int32_t>(ItemTypeBuff::PERCENT_HP), bonus}};
        session.Send(CMDClient::UPDATE_EQUIP, *costume);
    }
}

void EnterInBook(Session& session, int32_t infoId) {
    std::vector<int32_t>& book = session.Me().bag.listCollections;
    // The book holds each id once, but is sent to the client even when nothing was added.
    if (std::ranges::count(book, infoId) == 0) {
        book.push_back(infoId);
    }
    session.Send(CMDClient::COLLECTION_BOOK, {book});
}

void SendBook(Session& session) {
    session.Send(CMDClient::COLLECTION_BOOK, {session.Me().bag.listCollections});
}

void CollectEquipment(Session& session, const PBLong& request) {
    if (const EquipPB* piece = Bag::RequireEquipment(session, request.Value, ItemState::TUI_DO)) {
        // The infoId is read before the piece is removed, as the pointer must not be used
        // afterwards. A kind that the book already has is still used up.
        EnterInBook(session, piece->infoId);
        Bag::RemoveEquipment(session, request.Value);
    }
}

void CollectItem(Session& session, const PBInt& item) {
    // Payment comes first, so an item that the player does not own never enters the book.
    if (Bag::Take(session.game, session.Me(), item.Value, 1)) {
        EnterInBook(session, item.Value);
    }
}

/// Two costumes in the master's collection, one in the disciples' and one in the bag to add; two gems to set; and a
/// few things already in the collection book.
void GiveCostumes(Game& game, Character& character) {
    constexpr int32_t Bean = 282, Sword = 1001, Ruby = 14001, Cat = 11001;
    character.bag.listCollections = {Sword, Ruby, Cat, Bean, Clover, Crystal};
    constexpr int32_t Sapphire = 14002, Emerald = 14003;
    for (const int32_t gem : {Sapphire, Emerald}) {
        if (const auto piece = Bag::MakeEquipment(game, character, gem, ItemState::TUI_DO)) {
            character.bag.Equips.push_back(*piece);
        }
    }
    constexpr int32_t Strongman = 10101, Gale = 10103, Ironclad = 10104, Heroine = 10105;
    const std::pair<int32_t, ItemState> Costumes[] = {{Strongman, ItemState::SUU_TAP_SU_PHU},
                                                      {Gale, ItemState::SUU_TAP_SU_PHU},
                                                      {Ironclad, ItemState::SUU_TAP_DE_TU},
                                                      {Heroine, ItemState::TUI_DO}};
    for (const auto& [infoId, place] : Costumes) {
        const auto costume = Bag::MakeEquipment(game, character, infoId, place);
        if (!costume) {
            continue;
        }
        character.bag.Equips.push_back(*costume);
        // Costumes placed straight into a collection need their mapSkins entry as well, just as
        // AddCostume makes one. The one left in the bag gets none.
        if (place != ItemState::TUI_DO) {
            const int32_t collection = place == ItemState::SUU_TAP_SU_PHU ? Masters : Masters + 1;
            character.bag.galleryInfoes.at(collection == Masters ? 0 : 1).mapSkins[costume->Id] = 0;
        }
    }
    // Tally is called directly because a new character has no session here to send a gallery to.
    // It must follow the loop, or the costumes' bonuses would be left out.
    Tally(character, Masters);
    Tally(character, Masters + 1);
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
    rules.On(Request::GetInfoSuuTam, SendBook);
    rules.On(Request::GetInfoidSkinBSTDT, SendDisciplesGallery);
    rules.On(Request::DucLoBST, Enhance);
    rules.On(Request::KhamNgocBST, Inlay);
    rules.On(Request::GoNgocKhamBST, TakeGemsOut);
    rules.onNewCharacter.push_back(GiveCostumes);
}

} // namespace solvarin::sandbox
