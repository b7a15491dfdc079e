#pragma once

#include "engine/base/Object.hpp"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace solvarin {

/// The parts of a front such as `GameManager`: at most one of each class, made on first use, destroyed newest first.
///
/// A part's constructor may ask for other parts, as long as none of them asks for it in turn. Its destructor must
/// reach nothing outside itself, and has no need to: an `Object`'s subscriptions and tasks end with it.
class PartSet {
public:
    PartSet();
    ~PartSet();

    /// A part that has a constructor from `front` is given it.
    template <class T, class Front>
    T& Get(Front& front) {
        if (T* part = Find<T>()) {
            return *part;
        }
        if constexpr (std::is_constructible_v<T, Front&>) {
            return static_cast<T&>(Adopt(IndexOf<T>(), new T(front)));
        } else {
            return static_cast<T&>(Adopt(IndexOf<T>(), new T()));
        }
    }

    /// Null until the part has been made.
    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < _byClass.size() ? static_cast<T*>(_byClass[index]) : nullptr;
    }

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    static std::size_t NextIndex();
    Object& Adopt(std::size_t index, Object* part);

    std::vector<Object*> _byClass;
    std::vector<std::unique_ptr<Object>> _byAge;
};

} // namespace solvarin
