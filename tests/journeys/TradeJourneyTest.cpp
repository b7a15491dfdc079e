#include "characters/Player.hpp"
#include "characters/PlayerManager.hpp"
#include "combat/targeting/OnClickManager.hpp"
#include "items/trade/PopupTrade.hpp"
#include "protocol/records/TradeRecords.hpp"
#include "sandbox/world/Bag.hpp"
#include "tests/support/Journey.hpp"
#include "tests/support/SecondClient.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <sstream>

namespace solvarin {
namespace {

constexpr std::int32_t TrainingHat = 2001, Bean = 282;

/// A trade between this client and a second real one, which runs `solvarin-drive` in a process of its own. Both
/// stand in the village, and the trade is asked for from the partner's menu.
class TradeJourney : public Journey {
protected:
    void SetUp() override { EnterWorld("MayTrang", 1); }

    /// What a character owns, as the server keeps it: stacks by count, equipment by pieces.
    std::map<std::int32_t, std::int64_t> Owned(std::string_view name) {
        return Server().Run([&](sandbox::Game& game) {
            std::map<std::int32_t, std::int64_t> owned;
            const sandbox::Character& who = *game.FindCharacter(name);
            for (const auto& [item, count] : who.bag.Resources) {
                if (count != 0) {
                    owned[item] = count;
                }
            }
            for (const EquipPB& piece : who.bag.Equips) {
                ++owned[piece.infoId];
            }
            return owned;
        });
    }

    /// Starts the partner, asks for the trade and waits for both windows.
    SecondClient& OpenTradeWith(std::string_view partner) {
        SecondClient& other = StartSecondClient();
        other.Play(fmt::format("enter-world {}\nsay ready", partner));
        other.WaitForOutput("ready", 60s);
        AskForTrade(other, partner);
        return other;
    }

    /// Asks a partner in the world for a trade, from its menu, and waits for both windows.
    void AskForTrade(SecondClient& other, std::string_view partner) {
        // Asked while closing the windows that greet it, the partner would find the question over them.
        other.Play("wait-for \"mời bạn giao dịch\" 60\ntap \"Đồng ý\"\nwait-for btnLockTrade 20");
        const std::int64_t id = IdOf(partner);
        WaitUntil([id] { return Game().Players().GetPlayerById(id) != nullptr; }, "the partner in sight", 30s);
        StandBeside(id);
        TapWorld(PositionOf(id) + Vec2{0, 1});
        WaitUntil([id] { return Game().OnClick().IdTargetCurrent() == id; }, "the partner selected");
        Tap("BtnShowInfoTarger");
        Tap(Text("Giao dịch"));
        WaitFor("PopupTrade", 30s);
    }

    /// Where the partner stands; it must be on the map.
    static Vec2 PositionOf(std::int64_t id) {
        const Player* partner = Game().Players().GetPlayerById(id);
        if (!partner) {
            throw StepFailure("the partner has left the map");
        }
        return partner->GetTransform()->Position();
    }

    static Vec2 MyPosition() { return Game().Players().GetMyPlayer().GetTransform()->Position(); }

    /// Walks this player, as a player would, until it stands a short way from the partner: off the partner's figure, so
    /// that a tap finds the partner and not this player, and near enough to keep the partner in sight. Every partner
    /// arrives at the map's spawn point, wherever the trade before left this player.
    void StandBeside(std::int64_t id) {
        constexpr float NearestGap = 2, FarthestGap = 5;
        WaitForRest(id);
        const float gap = PositionOf(id).x - MyPosition().x;
        if (std::abs(gap) >= NearestGap && std::abs(gap) <= FarthestGap) {
            return;
        }
        const bool away = std::abs(gap) < NearestGap;
        const Key key = (gap > 0) == away ? Key::LeftArrow : Key::RightArrow;
        HoldKey(key);
        WaitUntil(
            [&] {
                const float distance = std::abs(PositionOf(id).x - MyPosition().x);
                // The middle of the span, which leaves room for the few steps that the run takes to stop.
                return away ? distance >= NearestGap + 1 : distance <= FarthestGap - 1;
            },
            "this player beside the partner");
        ReleaseKey(key);
        WaitForRest(id);
    }

