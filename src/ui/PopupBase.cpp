/*
 * Opens and closes screens and runs the wait between a form's send and its answer. The game's
 * count of open popups follows the node's activation through OnEnable and OnDisable, not Show and
 * Close.
 */
#include "ui/PopupBase.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/manager/UiManager.hpp"
#include "ui/widgets/Dialogs.hpp"
#include "world/GameManager.hpp"

namespace solvarin {

void PopupBase::Init(UiManager& ui) {
    uiManager = ui;
}

void PopupBase::Show() {
    // Read before the node is activated; afterwards IsShown would be true and OnOpen would not
    // run.
    const bool opening = !IsShown();
    GetNode().SetActive(true);
    if (opening) {
        OnOpen();
    }
}

void PopupBase::Close() {
    // Whatever goes wrong in there, a popup that stayed open would block the player for good.
    Guarded("closing a popup", [this] { Dispose(); });
    _subscriptions.EndAll();
    StopAwaiting();
    GetNode().SetActive(false);
}

void PopupBase::StartSend(Button& button, std::string_view question, EventBase& answer, Subscriber subscribe,
                          std::function<void()> send) {
    const auto lockAndSend = [this, button = Ref<Button>(button), answer = answer.Watch(), subscribe,
                              send = std::move(send)] {
        // The yes may come late, so the button, the event and the screen are all checked again.
        const auto event = answer.lock();
        if (!button || !event || !IsShown() || IsAwaitingAnswer()) {
            return;
        }
        _awaiting = {.button = button, .waiter = std::make_unique<Object>()};
        button->SetInteractable(false);
        // The listener and the timeout are in place before the send, so even an immediate answer
        // unlocks the button.
        subscribe(**event, *_awaiting.waiter, *this);
        CallAfter(AnswerWaitSeconds, {_awaiting.waiter.get(), [this] { StopAwaiting(); }});
        send();
    };
    if (question.empty()) {
        lockAndSend();
    } else {
        Dialogs::Confirm(question, Callback<>(this, lockAndSend));
    }
}

void PopupBase::StopAwaiting() {
    if (const Ref<Button> button = std::exchange(_awaiting.button, nullptr)) {
        button->SetInteractable(true);
    }
    // Ends the timeout too, which could otherwise cut short the wait of a later send.
    _awaiting.waiter.reset();
}

void PopupBase::OnEnable() {
    GetNode().SetAsLastSibling();
    _countedBy = GameManager::Instance();
    if (_countedBy) {
        _countedBy->Call_Plus_OpenPopupUI();
    }
}

void PopupBase::OnDisable() {
    // The count is given back to the game that took it, and once only.
    if (const auto game = std::exchange(_countedBy, nullptr)) {
        game->Call_Sub_IsOpenPopupUI();
    }
    // What it asked goes with it, however it closes.
    if (const auto notice = CanvasNotice::Instance()) {
        notice->CloseQuestionsOf(GetNode());
    }
}

} // namespace solvarin
