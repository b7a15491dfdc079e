/*
 * Maps the names in templates to plain functions that create components; `Find` hands out the
 * function and leaves the call to its user.
 */
#include "engine/templates/ComponentRegistry.hpp"

#include <fmt/core.h>

#include <stdexcept>

namespace solvarin {

void ComponentRegistry::Add(std::string_view name, Factory factory) {
    // `emplace` does not overwrite, so the first factory stays registered.
    if (!_factories.emplace(name, factory).second) {
        throw std::logic_error(fmt::format("two components are named \"{}\"", name));
    }
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
    const auto entry = _factories.find(name);
    return entry != _factories.end() ? entry->second : nullptr;
}

} // namespace solvarin
