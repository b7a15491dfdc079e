#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ListView.hpp"
#include "ui/PopupBase.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

struct ItemInfo;

/// One item of the collection book: its icon on a socket, and nothing that a tap does.
class ItemSoSuuTam final : public UiComponent {
public:
    /// Shows the item, or an empty socket for none.
    void Init(const ItemInfo* record);
    void Dispose();

    std::int64_t IdItem = 0;
    std::int64_t idInfoItem = 0;

protected:
    void OnCreate() override { Dispose(); }

private:
    Bound<Image> BgItemSub{this, "BgItemSub"};
    Bound<Image> IconItem{this, "IconItem"};
    Bound<Label> Number{this, "Number"};
    Bound<Button> thisBtn{this, "thisBtn"};
};

/// A row of the collection book, its cells left to right.
class CellViewSoSuuTam final : public UiComponent {
public:
    /// The cells show the entries from `startingIndex` on; those past the end are empty.
    void SetData(const std::vector<const ItemInfo*>& data, std::size_t startingIndex);

    int CellCount() const { return rowCellViews.Count(); }
    const ItemSoSuuTam& CellAt(int index) const { return rowCellViews[index]; }

private:
    BoundList<ItemSoSuuTam> rowCellViews{this, "rowCellViews"};
};

/// The collection book, a page of the character tab: the icons of every item that the character has collected, in
/// the order that the server lists them. It asks for the list each time it opens.
class SoSuuTam final : public PopupBase {
public:
    static constexpr PopupRow Row{"SoSuuTam", "UI/Popup/PopupCharacter/SoSuuTam"};
    static constexpr int numberOfCellsPerRow = 3;

    void Init(UiManager& ui) override;

    /// The list of collected item ids; an id that the catalogue lacks keeps its place as an empty cell.
    void SetUp(const std::vector<std::int32_t>& pb);

    std::size_t GetNumberOfCells() const;
    static constexpr float GetCellViewSize() { return 100; }

    const std::vector<const ItemInfo*>& Data() const { return _data; }

protected:
    void OnOpen() override;

private:
    void GetCellView(CellViewSoSuuTam& row, int dataIndex);

    std::vector<const ItemInfo*> _data;
    Bound<ListView> scroller{this, "scroller"};
};

} // namespace solvarin