    /// Waits until neither the partner, who may still be landing on a slow machine, nor this player, whom the camera
    /// follows, has moved for a while, so that a tap lands where the partner is drawn.
    void WaitForRest(std::int64_t id) {
        WaitUntilStill([id] { return std::vector{PositionOf(id), MyPosition()}; },
                       "the partner and this player at rest", 30s);
    }

    std::int64_t IdOf(std::string_view name) {
        return Server().Run([&](sandbox::Game& game) {
            const sandbox::Character* who = game.FindCharacter(name);
            return who ? who->Id() : std::int64_t{0};
        });
    }

    /// Taps the item in the trade's bag list and puts it, or `count` of it, into the offer.
    void Offer(std::int32_t infoId, std::string_view count = {}) {
        if (!Shows("TabHanhTrang")) {
            Tap("btnActiveHanhTrang");
        }
        // The bag list shows what is in view; further down is a drag away.
        const auto shown = [](std::int32_t wanted) -> ItemSlotUI* {
            for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
                if (slot->GetState() == ItemState::TRADE_BAG && (wanted == 0 || slot->idInfoItem == wanted)) {
                    return slot;
                }
            }
            return nullptr;
        };
        WaitUntil([&] { return shown(0) != nullptr; }, "the trade's bag");
        ItemSlotUI* found = shown(infoId);
        for (int drag = 0; drag < 8 && !found; ++drag) {
            Drag("contentBag", {0, 250});
            Wait(200ms);
            found = shown(infoId);
        }
        ASSERT_NE(found, nullptr) << "the item in the trade's bag";
        found->GetNode().SetName("wanted");
        Tap("wanted/thisBtn");
        found->GetNode().SetName("ItemSlot");
        Tap(count.empty() ? "PopupShowInfoEquip/btnUse" : "PopupShowInfoItem/btnUse");
        if (!count.empty()) {
            Type("inputFieldYesNo", count);
            Tap("InputFieldyesBtn");
        }
    }

    void OfferGold(std::string_view gold) {
        Tap("btnsendVang");
        Type("inputFieldYesNo", gold);
        Tap("InputFieldyesBtn");
    }

