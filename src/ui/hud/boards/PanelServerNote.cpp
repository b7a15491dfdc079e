/*
 * Queues the server's announcements and scrolls them across the strip one at a time. Adding a text
 * starts the routine only if none is running; the routine then empties the queue and hides the
 * strip again.
 */
#include "ui/hud/boards/PanelServerNote.hpp"

#include "engine/tweens/Tweens.hpp"
#include "ui/manager/UiHub.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

/// How often each announcement crosses, and the seconds that a crossing takes besides those for the text's length.
constexpr int ServerNoteLoopCount = 2;
constexpr float ServerNoteTime = 2;
constexpr float UnitsPerSecond = 100;

/// Some ten minutes' worth; the oldest give way to a flood.
constexpr std::size_t MostWaiting = 50;

} // namespace

void PanelServerNote::Init() {
    Listen(uiManager->Hub().CallUpDataServerNotive, {this, &PanelServerNote::AddTextFormServer});
    GetNode().SetActive(false);
}

void PanelServerNote::AddTextFormServer(const std::string& text) {
    // The text now crossing has already left the queue, so it is neither counted nor dropped here.
    if (ListServerNote.size() == MostWaiting) {
        ListServerNote.pop_front();
    }
    ListServerNote.push_back(text);
    // A running routine finds the new text in its own loop. A second one would move the same label
    // at the same time.
    if (!ListServerNoteAction.IsRunning()) {
        GetNode().SetActive(true);
        ListServerNoteAction = StartRoutine(SetTextServerNoteRun());
    }
}

Routine PanelServerNote::SetTextServerNoteRun() {
    Widget& line = serverNoteText->GetWidget();
    while (!ListServerNote.empty()) {
        serverNoteText->SetText(ListServerNote.front());
        ListServerNote.pop_front();
        // The width read below must be that of the new text.
        line.LayoutNow();

        // A text 300 wide takes 300 / 100 + 2 = 5 seconds for each crossing. With a mask 400 wide
        // it ends at x = -700.
        const float seconds = line.Size().x / UnitsPerSecond + ServerNoteTime;
        const Vec2 end{-line.Size().x - servernoteMarsk->Size().x, 0};
        for (int crossing = 0; crossing < ServerNoteLoopCount; ++crossing) {
            line.SetAnchoredPosition({});
            const Tween move =
                Tweens::Property(this, line, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, end, seconds)
                    .SetEase(Ease::Linear);
            co_await WaitSeconds(seconds);
            // A tween still alive here would work against the jump back to the start.
            move.Kill();
        }
    }
    GetNode().SetActive(false);
}

} // namespace solvarin
