/*
 * Drives a paged scroll view from one fraction, scroll_pos, where 0 is the first page and 1 the
 * last. A hold copies the view's own value into it, and a clicked dot or a revealed widget sets it
 * to a page's position; while nothing is held, each frame glides the view towards the page nearest
 * to it. Dots and pages are matched by child index, so adding a page also adds its dot. Pages
 * added for later stand as empty nodes until BuildNearPages swaps them for real ones.
 */
#include "core/ui/SwipeScollView.hpp"

#include "engine/Engine.hpp"
#include "engine/base/Time.hpp"
#include "engine/templates/Templates.hpp"

#include <algorithm>
#include <cmath>

namespace solvarin {
namespace {

constexpr float SettleDelay = 0.1f;
constexpr float TransitionSeconds = 1;
constexpr float GlideShare = 0.1f;

/// Nearer to its page than this many canvas units, the view is put on it and rests.
constexpr float RestingDistance = 0.1f;

void ShowMark(Button& dot, bool shown) {
    if (Node* mark = dot.GetNode().Find("On")) {
        mark->SetActive(shown);
    }
}

} // namespace

void SwipeScollView::OnCreate() {
    scrollbar->SetCoasts(false);
    scrollbar->Revealing.Add(this, &SwipeScollView::TurnTo);
    for (Button* dot : btnPageParent->GetComponentsInChildren<Button>()) {
        Adopt(*dot);
    }
    // The order matters: Adopt hides the marks, so the first is lit after it, and AddMissingDots
    // clones LastbtnPage, which this call sets.
    SetLastBtnActive(0);
    AddMissingDots();
}

void SwipeScollView::OnStart() {
    CallAfter(SettleDelay, {scrollbar.Get(), &ScrollView::ScrollToStart});
}

Node& SwipeScollView::AddPage(std::string_view page) {
    Node& added = Templates::Instantiate(page, imageContent.Get());
    AddMissingDots();
    return added;
}

Node& SwipeScollView::AddPage(const Element& page) {
    Node& added = Templates::Instantiate(page, imageContent.Get());
    AddMissingDots();
    return added;
}

void SwipeScollView::AddPageLater(const Element& page) {
    const Node& standIn = Widget::Of(Node::Create("PageToCome", imageContent.Get())).GetNode();
    // Only the address of the template is kept, so the element must live until the page is built.
    _waiting.emplace_back(&standIn, &page);
    AddMissingDots();
}

bool SwipeScollView::IsBuilt(int page) const {
    const Node* node = &GetPage(page);
    return std::ranges::find(_waiting, node, &std::pair<const Node*, const Element*>::first) == _waiting.end();
}

void SwipeScollView::BuildNearPages() {
    if (_waiting.empty()) {
        return;
    }
    // The value becomes a fractional page index. With ten pages, 0.5 gives 4.5, so pages 3 to 6
    // are built.
    const float at = scrollbar->Value() * static_cast<float>(GetPageCount() - 1);
    const int first = std::max(static_cast<int>(std::floor(at)) - 1, 0);
    const int last = std::min(static_cast<int>(std::ceil(at)) + 1, GetPageCount() - 1);
    for (int index = first; index <= last; ++index) {
        Node& standIn = GetPage(index);
        const auto waiting = std::ranges::find(_waiting, &standIn, &std::pair<const Node*, const Element*>::first);
        if (waiting == _waiting.end()) {
            continue;
        }
        // Read before the erase, which makes the iterator invalid.
        const Element& template_ = *waiting->second;
        _waiting.erase(waiting);
        // Out of the content at once, so that the page takes its place among its siblings in this very frame.
        standIn.SetActive(false);
        standIn.SetParent(nullptr);
        standIn.Destroy();
        Node& page = Templates::Instantiate(template_, imageContent.Get());
        page.SetSiblingIndex(index);
        PageBuilt.Invoke(page, index);
    }
}

void SwipeScollView::ShowFirstPage() {
    runIt = false;
    // Without this the next frame would glide the view back to the old page.
    scroll_pos = 0;
    scrollbar->ScrollToStart();
    SetLastBtnActive(0);
}

std::vector<Node*> SwipeScollView::AddPage(std::string_view page, int count) {
    std::vector<Node*> pages;
    for (int i = 0; i < count; ++i) {
        pages.push_back(&AddPage(page));
    }
    return pages;
}

void SwipeScollView::AddMissingDots() {
    while (btnPageParent->ChildCount() < GetPageCount()) {
        Adopt(*LastbtnPage->GetNode().Clone(btnPageParent.Get()).GetComponent<Button>());
    }
}

void SwipeScollView::Adopt(Button& dot) {
    ShowMark(dot, false);
    dot.Clicked.Add(this, [this, &dot] { WhichBtnClicked(dot); });
}

void SwipeScollView::AddSlot(int count) {
    const std::vector<Node*> slots = GetAllSlot();
    for (int i = 0; i < std::ssize(slots) && (count <= 0 || i < count); ++i) {
        slots[i]->SetActive(true);
    }
}

std::vector<Node*> SwipeScollView::GetAllSlot() const {
    std::vector<Node*> slots;
    for (const auto& page : imageContent->Children()) {
        for (const auto& slot : page->Children()) {
            slots.push_back(slot.get());
        }
    }
    return slots;
}

std::vector<Node*> SwipeScollView::GetAllPage() const {
    std::vector<Node*> pages;
    for (const auto& page : imageContent->Children()) {
        pages.push_back(page.get());
    }
    return pages;
}

float SwipeScollView::PositionOf(int page) const {
    return Fraction(page, GetPageCount() - 1);
}

std::optional<int> SwipeScollView::NearPage() const {
    // Page 1 lies one spacing from the start. With five pages the spacing is 0.25, so 0.3 belongs
    // to page 1; exactly halfway, at 0.125, no page is near and the view is left where it is.
    const float halfSpacing = PositionOf(1) / 2;
    for (int page = 0; page < GetPageCount(); ++page) {
        if (std::abs(scroll_pos - PositionOf(page)) < halfSpacing) {
            return page;
        }
    }
    return std::nullopt;
}

void SwipeScollView::OnFrame() {
    BuildNearPages();
    if (runIt) {
        GecisiDuzenle();
    }
    const bool isHeld = Service<Input>().IsHeld(MouseButton::Left);
    if (isHeld) {
        // After release scroll_pos keeps the last held value, and gliding does not change it, so
        // the goal stays the same while the view moves.
        scroll_pos = scrollbar->Value();
    }
    if (const std::optional<int> page = NearPage()) {
        if (!isHeld) {
            GlideTo(*page, GlideShare);
        }
        SetLastBtnActive(*page);
    }
}

void SwipeScollView::GecisiDuzenle() {
    if (NearPage()) {
        GlideTo(btnNumber, Clamp01(Time::Delta()));
    }
    time += Time::Delta();
    // When the time is up, OnFrame's own glide still heads for the clicked page, unless a hold has
    // changed scroll_pos meanwhile.
    if (time > TransitionSeconds) {
        time = 0;
        runIt = false;
    }
}

void SwipeScollView::GlideTo(int page, float share) {
    const float goal = PositionOf(page);
    // Lerp covers only a share of what is left and would creep on, so a small gap is closed at
    // once. The fraction is scaled to canvas units first: 0.00004 of an offset of 2,000 is 0.08,
    // which counts as arrived.
    const bool arrives = std::abs(goal - scrollbar->Value()) * scrollbar->MaxOffset() < RestingDistance;
    scrollbar->SetValue(arrives ? goal : Lerp(scrollbar->Value(), goal, share));
}

void SwipeScollView::TurnTo(const Widget& widget) {
    // Climbs to the direct child of the content, which is the page; a widget outside the content
    // changes nothing.
    for (const Node* node = &widget.GetNode(); node && node != imageContent.Get(); node = node->Parent()) {
        if (node->Parent() == imageContent.Get()) {
            btnNumber = node->SiblingIndex();
            scroll_pos = PositionOf(btnNumber);
            scrollbar->SetValue(scroll_pos);
            SetLastBtnActive(btnNumber);
            return;
        }
    }
}

void SwipeScollView::WhichBtnClicked(Button& btn) {
    Mark(btn);
    btnNumber = btn.GetNode().SiblingIndex();
    time = 0;
    runIt = true;
    scroll_pos = PositionOf(btnNumber);
}

void SwipeScollView::ClickNeighbour(int direction) {
    const std::vector<Button*> dots = btnPageParent->GetComponentsInChildren<Button>(Search::ActiveOnly);
    const auto current = std::ranges::find(dots, LastbtnPage.Get());
    const std::ptrdiff_t next = current - dots.begin() + direction;
    // Nothing is clicked past either end, or when the current dot is not among the active ones:
    // from the last of three dots, 2 + 1 is out of range.
    if (current != dots.end() && next >= 0 && next < std::ssize(dots)) {
        dots[next]->Click();
    }
}

void SwipeScollView::SetLastBtnActive(int index) {
    if (index >= 0 && index < btnPageParent->ChildCount()) {
        Mark(*btnPageParent->Child(index).GetComponent<Button>());
    }
}

void SwipeScollView::Mark(Button& dot) {
    if (LastbtnPage && LastbtnPage.Get() != &dot) {
        ShowMark(*LastbtnPage, false);
    }
    ShowMark(dot, true);
    LastbtnPage = dot;
}

} // namespace solvarin