    static std::vector<const ItemSlotUI*> Offered() {
        std::vector<const ItemSlotUI*> offered;
        for (ItemSlotUI* slot : Ui().GetPopupLayer().GetComponentsInChildren<ItemSlotUI>(Search::ActiveOnly)) {
            if (slot->IdItem != 0 &&
                (slot->GetState() == ItemState::TRADE_SLOT || slot->GetState() == ItemState::JUST_Watch)) {
                offered.push_back(slot);
            }
        }
        return offered;
    }
};

TEST_F(TradeJourney, APieceTwoBeansAndGoldChangeHandsOnceBothHaveLockedAndAccepted) {
    const auto mine = Owned("MayTrang");
    SecondClient& partner = OpenTradeWith("NguoiBan");
    const auto theirs = Owned("NguoiBan");
    // Three minutes to trade, in whole seconds.
    EXPECT_THAT(TextOf("timeTrade"), testing::MatchesRegex("Thời gian giao dịch: 1[0-9][0-9]s"));

    Offer(TrainingHat);
    Offer(Bean, "2");
    Tap("btnsendVang");
    Type("inputFieldYesNo", "-500");
    Tap("InputFieldyesBtn");
    WaitFor(Text("Giá trị nhập không hợp lệ"));
    OfferGold("2000");
    WaitFor(Text("Vàng: 2,000"));
    // 0 takes the gold back, and a later amount offers it again.
    Tap("btnsendVang");
    Type("inputFieldYesNo", "0");
    Tap("InputFieldyesBtn");
    WaitUntilGone(Text("Vàng: 2,000"));
    Tap("btnsendVang");
    Type("inputFieldYesNo", "2000");
    Tap("InputFieldyesBtn");
    WaitFor(Text("Vàng: 2,000"));
    // Escape, in the gold's field, closes the prompt and not the trade behind it.
    Tap("btnsendVang");
    WaitFor(Text("Nhập số lượng Vàng"));
    Wait(400ms);
    PressKey(Key::Escape);
    WaitUntilGone(Text("Nhập số lượng Vàng"));
    EXPECT_TRUE(Shows("btnLockTrade"));
    EXPECT_EQ(Offered().size(), 2);
    Tap("btnLockTrade");

    partner.Play(
        "wait-for \"Đối phương đã khóa giao dịch\" 30\ntap btnLockTrade\nwait-for btnAccecpTrade 30\n"
        "tap btnAccecpTrade\nwait-for \"Giao dịch thành công\" 30");
    WaitFor(Text("Đối phương đã khóa giao dịch"), 30s);
    WaitFor("btnAccecpTrade", 30s);
    Tap("btnAccecpTrade");
    WaitFor(Text("Giao dịch thành công"), 30s);
    partner.Finish();
    WaitUntilGone("PopupTrade");

    auto expectMine = mine;
    expectMine[TrainingHat] -= 1;
    expectMine[Bean] -= 2;
    expectMine[sandbox::Currency::Gold] -= 2000;
    auto expectTheirs = theirs;
    expectTheirs[TrainingHat] += 1;
    expectTheirs[Bean] += 2;
    expectTheirs[sandbox::Currency::Gold] += 2000;
    for (auto* expected : {&expectMine, &expectTheirs}) {
        std::erase_if(*expected, [](const auto& held) { return held.second == 0; });
    }
    EXPECT_EQ(Owned("MayTrang"), expectMine);
    EXPECT_EQ(Owned("NguoiBan"), expectTheirs);
    EXPECT_EQ(Game().Inventory().LaySoLuongVatPham(Bean), mine.at(Bean) - 2) << "the client's own bag";
}

TEST_F(TradeJourney, ATradeCancelledByEitherSideOrCutByALostConnectionMovesNothing) {
    const auto mine = Owned("MayTrang");
    {
        SecondClient& partner = OpenTradeWith("NguoiMot");
        Offer(Bean, "3");
        OfferGold("700");
        partner.Play("tap btnClose");
        WaitFor(Text("Đối phương đã hủy giao dịch"), 30s);
        WaitUntilGone("PopupTrade");

        // The gold of the trade before is gone from the next one's offer, which locks without any.
        AskForTrade(partner, "NguoiMot");
        partner.Play(
            "wait-for \"Đối phương đã khóa giao dịch\" 30\ntexts\nsay shown\n"
            "wait-for \"Đối phương đã hủy giao dịch\" 30");
        Tap("btnLockTrade");
        partner.WaitForOutput("shown", 30s);
        Tap("btnClose");
        const std::string seen = partner.Finish();
        EXPECT_EQ(Server().Requests(Request::LockListItemTrade).back().mapVatPhams.ValueOr(sandbox::Currency::Gold), 0);
        std::vector<std::string> golds;
        std::istringstream lines(seen);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("Vàng: ")) {
                golds.push_back(line);
            }
        }
        EXPECT_THAT(golds, testing::ElementsAre("Vàng: 0", "Vàng: 0")) << "the partner's window";
    }
    {
        OpenTradeWith("NguoiHai").Play("wait-for \"Đối phương đã khóa giao dịch\" 30\ntap btnLockTrade");
        Offer(TrainingHat);
        Tap("btnLockTrade");
        WaitFor(Text("Đối phương đã khóa giao dịch"), 30s);
        StopSecondClients();
        WaitFor(Text("Đối phương đã hủy giao dịch"), 30s);
        WaitUntilGone("PopupTrade");
    }
    EXPECT_EQ(Owned("MayTrang"), mine);
    // The two began alike, and each still holds what it began with.
    EXPECT_EQ(Owned("NguoiMot"), Owned("NguoiHai"));
}

} // namespace
} // namespace solvarin
