#pragma once

#include "engine/animation/RigWidget.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "progression/disciples/ItemSelectUeTho.hpp"
#include "progression/forge/ForgeBench.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/TabHost.hpp"
#include "ui/widgets/items/ItemGrid.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

struct DeTuData;
struct PlayerProperties;
class ItemSlotTable;
enum class TypeCharacter : std::int32_t;

/// A costume collection, the master's or a disciple's: the figure in its costume, the skin it wears, the collection's
/// skins on swiped pages and the tabs of what the collection grants. While it enhances or sets gems, the grid is the
/// bag's crystals, clovers or gems less what the tab holds.
class PopupBST : public ForgeBench {
public:
    static constexpr PopupRow Row{"PopupBST", "UI/Popup/BST/PopupBST"};

    void Init(UiManager& ui) override;
    void Dispose() override;

    /// Shows the master's collection or the disciples'; the choice outlives the window.
    void SwitchOwner(TypeBST owner);
    TypeBST State() const { return stateBST; }

    void ShowTabThongTin();
    void ShowTabCuongHoa();
    void ShowTabKhamNgoc();

    /// As many sockets as the bag has: the grid's pages follow the bag's size.
    void UpdateNumberSlotBag(std::int32_t sizeBag, std::int32_t sizeKhoDo);
    /// The collection's skins: the one worn in its own slot, the others in the grid.
    void SetUpBagThongTin(const ItemSlotTable& table);

    void SetupDataDeTuPb(const std::vector<DeTuData>& list, std::int64_t lastUsed);
    void UpdateListAllBtnSelectDeTu(const std::vector<DeTuData>* list);
    void SetlectIconUeTho(ItemSelectUeTho& cell, int index);

    void UpdateInfoPlayerProperty(const PlayerProperties& me);
    void SetupInfoUeTho(const DeTuData& disciple);
    void ChangeType(TypeCharacter type, std::int32_t skinId);

    const ItemSlotUI& WornSlot() const { return *slotSkinUse; }

protected:
    void OnOpen() override;
    ItemGrid& BenchGrid() const override { return *scollView; }
    TabHost& BenchPages() const override { return *pages; }

private:
    void ShowPreview();
    /// The bag-contents listener: the mirror of the tab on show.
    void UpdateBag(const ItemSlotTable& table);
    /// Asks for the bag's size and contents again, for the mirror of the tab just shown.
    void AskForBag();
    void HidePreview();

    Bound<Button> btnClose{this, "btnClose"};
    Bound<Toggle> btnSuPhu{this, "btnSuPhu"};
    Bound<Toggle> btnDeTu{this, "btnDeTu"};
    Bound<Node> tabBar{this, "tabBar"};
    Bound<TabHost> pages{this, "pages"};
    Bound<RigWidget> characterPreview{this, "characterPreview"};
    Bound<ItemGrid> scollView{this, "scollView"};
    Bound<Label> txtGridTitle{this, "txtGridTitle"};
    Bound<ItemSlotUI> slotSkinUse{this, "slotSkinUse"};
    Bound<Node> objSelectDT{this, "objSelectDT"};
    Bound<Node> ContentListDetu{this, "ContentListDetu"};
    Bound<Label> txtNoDisciple{this, "txtNoDisciple"};
    Bound<Button> btnNextPage{this, "btnNextPage"};
    Bound<Button> btnPrepPage{this, "btnPrepPage"};

    std::vector<Ref<ItemSelectUeTho>> ListItemSelectUeTho;
    std::int32_t bag = 0;
    TypeBST stateBST = TypeBST::BST_SUPHU;
    std::string _figurePath;
};

} // namespace solvarin
