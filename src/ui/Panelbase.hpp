#pragma once

#include "engine/scene/Bound.hpp"
#include "ui/Subscriptions.hpp"

namespace solvarin {

class UiManager;

/// The base of the HUD's panels, which live as long as the world scene.
class Panelbase : public Component {
public:
    /// Whoever builds the panel calls this once, so that it listens before the first map's news arrives.
    void Start(UiManager& ui);

    /// Wires the buttons and subscribes with `Listen`.
    virtual void Init() {}

    /// Runs when a started panel is destroyed: releases what `Listen` does not give back by itself.
    virtual void Dispose() {}

protected:
    /// Subscribes until the panel is destroyed, or until `EndListening`, whichever of its parts owns the listener.
    template <class... Args>
    void Listen(Event<Args...>& event, const std::type_identity_t<Callback<Args...>>& listener) {
        _subscriptions.Add(event, listener);
    }

    /// The same for a bus's records: `Listen<ToDoiGiaiTanInfo>(PubSub::Scope(PlayerScope), {this, &UiToDoi::Disband})`.
    template <std::derived_from<IMessagePubSub> T>
    void Listen(Scope& scope, const std::type_identity_t<Callback<T>>& listener) {
        _subscriptions.Add<T>(scope, listener);
    }

    /// Ends every subscription of `Listen`, for a panel that listens only while it is on show.
    void EndListening() { _subscriptions.EndAll(); }

    void OnDestroy() override;

    LastingRef<UiManager> uiManager;

private:
    Subscriptions _subscriptions;
};

} // namespace solvarin
