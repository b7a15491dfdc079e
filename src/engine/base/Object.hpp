#pragma once

#include "engine/base/Prefetch.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace solvarin {

namespace detail {

/// The generations that handles compare themselves with. Slots are reused but never freed.
struct ObjectSlot {
    std::uint32_t life = 0;
    std::uint32_t lease = 0;
    ObjectSlot* nextFree = nullptr;
};

[[noreturn]] void ThrowDeadHandle();

} // namespace detail

/// Anything that a handle can point at, and so anything that can own a callback, a routine or a tween.
/// Objects are created, used and destroyed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Makes every existing `Ref` to this object false, as though it had been destroyed and another one made.
    /// Its routines end; `LastingRef`s and callbacks go on. Pools do this through `Node::Recycle`.
    void EndLease() { ++_slot->lease; }

    /// How many objects exist, for finding leaks.
    static std::size_t LiveCount();

private:
    template <class T, std::uint32_t detail::ObjectSlot::* Generation>
    friend class Handle;

    detail::ObjectSlot* _slot;
};

/// A weak, generation-checked pointer; use it as `Ref` or `LastingRef`. `T` may be incomplete where it is stored.
template <class T, std::uint32_t detail::ObjectSlot::* Generation>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    /// `U` is an `Object`; `T` may be any of its bases, an interface too.
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : Handle(object, object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U& object) : Handle(&object, &object) {}

    template <class U, std::uint32_t detail::ObjectSlot::* Other>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U, Other>& other) {
        if (other) {
            _object = other._object;
            _slot = other._slot;
            _generation = _slot->*Generation;
        }
    }

    /// Points at `target` for as long as `keeper` lives.
    Handle(T* target, const Object* keeper) {
        if (target && keeper) {
            _object = target;
            _slot = keeper->_slot;
            _generation = _slot->*Generation;
        }
    }

    /// The object, or null once it is gone.
    T* Get() const { return _slot && _slot->*Generation == _generation ? _object : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }

    /// Asks for what `Get` reads and for the start of the object, without reading them: for walks over objects that
    /// lie scattered, a few ahead of the one they handle.
    void Prefetch() const {
        solvarin::Prefetch(_slot);
        solvarin::Prefetch(_object);
    }

    /// Throws once the object is gone.
    T* operator->() const {
        T* object = Get();
        if (!object) {
            detail::ThrowDeadHandle();
        }
        return object;
    }

    T& operator*() const { return *operator->(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    template <class U, std::uint32_t detail::ObjectSlot::* Other>
    friend class Handle;

    T* _object = nullptr;
    const detail::ObjectSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

/// False once its object is destroyed or returned to a pool.
template <class T>
using Ref = Handle<T, &detail::ObjectSlot::lease>;

/// False only once its object is destroyed: for pools, and for links between the pieces of one pooled object.
template <class T>
using LastingRef = Handle<T, &detail::ObjectSlot::life>;

} // namespace solvarin
