#pragma once

#include "core/catalogues/ForgeTables.hpp"
#include "engine/tweens/Tween.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "progression/forge/ForgeBench.hpp"
#include "ui/widgets/TabHost.hpp"
#include "ui/widgets/items/ItemGrid.hpp"

#include <map>
#include <vector>

namespace solvarin {

/// The forge's operations, in the order of their tabs' numbers.
enum class TypeCuongHoa : std::int32_t {
    CUONG_HOA = 1,
    Duc_Lo = 2,
    KHAM_NGOC = 3,
    NANG_CAP = 4,
    TAI_CHE = 5,
    CHUYEN_HOA = 6,
    NANG_CAP_NGOC_KHAM = 7,
    GHEP_NGOC = 8,
    DOT_PHA = 9,
};

/// The forge: one window with a tab for each operation, and a grid of the bag less what the tab holds, filtered for
/// the tab. Items go between the two through their detail popups.
class PopupCuongHoa : public ForgeBench {
public:
    static constexpr PopupRow Row{"PopupCuongHoa", "UI/Popup/CuongHoa/PopupCuongHoa"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    void Onclick_ShowTab(TypeCuongHoa type);

    TypeCuongHoa Type() const { return typeCuongHoa; }

    const std::map<std::int64_t, TaiCheInfoJson>& TaiCheInfo() const { return taiCheInfoJsons; }

protected:
    void OnOpen() override;
    ItemGrid& BenchGrid() const override { return *contentBag; }
    TabHost& BenchPages() const override { return *pages; }

private:
    /// A burst over the tab when the server's answer comes: gold for a success, a red crack for a failure.
    void PlayResult(bool success);

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
    Bound<ItemGrid> contentBag{this, "contentBag"};
    Bound<Node> resultFx{this, "resultFx"};
    Bound<Image> fxGlow{this, "fxGlow"};
    Bound<Image> fxRing{this, "fxRing"};
    Bound<Label> fxText{this, "fxText"};

    std::map<std::int64_t, TaiCheInfoJson> taiCheInfoJsons;
    TypeCuongHoa typeCuongHoa = TypeCuongHoa::CUONG_HOA;
    Tween _fx;
};

} // namespace solvarin
