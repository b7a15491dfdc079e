#pragma once

#include "engine/widgets/controls/Toggle.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"
#include "ui/hud/popups/PopupKhuVucItem.hpp"

namespace solvarin {

/// The areas of the current map, normal and VIP, with how crowded each is.
class PopupKhuVuc final : public PopupBase {
public:
    static constexpr PopupRow Row{"PopupKhuVuc", "UI/Popup/KhuVuc/PopupKhuVuc"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    void InitData(const ListAreaInfoPB& areas);

    /// Asks for the areas of that map type.
    void Onclick_ChangeTypeRoom(std::int32_t id);

protected:
    void OnOpen() override;

private:
    std::size_t GetNumberOfCells() const;
    void GetCellView(PopupKhuVucItem& row, int index);
    void SelectTab(std::int32_t typeMap);

    Bound<Button> BtnClose{this, "BtnClose"};
    Bound<Button> btnClose2{this, "btnClose2"};
    Bound<Label> txtMapName{this, "txtMapName"};
    Bound<Label> txtRoomIndex{this, "txtRoomIndex"};
    Bound<Toggle> btnRoomNormal{this, "btnRoomNormal"};
    Bound<Toggle> btnRoomVip{this, "btnRoomVip"};
    Bound<ListView> _scroller{this, "_scroller"};
    ListAreaInfoPB listAreaInfoPB;
};

} // namespace solvarin
