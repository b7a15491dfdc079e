/*
 * Sets up the forge window, its nine tabs and the burst that reports an upgrade's result. Choosing
 * a tab records its type and asks for the inventory, whose notice goes to UpdateListInBag. The
 * result notice goes to PlayResult, which runs one tween sequence over nodes that are used again
 * each time. Closing the window stops that sequence, closes the pages and lets the bag go.
 */
#include "progression/forge/PopupCuongHoa.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/tweens/Tweens.hpp"
#include "progression/forge/ForgeTab.hpp"
#include "progression/forge/TabChuyenHoa.hpp"
#include "progression/forge/TabCuongHoa.hpp"
#include "progression/forge/TabDotPha.hpp"
#include "progression/forge/TabDucLo.hpp"
#include "progression/forge/TabGhepNgoc.hpp"
#include "progression/forge/TabKhamNgoc.hpp"
#include "progression/forge/TabNangCap.hpp"
#include "progression/forge/TabNangCapNgocKham.hpp"
#include "progression/forge/TabTaiChe.hpp"
#include "ui/manager/HudLinks.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/model/MyInventory.hpp"
#include "world/state/InventoryState.hpp"

#include <algorithm>

namespace solvarin {
namespace {

constexpr float BurstSeconds = 0.7f;
constexpr float BurstScale = 1.8f;

} // namespace

void PopupCuongHoa::Init(UiManager& ui) {
    ForgeBench::Init(ui);
    btnClose->Clicked.Add(this, &PopupCuongHoa::Close);
    const auto show = [this](TypeCuongHoa type) { return Callback<>(this, [this, type] { Onclick_ShowTab(type); }); };
    using enum TypeCuongHoa;
    // The rows stand in the order of TypeCuongHoa, whose numbers start at 1 while the pages start
    // at 0: page 0 is CUONG_HOA, page 8 is DOT_PHA. A row that moves here changes which tab
    // Open(0) shows.
    pages->SetPages(*tabBar,
                    {
                        {"Cường hóa", TabCuongHoa::Row, show(CUONG_HOA), "@IconItem/IconItem/11"},
                        {"Nâng sao", TabDucLo::Row, show(Duc_Lo), "Icons/Ui/star"},
                        {"Khảm ngọc", TabKhamNgoc::Row, show(KHAM_NGOC), "@IconItem/IconItem/14001"},
                        {"Nâng cấp", TabNangCap::Row, show(NANG_CAP), "@IconItem/IconItem/9001"},
                        {"Tái chế", TabTaiChe::Row, show(TAI_CHE), "@IconItem/IconItem/65"},
                        {"Chuyển hóa", TabChuyenHoa::Row, show(CHUYEN_HOA), "@IconItem/IconItem/241"},
                        {"Nâng ngọc", TabNangCapNgocKham::Row, show(NANG_CAP_NGOC_KHAM), "@IconItem/IconItem/9"},
                        {"Ghép Solvarin", TabGhepNgoc::Row, show(GHEP_NGOC), "@IconItem/IconItem/262"},
                        {"Đột phá", TabDotPha::Row, show(DOT_PHA), "@IconItem/IconItem/12"},
                    });
    for (const TaiCheInfoJson& row : UtilityCode::GetListDataJson<TaiCheInfoJson>("tai_che_info")) {
        // emplace keeps the first row of an item type and drops later ones with the same key.
        taiCheInfoJsons.emplace(row.itemType, row);
    }
    contentBag->SetCapacity(0);
    resultFx->SetActive(false);
}

void PopupCuongHoa::OnOpen() {
    // Both listeners are in place before the first page opens, so an answer to its inventory
    // request is not missed.
    Listen(Game().Hub().NotifyMyInv, {this, &PopupCuongHoa::UpdateListInBag});
    Listen(Game().Hub().NotifyUpgradeResult, {this, &PopupCuongHoa::PlayResult});
    uiManager->Hud().ShowPanelMoney(*this);
    // The window always opens on enhancement.
    pages->Open(0);
}

void PopupCuongHoa::Dispose() {
    pages->CloseAll();
    _fx.Kill();
    // The burst may be cut off midway, so its node is hidden here and not left to the end of the
    // sequence.
    resultFx->SetActive(false);
    ForgetBag();
}

void PopupCuongHoa::Onclick_ShowTab(TypeCuongHoa type) {
    // The type is set before the request, so whoever handles the answer reads the new tab's type.
    typeCuongHoa = type;
    Game().Inventory().CallSub_MyInv();
}

void PopupCuongHoa::PlayResult(bool success) {
    // An older burst still running would go on changing the same nodes and could hide them in the
    // middle of this one.
    _fx.Kill();
    resultFx->SetActive(true);
    resultFx->SetAsLastSibling();
    const Color tint = Templates::ThemeColor(success ? "forgeSuccess" : "forgeFailure");
    // The last burst faded the glow and the ring to alpha 0, so their colours are set again as
    // well as their scales below.
    fxGlow->SetColor(tint);
    fxRing->SetColor(tint);
    fxText->SetText(success ? "Thành công!" : "Thất bại!");
    fxText->SetColor(tint);
    fxGlow->GetNode().SetLocalScale({0.4f, 0.4f});
    fxRing->GetNode().SetLocalScale({0.2f, 0.2f});
    fxText->GetNode().SetLocalScale({0.6f, 0.6f});
    Image& glow = *fxGlow;
    Image& ring = *fxRing;
    Label& text = *fxText;
    // The glow and the ring grow for 0.7 s while the text reaches full size in about 0.23 s. A
    // pause of 0.35 s and a fade of 0.35 s follow, about 1.4 s in all.
    TweenSequence sequence = Tweens::Sequence(this)
                                 .Append(Tweens::Scale(this, glow.GetNode(), {BurstScale, BurstScale}, BurstSeconds))
                                 .Join(Tweens::Scale(this, ring.GetNode(), {BurstScale, BurstScale}, BurstSeconds))
                                 .Join(Tweens::Scale(this, text.GetNode(), {1, 1}, BurstSeconds / 3));
    if (!success) {
        sequence = sequence.Join(Tweens::Shake(this, text.GetNode(), 10, BurstSeconds / 2));
    }
    // Only the alpha changes in the fade. The text keeps its colour and goes when the whole node
    // is hidden.
    _fx = sequence.AppendInterval(BurstSeconds / 2)
              .Append(Tweens::Property(this, glow, &Image::GetColor, &Image::SetColor, Color{tint.r, tint.g, tint.b, 0},
                                       BurstSeconds / 2))
              .Join(Tweens::Property(this, ring, &Image::GetColor, &Image::SetColor, Color{tint.r, tint.g, tint.b, 0},
                                     BurstSeconds / 2))
              .OnComplete({this, [this] { resultFx->SetActive(false); }});
}

} // namespace solvarin
