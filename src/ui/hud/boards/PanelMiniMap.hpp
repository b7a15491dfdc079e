#pragma once

#include "engine/tweens/Tween.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/Panelbase.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

/// The map's corner: where the player is, the ways to other areas and maps, and what is going on nearby.
class PanelMiniMap final : public Panelbase {
public:
    void Init() override;

    void LoadInfoMap(const std::string& MapName, std::int32_t khuv);

    /// In server units. It comes at every fixed step, and allocates nothing.
    void MyPOs(std::int32_t x, std::int32_t y);

    /// Shows the shortcut of each battle mode that the red-dot list says is open.
    void SetupButtonReotAction(const std::vector<std::int32_t>& data);

    void Onclick_ChangeMap();
    void RemoveRedDotAction(std::int32_t id);

    /// Slides the world boss's banner in for a while, or takes it away at once.
    void ShowThongBaoKhuVucCoBoss(bool show);
    void ShowThongBaoKhuVucCoVeTinh(std::int32_t value);

private:
    Tween SlideBanner(float x, float seconds);

    Bound<Button> BtnChangeRooms{this, "BtnChangeRooms"};
    Bound<Button> btnShowWorld{this, "btnShowWorld"};
    Bound<Label> txtMapName{this, "txtMapName"};
    Bound<Label> txtKhuVuc{this, "txtKhuVuc"};
    Bound<Label> txtPos{this, "txtPos"};
    Bound<Label> txtVeTinh{this, "txtVeTinh"};
    BoundList<Button> btnRedotAction{this, "btnRedotAction"};
    Bound<Widget> thongBaoBossNoticeObj{this, "thongBaoBossNoticeObj"};
    Tween tweenThongBaoBoss;
};

} // namespace solvarin
