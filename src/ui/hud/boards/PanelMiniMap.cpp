/*
 * Keeps the map corner in step with the game: Init wires the buttons, publishes the panel in the
 * HUD links and subscribes to map, position and red-dot news, after which the handlers rewrite the
 * labels and shortcuts. The boss banner runs apart from this, as one stored tween sequence that
 * ShowThongBaoKhuVucCoBoss replaces on each call.
 */
#include "ui/hud/boards/PanelMiniMap.hpp"

#include "engine/tweens/Tweens.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/PopupCatalogue.hpp"
#include "ui/manager/RedDotList.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/state/CurrentMap.hpp"

#include <fmt/format.h>

namespace solvarin {
namespace {

using enum Enum_RedDoteNotice;

/// In the order of the shortcut buttons.
constexpr Enum_RedDoteNotice Shortcuts[] = {
    OPEN_SVO_DEN,       OPEN_DAI_CHIEN_GIA_TOC, OPEN_DHVT, OPEN_TIEU_DOI_CHIEN, OPEN_SUPER_OMEGA, SON_THUY_PK,
    OPEN_DHVT_NHI_DONG, OPEN_DHVT_NGOAI_HANG,
};

// The banner's left end, from the screen's right edge.
constexpr float BannerHiddenX = 50;
// With the hidden end at 50, the banner travels 330 units to the left to come in.
constexpr float BannerShownX = -280;

constexpr float BannerInSeconds = 0.5f;
constexpr float BannerStaySeconds = 10;
constexpr float BannerOutSeconds = 1;

} // namespace

void PanelMiniMap::Init() {
    PopupCatalogue* popups = &uiManager->Popups();
    BtnChangeRooms->Clicked.Add(this, &PanelMiniMap::Onclick_ChangeMap);
    btnShowWorld->Clicked.Add(popups, &PopupCatalogue::ShowPopupWorldMap);
    for (Button* shortcut : btnRedotAction) {
        shortcut->Clicked.Add(popups, &PopupCatalogue::showPopupPhoBan);
    }

    uiManager->Hud().panelMiniMap = this;
    Listen(Game().Hub().CallSub_UpdateInfoMiniMap, {this, &PanelMiniMap::LoadInfoMap});
    Listen(Game().Hub().NotifyMyPos, {this, &PanelMiniMap::MyPOs});
    Listen(uiManager->Hub().NotifyReddotNotice, {this, &PanelMiniMap::SetupButtonReotAction});
    // The subscription brings only later changes, so the list as it stands is applied once by
    // hand.
    SetupButtonReotAction(uiManager->RedDots().listRedDoteNotice());
}

void PanelMiniMap::LoadInfoMap(const std::string& MapName, std::int32_t khuv) {
    txtMapName->SetText(MapName);
    txtKhuVuc->SetText(fmt::format("Khu: {}", khuv));
}

void PanelMiniMap::MyPOs(std::int32_t x, std::int32_t y) {
    // The buffer keeps up to 500 characters inside itself, far more than two 32-bit numbers need,
    // so no string is allocated.
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "X: {0}  Y: {1}", x, y);
    txtPos->SetText({text.data(), text.size()});
}

void PanelMiniMap::SetupButtonReotAction(const std::vector<std::int32_t>& data) {
    // Button i belongs to entry i of Shortcuts, so btnRedotAction needs at least eight buttons in
    // that order. Ids outside the table are ignored, and a repeated id counts once.
    for (std::size_t i = 0; i < std::size(Shortcuts); ++i) {
        btnRedotAction[i].SetVisible(std::ranges::count(data, static_cast<std::int32_t>(Shortcuts[i])) > 0);
    }
}

// In battle modes other than the one named here, the button does nothing.
void PanelMiniMap::Onclick_ChangeMap() {
    const TypeBattle type = Game().Map().TypeMapCurrent();
    if (IsOpenWorld(type)) {
        uiManager->Popups().ShowPopUpKhuVuc();
    } else if (type == TypeBattle::DAI_CHIEN_MORVATH) {
        uiManager->Popups().ShowPopUpKhuVucdaiChien();
    }
}

void PanelMiniMap::RemoveRedDotAction(std::int32_t /*id*/) {
    uiManager->Popups().showPopupPhoBan();
}

void PanelMiniMap::ShowThongBaoKhuVucCoBoss(bool show) {
    Widget& banner = *thongBaoBossNoticeObj;
    // A sequence still running would go on moving the banner and switch it off under the new one.
    tweenThongBaoBoss.Kill();
    banner.SetAnchoredPosition({BannerHiddenX, banner.AnchoredPosition().y});
    banner.GetNode().SetActive(show);
    if (show) {
        // In for 0.5 s, at rest for 10 s, out for 1 s: after 11.5 s of real time the banner
        // switches itself off.
        tweenThongBaoBoss = Tweens::Sequence(this)
                                .Append(SlideBanner(BannerShownX, BannerInSeconds).SetEase(Ease::InExpo))
                                .AppendInterval(BannerStaySeconds)
                                .Append(SlideBanner(BannerHiddenX, BannerOutSeconds))
                                .AppendCallback({this, [&banner] { banner.GetNode().SetActive(false); }})
                                .InRealTime();
    }
}

Tween PanelMiniMap::SlideBanner(float x, float seconds) {
    Widget& banner = *thongBaoBossNoticeObj;
    // The height is read when the tween is made and used as its goal, so the slide changes only x.
    const Vec2 to{x, banner.AnchoredPosition().y};
    return Tweens::Property(this, banner, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, to, seconds);
}

void PanelMiniMap::ShowThongBaoKhuVucCoVeTinh(std::int32_t value) {
    txtVeTinh->SetText(fmt::format("Khu vực đang có {0} vệ tinh đang hoạt động", value));
    // Zero or less hides the line, whatever was written into it.
    txtVeTinh->SetVisible(value > 0);
}

} // namespace solvarin
