#pragma once

#include "engine/base/Object.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace solvarin {

/// What every `Callback` is made of, whatever its arguments.
class CallbackBase {
public:
    /// False when empty, and once the owner is gone.
    explicit operator bool() const { return _thunk && (!_hasOwner || _owner); }

    const Object* Owner() const { return _owner.Get(); }

    /// Callbacks made of the same object and method are equal; one made of a lambda equals only its copies.
    friend bool operator==(const CallbackBase& a, const CallbackBase& b) {
        return a._target == b._target && a._method == b._method && a._owner == b._owner;
    }

protected:
    template <class... Args>
    friend class Callback;
    template <class... Args>
    friend class Event;

    using ErasedThunk = void (*)();

    template <class... Args>
    void Call(const Args&... args) const {
        reinterpret_cast<void (*)(const CallbackBase&, const Args&...)>(_thunk)(*this, args...);
    }

    ErasedThunk _thunk = nullptr;
    void* _target = nullptr;
    std::array<char, 2 * sizeof(void*)> _method{};
    std::shared_ptr<void> _closure;
    LastingRef<const Object> _owner;
    bool _hasOwner = false;
};

/// Something to call later that cannot outlive its owner: `{this, &Shop::Buy}` or `{this, [=, this] { ... }}`.
/// Calling one that is empty, or whose owner is gone, does nothing. Arguments are passed as const references,
/// and a target that takes no arguments fits any callback.
template <class... Args>
class Callback : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Target>
    Callback(Owner* owner, Target target) {
        _owner = owner;
        _hasOwner = true;
        if constexpr (std::is_member_function_pointer_v<Target>) {
            BindMethod(owner, target);
        } else {
            BindClosure(std::move(target));
        }
    }

    /// For a function that captures nothing that could go away, and for tests.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback.BindClosure(std::move(function));
        return callback;
    }

    void operator()(const Args&... args) const {
        if (*this) {
            // The target may overwrite the field that holds this callback.
            const CallbackBase self = *this;
            self.Call<Args...>(args...);
        }
    }

private:
    template <class Owner, class Method>
    void BindMethod(Owner* owner, Method method) {
        static_assert(sizeof(method) == sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
        _target = const_cast<Object*>(static_cast<const Object*>(owner));
        _thunk = reinterpret_cast<ErasedThunk>(+[](const CallbackBase& self, const Args&... args) {
            Method stored;
            std::memcpy(&stored, self._method.data(), sizeof(stored));
            auto* object = static_cast<Owner*>(static_cast<Object*>(self._target));
            if constexpr (requires { (object->*stored)(args...); }) {
                (object->*stored)(args...);
            } else {
                (object->*stored)();
            }
        });
    }

    template <class Function>
    void BindClosure(Function function) {
        // One deleter type for all closures: a control block for each would weigh on every file's build time.
        void (*deleter)(void*) = [](void* closure) { delete static_cast<Function*>(closure); };
        _target = new Function(std::move(function));
        _closure = std::shared_ptr<void>(_target, deleter);
        _thunk = reinterpret_cast<ErasedThunk>(+[](const CallbackBase& self, const Args&... args) {
            Function& stored = *static_cast<Function*>(self._target);
            if constexpr (requires { stored(args...); }) {
                stored(args...);
            } else {
                stored();
            }
        });
    }
};

} // namespace solvarin
