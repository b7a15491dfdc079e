/*
 * Enters gift codes on the welfare page and checks what the sandbox server answers, what it pays
 * and which requests reached it. SetUp walks to the code tab, so each test starts at an empty
 * field. One test follows a code through payment and refusal, the other the list of codes and the
 * state of the tab when it is reopened.
 */
#include "items/shop/events/PopupSuKien.hpp"
#include "items/welfare/PhucLoi.hpp"
#include "items/welfare/TabGifcode.hpp"
#include "protocol/records/ValueRecords.hpp"
#include "tests/support/Journey.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/InventoryState.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

constexpr std::int32_t Diamond = 2;

/// The gift codes of the welfare page, which the sandbox knows and pays once.
class GiftCodeJourney : public Journey {
protected:
    void SetUp() override {
        AllowInLog("TabGioiThieu");
        AllowInLog("ThanhTuu");
        EnterWorld("MaQua", 1);
        Tap(Text("Mời bạn"));
        WaitFor("PhucLoi");
        Tap(Text("Gift code"));
        WaitFor("inputCode");
    }

    static std::int64_t Held(std::int32_t item) { return Game().Inventory().LaySoLuongVatPham(item); }
};

TEST_F(GiftCodeJourney, AKnownCodeIsPaidOnceAndRefusedTheSecondTime) {
    const std::int64_t diamonds = Held(Diamond);
    Type("inputCode", "SOLVARIN");
    Tap(Text("Nhận quà"));
    // The code pays 50 diamonds; the same sum is checked again at the end, after two refusals that
    // must add nothing.
    WaitUntil([&] { return Held(Diamond) == diamonds + 50; }, "the code's diamonds");
    EXPECT_EQ(TextOf("inputCode"), "Nhập mã quà tặng") << "the field is emptied";
    Tap("PopupReward/btnClose");

    Type("inputCode", "SOLVARIN");
    Tap(Text("Nhận quà"));
    WaitFor(Text("Bạn đã sử dụng mã quà tặng này"));
    Type("inputCode", "KHONGCO");
    Tap(Text("Nhận quà"));
    WaitFor(Text("Mã quà tặng không tồn tại"));
    EXPECT_EQ(Held(Diamond), diamonds + 50);
    // The repeated and the unknown code are sent as well, so three taps make three requests; the
    // first is at index 0.
    ASSERT_EQ(Server().Requests(Request::UseGiftCode).size(), 3u);
    EXPECT_EQ(Server().Requests(Request::UseGiftCode)[0].Value, "SOLVARIN");
}

TEST_F(GiftCodeJourney, TheCodesOnOfferOpenOverTheTabAndTheTabStartsClosedAndEmpty) {
    Tap(Text("Mã đang có"));
    WaitFor(Text("TANTHU"));
    EXPECT_THAT(Ui().Popups().Find<PopupSuKien>()->Pages().Find<PhucLoi>()->Pages().Find<TabGifcode>()->Codes(),
                testing::ElementsAre("SOLVARIN", "TANTHU"));
    Tap(Text("Đóng"));
    WaitUntilGone("popupCodeNow");

    // An empty field still asks: the server judges every code.
    Tap(Text("Nhận quà"));
    WaitUntil([&] { return Server().Requests(Request::UseGiftCode).size() == 1; }, "the empty code");
    EXPECT_EQ(Server().Requests(Request::UseGiftCode)[0].Value, "");

    // Leaves a half-typed code and the open list behind, then changes tab and returns: both must
    // be gone.
    Type("inputCode", "SOLV");
    Tap(Text("Mã đang có"));
    Tap(Text("Điểm danh"));
    Tap(Text("Gift code"));
    WaitFor("inputCode");
    EXPECT_FALSE(Shows("popupCodeNow"));
    EXPECT_EQ(TextOf("inputCode"), "Nhập mã quà tặng");
}

} // namespace
} // namespace solvarin
