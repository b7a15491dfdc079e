#pragma once

#include "engine/base/Event.hpp"
#include "engine/scene/Bound.hpp"
#include "ui/ScreenRow.hpp"
#include "ui/Subscriptions.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace solvarin {

class Button;
class GameManager;
class UiManager;

/// The base of every popup, tab and page. While one is on show it lies in front of its siblings and blocks the
/// player's movement and attacks; a page that is open inside a closed window is not on show.
///
/// A screen names its row on its class, `static constexpr PopupRow Row{"PopupKhuVuc", "UI/Popup/KhuVuc/…"}`, is
/// registered with `RegisterScreen<T>` and opened with `Ui().Popups().Open<T>(arguments...)`.
class PopupBase : public Component {
public:
    /// Runs once, after creation: wires the buttons and shows nothing. An override calls this first.
    virtual void Init(UiManager& ui);

    /// Activates the node and, when the screen was closed, runs `OnOpen`. A screen that takes data has a `Show` of
    /// its own with arguments, which calls this first and then fills the screen.
    virtual void Show();

    /// `Dispose`, ends every subscription of `Listen` and every wait of `ConfirmThenSend`, then deactivates the node.
    virtual void Close();

    /// The close hook: releases what `OnOpen` took that `Listen` does not give back by itself.
    virtual void Dispose() {}

    /// Between `Show` and `Close`, even inside a closed window.
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    /// How long a `ConfirmThenSend` waits for its answer before it gives its button back.
    static constexpr float AnswerWaitSeconds = 10;

protected:
    /// The open hook: runs once each time the screen goes from closed to shown, before `Show` fills it. Subscribe
    /// here with `Listen`.
    virtual void OnOpen() {}

    /// Subscribes until the screen closes: `Listen(Game().Hub().NotifyMoney, {this, &PopupShop::UpdateMoney})`.
    template <class... Args>
    void Listen(Event<Args...>& event, const std::type_identity_t<Callback<Args...>>& listener) {
        _subscriptions.Add(event, listener);
    }

    /// The same for a bus's records: `Listen<ToDoiGiaiTanInfo>(PubSub::Scope(PlayerScope), {this, &UiToDoi::Disband})`.
    template <std::derived_from<IMessagePubSub> T>
    void Listen(Scope& scope, const std::type_identity_t<Callback<T>>& listener) {
        _subscriptions.Add<T>(scope, listener);
    }

    /// A form's send: asks `question` (none when it is empty) and on yes locks `button` and runs `send`. The button
    /// opens again when `answer` is next heard, when the screen closes, or after `AnswerWaitSeconds` of silence.
    template <class... Args>
    void ConfirmThenSend(Button& button, std::string_view question, Event<Args...>& answer,
                         std::function<void()> send) {
        const Subscriber subscribe = [](EventBase& event, Object& waiter, PopupBase& screen) {
            static_cast<Event<Args...>&>(event).Add(&waiter, [&screen] { screen.StopAwaiting(); });
        };
        StartSend(button, question, answer, subscribe, std::move(send));
    }

    /// Whether a `ConfirmThenSend` is waiting for its answer.
    bool IsAwaitingAnswer() const { return _awaiting.button.Get() != nullptr; }

    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;

    LastingRef<UiManager> uiManager;

private:
    using Subscriber = void (*)(EventBase& event, Object& waiter, PopupBase& screen);

    /// The waiter owns the answer's listener and the timeout, which end with it.
    struct Awaiting {
        Ref<Button> button;
        std::unique_ptr<Object> waiter;
    };

    void StartSend(Button& button, std::string_view question, EventBase& answer, Subscriber subscribe,
                   std::function<void()> send);
    void StopAwaiting();

    Subscriptions _subscriptions;
    Awaiting _awaiting;
    LastingRef<GameManager> _countedBy;
};

} // namespace solvarin
