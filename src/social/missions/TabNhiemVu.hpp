#pragma once

#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/RewardStrip.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace solvarin {

class ItemSelectInWorldMap;
struct MapInfo;
struct PlayerProperties;
struct Struct_MissionInfo;

/// The missions page of the character window: the main, the side, the hidden and the daily mission, each with its
/// texts, rewards and own buttons, beside a chart of the region where the player stands.
class TabNhiemVu final : public PopupBase {
public:
    static constexpr PopupRow Row{"TabNhiemVu", "UI/Popup/PopupCharacter/TabTinhNang/NhiemVu/TabNhiemVu",
                                  PopupLayer::Page};

    /// The main mission's title after the last one, while the next is awaited.
    static constexpr std::string_view Awaited = "Chờ nhiệm vụ tiếp theo";

    void Init(UiManager& ui) override;
    void Show() override;

    void UpdateInfoMission(const Struct_MissionInfo& info);
    void UpdateWorldMap(const MapInfo& map, const PlayerProperties& player);
    void Add_LogNhiemVu(const std::string& text, std::int32_t idMap);

protected:
    void OnOpen() override;

private:
    enum Page { Main, Side, Hidden, Daily };

    void OpenPage(int page);

    /// The four headers, one a page.
    Bound<ToggleGroup> listBtnHeader{this, "listBtnHeader"};
    Bound<Label> _txtProcessLvl{this, "_txtProcessLvl"};
    Bound<Label> _txtProcessTitle{this, "_txtProcessTitle"};
    Bound<Label> _txtNoiDung{this, "_txtNoiDung"};
    Bound<Label> _txtYeuCau{this, "_txtYeuCau"};
    Bound<Label> _txtTraNhiemVu{this, "_txtTraNhiemVu"};
    /// Said on a page that has no mission.
    Bound<Label> txtEmpty{this, "txtEmpty"};
    Bound<RewardStrip> _itemSlot{this, "_itemSlot"};
    Bound<Node> objRewards{this, "objRewards"};
    Bound<Button> _btnZoom{this, "_btnZoom"};
    /// One group of chart entries for each region, in the order of their map ids.
    BoundList<Node> objMapHanhTinh{this, "objMapHanhTinh"};
    Bound<Widget> objBtnThaotac{this, "objBtnThaotac"};
    Bound<Button> btnSkipNv{this, "btnSkipNv"};
    Bound<Button> btnDiLamNv{this, "btnDiLamNv"};
    Bound<Button> btnCompleteNv{this, "btnCompleteNv"};
    Bound<Widget> objThaoTacHangNgay{this, "objThaoTacHangNgay"};
    Bound<Button> btnNhanNvHN{this, "btnNhanNvHN"};
    Bound<Button> btnHuyNvHN{this, "btnHuyNvHN"};
    Bound<Button> btnCompleteNvHN{this, "btnCompleteNvHN"};
    Bound<Widget> objThaotacAn{this, "objThaotacAn"};
    Bound<Button> btnNhanNvAn{this, "btnNhanNvAn"};
    Bound<Button> btnDoiNvAn{this, "btnDoiNvAn"};
    Bound<Button> btnCompleteNvAn{this, "btnCompleteNvAn"};

    std::vector<ItemSelectInWorldMap*> itemSelectInWorldMaps;
    std::int32_t idMapNhiemVu = 0;
    bool endMission = false;
};

} // namespace solvarin
