#pragma once

#include "engine/scene/Component.hpp"

#include <map>
#include <string>
#include <string_view>

namespace solvarin {

/// The components that templates can name; reached as `Service<ComponentRegistry>()`.
class ComponentRegistry {
public:
    using Factory = Component* (*)();

    template <class T>
    void Add(std::string_view name) {
        Add(name, []() -> Component* { return new T(); });
    }

    /// Throws when the name is taken.
    void Add(std::string_view name, Factory factory);

    /// Null when no component has that name.
    Factory Find(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace solvarin
