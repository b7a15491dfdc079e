/*
 * Plays a character's requests about equipment, costumes and containers against an in-process
 * sandbox and checks what becomes of its bag. The fixture puts items straight into the bag and
 * reads it back the same way, while the rule under test is reached through the bot's requests.
 * Answers are read with `Take`, which also empties what has gathered, so tests call it once
 * beforehand where earlier messages would spoil the count.
 */
#include "core/items/ItemInfo.hpp"
#include "protocol/records/ChatRecords.hpp"
#include "sandbox/Bot.hpp"
#include "sandbox/Sandbox.hpp"
#include "sandbox/world/Bag.hpp"

#include <gtest/gtest.h>

namespace solvarin::sandbox {
namespace {

class BagRules : public testing::Test {
protected:
    template <class Action>
    auto WithMe(Action action) {
        // The character is looked up anew for each call, and the plain `auto` return hands results
        // back as copies, not as references into the game.
        return server.Run([&](Game& game) { return action(game, *game.FindCharacter(me.Id())); });
    }

    /// The id of the last piece in the bag afterwards.
    int64_t Give(int32_t infoId, int64_t count = 1) {
        // For a stack the id means nothing; the catalogue test calls this for the gift alone.
        // `back()` needs a bag with at least one piece of equipment.
        return WithMe([=](Game& game, Character& character) {
            Bag::Give(game, character, {{infoId, count}}, Enum_AddNewItems::HE_THONG);
            return character.bag.Equips.back().Id;
        });
    }

    ItemState PlaceOf(int64_t id) {
        // A worn piece is still found here, since wearing changes only its state. The id must
        // belong to a piece in the bag, because the result is dereferenced.
        return WithMe([=](Game&, Character& character) { return ItemState{Bag::FindEquipment(character, id)->State}; });
    }

    // Declared before the bot, which is built on it and must be destroyed first.
    Sandbox server{{.manualClock = true}};
    Bot me{server, "MayTrang"};
};

TEST_F(BagRules, WearingSwapsWithWhatIsWornAndNeedsThePower) {
    // The first two are the same item, so the second must push the first back into the bag. The
    // third asks for more power than a newcomer has and must leave the second worn.
    const int64_t first = Give(1001), second = Give(1001), mighty = Give(1007);
    for (const int64_t id : {first, second, mighty}) {
        me.Send(Request::PlayerSetStateItem, {static_cast<int32_t>(ItemState::TRANG_BI), id});
    }
    EXPECT_EQ(PlaceOf(first), ItemState::TUI_DO);
    EXPECT_EQ(PlaceOf(second), ItemState::TRANG_BI);
    EXPECT_EQ(PlaceOf(mighty), ItemState::TUI_DO);
}

TEST_F(BagRules, ANewcomerCanWearEveryPieceOfTheStarterBag) {
    const auto pieces = WithMe([](Game&, Character& character) {
        std::vector<int64_t> ids;
        for (const EquipPB& piece : character.bag.Equips) {
            // Gems are left out, as they are not worn by themselves.
            if (ItemState{piece.State} == ItemState::TUI_DO && TypeEquip{piece.Type} != TypeEquip::NGOC_KHAM) {
                ids.push_back(piece.Id);
            }
        }
        return ids;
    });
    ASSERT_FALSE(pieces.empty());
    // Empties the notices gathered so far, so that the check at the end sees only refusals from
    // the loop.
    me.Take(CMDClient::SERVER_NOTICE);
    for (const int64_t id : pieces) {
        me.Send(Request::PlayerSetStateItem, {static_cast<int32_t>(ItemState::TRANG_BI), id});
        EXPECT_EQ(PlaceOf(id), ItemState::TRANG_BI) << id;
        // Taken off again so that the next piece finds its place free.
        me.Send(Request::PlayerSetStateItem, {static_cast<int32_t>(ItemState::TUI_DO), id});
    }
    EXPECT_TRUE(me.Take(CMDClient::SERVER_NOTICE).empty());
}

TEST_F(BagRules, ACollectedCostumeIsWornUntilItIsDeleted) {
    const int64_t costume = Give(10101);
    me.Send(Request::AddSkinVaoBST, {1, costume});
    me.Send(Request::UseSkinInBST, {1, costume, 0});
    me.Send(Request::XoaSkin, {1, costume});
    const auto skins = me.Take(CMDClient::UPDATE_SKIN);
    ASSERT_EQ(skins.size(), 2);
    // Two updates are expected: putting the costume on shows its id, and deleting it while worn
    // shows 0.
    EXPECT_EQ(skins[0].Key, 10101);
    EXPECT_EQ(skins[1].Key, 0);
}

TEST_F(BagRules, ACollectionGrantsTheBonusesOfTheCostumesInItAndNoMore) {
    constexpr int32_t Hp = 11, Damage = 9;
    me.Send(Request::GetInfoidSkinBSTDT, {1});
    const auto before = me.Take(CMDClient::GALLERY_SKIN);
    ASSERT_EQ(before.size(), 1);
    EXPECT_EQ(before[0].typeGallery, 2);
    // The new character's disciples hold one costume of 8 %.
    EXPECT_EQ(before[0].mapBuffs.ValueOr(Hp), 800);

    const int64_t costume = Give(10102);
    me.Send(Request::AddSkinVaoBST, {2, costume});
    const auto added = me.Take(CMDClient::GALLERY_SKIN);
    ASSERT_EQ(added.size(), 1);
    // Bonuses count in hundredths of a percent: the 800 from before and 600 of the new costume
    // make 1400, and deleting it must lead back to 800.
    EXPECT_EQ(added[0].mapBuffs.ValueOr(Hp), 1400);
    EXPECT_EQ(added[0].mapBuffs.ValueOr(Damage), 1400);

    me.Send(Request::XoaSkin, {2, costume});
    const auto deleted = me.Take(CMDClient::GALLERY_SKIN);
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0].mapBuffs.ValueOr(Hp), 800);
}

TEST_F(BagRules, EveryContainerAndFragmentGivesOnlyItemsOfTheCatalogue) {
    const auto rows = server.Run([](Game& game) { return game.catalogues.Rows<ItemInfo>("item_info"); });
    // Room enough that no gain is refused for want of a place.
    WithMe([](Game&, Character& character) { return character.bag.maxSlotHanhTrang = 100'000; });
    for (const ItemInfo& row : rows) {
        const bool isContainer = row.description.starts_with("Mở ra");
        const bool isFragment = row.description.starts_with("Gom");
        if (!isContainer && !isFragment) {
            continue;
        }
        Give(row.id, 1000);
        // Drops the message about the gift itself, which would otherwise be counted among the
        // gains.
        me.Take(CMDClient::NEW_LIST_EQUIP);
        if (isContainer) {
            me.Send(Request::UseItemResources, {row.id, 2});
        } else {
            me.Send(Request::DoiManhPet, {row.id});
        }
        const auto gains = me.Take(CMDClient::NEW_LIST_EQUIP);
        // A fragment may give nothing even from a thousand, but a container must give something.
        EXPECT_TRUE(isFragment || !gains.empty()) << row.id;
        for (const AddNewItemPB& gain : gains) {
            for (const auto& [id, count] : gain.resourceGifts) {
                EXPECT_EQ(std::ranges::count(rows, id, &ItemInfo::id), 1) << row.id << " gives " << id;
            }
        }
    }
}

} // namespace
} // namespace solvarin::sandbox
