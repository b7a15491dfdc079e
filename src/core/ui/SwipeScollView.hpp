#pragma once

#include "engine/scene/Bound.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "engine/widgets/layout/ScrollView.hpp"

#include <optional>
#include <vector>

namespace solvarin {

/// Pages side by side with a dot for each: `<PagedView>`. Once released, the view glides to the nearest page.
class SwipeScollView : public Component {
public:
    /// `page` is the path of the page's template.
    Node& AddPage(std::string_view page);
    Node& AddPage(const Element& page);
    std::vector<Node*> AddPage(std::string_view page, int count);

    /// A page that is built only when the view comes within a page of it, so that a view of many pages costs no
    /// more to open than one of three. Until then an empty stand-in holds its place and its dot is there.
    void AddPageLater(const Element& page);

    /// Whether the page is built, rather than waiting for the view to come near it.
    bool IsBuilt(int page) const;

    /// A page that waited has been built, with its index.
    Event<Node&, int> PageBuilt;

    /// Shows the first `count` slots, page by page, or all when `count` is not positive. It hides none.
    void AddSlot(int count);

    std::vector<Node*> GetAllSlot() const;
    std::vector<Node*> GetAllPage() const;

    /// These throw when there is no such page; a page that is not built yet is its stand-in.
    Node& GetPage(int Number = 0) const { return imageContent->Child(Number); }
    Node& GetLastPage() const { return GetPage(GetPageCount() - 1); }
    int GetPageCount() const { return imageContent->ChildCount(); }

    void WhichBtnClicked(Button& btn);
    void NextDot() { ClickNeighbour(1); }
    void PrepDot() { ClickNeighbour(-1); }

    /// Jumps there at once.
    void ShowFirstPage();

    /// Moves the mark of the current page to that dot.
    void SetLastBtnActive(int index);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void AddMissingDots();
    /// Builds the waiting pages within a page of the view's position.
    void BuildNearPages();
    void Adopt(Button& dot);
    void Mark(Button& dot);
    void ClickNeighbour(int direction);
    float PositionOf(int page) const;
    std::optional<int> NearPage() const;

    /// One frame of the move that a click on a dot starts.
    void GecisiDuzenle();
    void GlideTo(int page, float share);

    /// Turns at once to the page that holds the widget.
    void TurnTo(const Widget& widget);

    Bound<ScrollView> scrollbar{this, "scrollbar"};
    Bound<Node> imageContent{this, "imageContent"};
    Bound<Node> btnPageParent{this, "btnPageParent"};
    LastingRef<Button> LastbtnPage;
    /// The templates of the pages that are not built yet, by the stand-ins that hold their places.
    std::vector<std::pair<const Node*, const Element*>> _waiting;
    float scroll_pos = 0; ///< What the view settles by: where it was last held, or the clicked dot's page.
    bool runIt = false;
    float time = 0;
    int btnNumber = 0;
};

} // namespace solvarin
