/*
 * Keeps the listeners of an event in a list that is copied on write. Edits go through `Editable`,
 * which first makes the list this event's own, while a running `Notify` and copies of the event
 * just share it. So a listener may add, remove or destroy while the walk goes on undisturbed. Each
 * list also joins a global chain that `CountListeners` walks. Nothing here locks, so events must
 * not be used from several threads at once.
 */
#include "engine/base/Event.hpp"

#include "engine/base/ListenerCount.hpp"
#include "engine/base/Log.hpp"

#include <algorithm>

namespace solvarin {
namespace {

/// An event's listeners, chained to those of all other events so that they can be counted.
struct ChainedList : std::vector<CallbackBase> {
    explicit ChainedList(std::vector<CallbackBase> listeners = {}) : vector(std::move(listeners)), older(newest) {
        if (older) {
            older->newer = this;
        }
        newest = this;
    }

    // The neighbours in the chain hold this list's address, so it must not be copied or moved.
    ChainedList(const ChainedList&) = delete;
    ChainedList& operator=(const ChainedList&) = delete;

    ~ChainedList() {
        // Joins the two neighbours; when there is no newer one, `newest` steps back to `older`.
        if (older) {
            older->newer = newer;
        }
        (newer ? newer->older : newest) = older;
    }

    static inline ChainedList* newest = nullptr;
    ChainedList* older;
    ChainedList* newer = nullptr;
};

} // namespace

std::size_t CountListeners() {
    std::size_t count = 0;
    for (const ChainedList* list = ChainedList::newest; list; list = list->older) {
        count += list->size();
    }
    return count;
}

std::size_t CountListeners(const std::function<bool(const Object& owner)>& counts) {
    std::size_t count = 0;
    for (const ChainedList* list = ChainedList::newest; list; list = list->older) {
        count += std::ranges::count_if(*list, [&](const CallbackBase& listener) {
            return listener && listener.Owner() && counts(*listener.Owner());
        });
    }
    return count;
}

EventBase::EventBase() = default;
// Shares the list until one side edits it. `_self` is left out, since it points at the other
// event.
EventBase::EventBase(const EventBase& other) : _listeners(other._listeners) {}

EventBase& EventBase::operator=(const EventBase& other) {
    _listeners = other._listeners;
    return *this;
}

EventBase::~EventBase() = default;

std::weak_ptr<EventBase* const> EventBase::Watch() const {
    if (!_self) {
        _self = std::make_shared<EventBase* const>(const_cast<EventBase*>(this));
    }
    return _self;
}

void EventBase::RemoveAll(const Object* owner) {
    if (_listeners) {
        std::erase_if(Editable(), [owner](const CallbackBase& listener) { return listener.Owner() == owner; });
    }
}

void EventBase::Clear() {
    _listeners.reset();
}

std::size_t EventBase::Count() const {
    if (!_listeners) {
        return 0;
    }
    return std::ranges::count_if(*_listeners, [](const CallbackBase& listener) { return bool(listener); });
}

void EventBase::Append(const CallbackBase& listener) {
    if (listener) {
        Editable().push_back(listener);
    }
}

void EventBase::RemoveLast(const CallbackBase& listener) {
    // Tested first, so that a miss does not copy a shared list.
    if (!Holds(listener)) {
        return;
    }
    std::vector<CallbackBase>& listeners = Editable();
    const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
    // A reverse iterator's `base` is one place further on, hence the step before it.
    listeners.erase(std::next(last).base());
}

bool EventBase::Holds(const CallbackBase& listener) const {
    return listener && _listeners && std::ranges::find(*_listeners, listener) != _listeners->end();
}

void EventBase::Notify(Caller caller, const void* arguments) const {
    // A listener may destroy this event, so nothing but the snapshot is used from here on.
    const auto snapshot = _listeners;
    if (!snapshot) {
        return;
    }
    for (const CallbackBase& listener : *snapshot) {
        // Tested just before each call, because an earlier listener may have destroyed this one's
        // owner.
        if (listener) {
            Guarded("a listener", [&] { caller(arguments, listener); });
        }
    }
}

std::vector<CallbackBase>& EventBase::Editable() {
    if (!_listeners) {
        // Held as a plain vector, but `make_shared` remembers the real type, so `~ChainedList`
        // runs and unlinks it.
        _listeners = std::make_shared<ChainedList>();
    } else if (_listeners.use_count() > 1) {
        // A second holder is a running notification or a copy of the event, and neither may see
        // the edit.
        _listeners = std::make_shared<ChainedList>(*_listeners);
    }
    std::erase_if(*_listeners, [](const CallbackBase& listener) { return !listener; });
    return *_listeners;
}

} // namespace solvarin
