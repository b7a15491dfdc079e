#pragma once

#include "engine/widgets/controls/Toggle.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/items/ItemGrid.hpp"

namespace solvarin {

class ItemSlotTable;

/// Whose bag is shown, and through which filter.
enum class Enum_TypeShowHanhTrang : std::int32_t {
    TuiDoNhanVat_SortAll = 0,
    TuiDoNhanVat_SortEquip,
    TuiDoNhanVat_SortItem,
    TuiDoNhanVat_SortBook,
    TuiDoNhanVat_SortEvent,
    TuiDoDeTu_SortAll = 100,
    TuiDoDeTu_SortEquip,
    TuiDoDeTu_SortItem,
    TuiDoDeTu_SortBook,
    TuiDoDeTu_SortEvent,
};

/// The bag with its five filters. The character tab and the disciple tab share the one page.
class UiHanhTrang : public PopupBase {
public:
    /// A child of the character tab's host.
    static constexpr PopupRow Row{"UiHanhTrang", "HanhTrang", PopupLayer::Page};

    /// In the order of the buttons.
    enum class Enum_TypeSortHanhTrang : std::int32_t { SortAll, SortEquip, SortItem, SortBook, SortEvent };

    /// Throws for a value that is no filter.
    static bool Passes(Enum_TypeShowHanhTrang type, const Struct_InfoItemSlot& item);

    void Init(UiManager& ui) override;

    /// For the character, and for the disciple. Neither changes `typeShow`.
    void Show() override;
    void Show1();

    /// Sets `typeShow` and opens for its owner. Throws for a value that is no filter.
    void ShowHanhTrang(Enum_TypeShowHanhTrang type);

    /// The bag keeps its owner.
    void Onclick_SetSortHanhTrang(Enum_TypeSortHanhTrang typeSort);

    bool ShowsDiscipleBag() const { return typeShow >= Enum_TypeShowHanhTrang::TuiDoDeTu_SortAll; }

    Enum_TypeShowHanhTrang typeShow = Enum_TypeShowHanhTrang::TuiDoNhanVat_SortAll;

protected:
    void OnOpen() override;

private:
    void InteractableButtonSort();
    void UpdateNumberSlotBag(std::int32_t sizeBag, std::int32_t sizeKhoDo);
    void UpdateListHanhTrang(const ItemSlotTable& table);
    void UpdateCount();

    Bound<ItemGrid> scollView{this, "scollView"};
    /// One filter a kind of item, in the order of `Enum_TypeSortHanhTrang`.
    Bound<ToggleGroup> btnSort{this, "btnSort"};
    Bound<Label> txtCount{this, "txtCount"};
    std::int32_t bag = 0; ///< Its size.
};

} // namespace solvarin
