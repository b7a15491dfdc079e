/*
 * Keeps scopes by name in a map, whose nodes never move, so references stay valid.
 */
#include "core/PubSub.hpp"

#include "engine/Engine.hpp"

#include <string>

namespace solvarin {
namespace {

struct ScopeTable {
    std::map<std::string, Scope> byName;
};

} // namespace

Scope& PubSub::Scope(std::string_view scopeKey) {
    return Service<ScopeTable>().byName[std::string(scopeKey)];
}

} // namespace solvarin
