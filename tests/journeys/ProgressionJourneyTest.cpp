#include "protocol/Records.hpp"
#include "tests/support/Journey.hpp"

#include <gmock/gmock.h>

namespace solvarin {
namespace {

using testing::SizeIs;

/// The character's own progress, played by taps: potential points.
class ProgressionJourney : public Journey {
protected:
    void SetUp() override {
        EnterWorld("TienBo", 1);
        Tap("BtnShowPopup");
        Wait(500ms);
    }
};

TEST_F(ProgressionJourney, SpendsPotentialPointsWithThePreview) {
    Tap(Text("Tiềm năng"));
    WaitUntil([&] { return TextOf("txtPoint") == "10"; }, "the unspent points");
    const std::string damage = TextOf("txtValueSatThuong");
    Tap("btnUpSucManh");
    EXPECT_EQ(TextOf("titlePopup"), "SỨC MẠNH");
    EXPECT_EQ(TextOf("txtSatThuong"), "+2");
    EXPECT_FALSE(Shows("txtHp"));
    Tap("_btnTangMax");
    EXPECT_EQ(TextOf("txtSatThuong"), "+20");
    Tap("_btnGiam");
    Tap("_btnGiam");
    EXPECT_EQ(TextOf("inputFieldValue"), "8");
    Tap("BtnSend");
    WaitUntil([&] { return TextOf("txtPoint") == "2"; }, "the points spent");
    EXPECT_EQ(TextOf("txtPointSucManh"), "8");
    EXPECT_EQ(std::stoll(TextOf("txtValueSatThuong")), std::stoll(damage) + 16);

    Tap("btnUpCharka");
    Type("inputFieldValue", "50");
    EXPECT_EQ(TextOf("inputFieldValue"), "2");
    EXPECT_EQ(TextOf("txtMp"), "+100");
    Tap("BtnSend");
    WaitUntil([&] { return TextOf("txtPoint") == "0"; }, "the last points spent");
    Tap("btnUpTheLuc");
    EXPECT_EQ(TextOf("inputFieldValue"), "0");
    Tap("BtnSend");
    WaitFor(Text("Số lượng không hợp lệ!"));
    Tap("btnCloseThongBao");
    EXPECT_THAT(Server().Requests(Request::SetPointLevelUp), SizeIs(2));
}

} // namespace
} // namespace solvarin
