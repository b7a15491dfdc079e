/*
 * Registers all seven message families in the one table it is given, so callers need no other
 * registration function.
 */
#include "handlers/GameSocketHandler.hpp"

namespace solvarin::GameSocketHandler {

void RegisterHandlers(HandlerTable& table) {
    RegisterWorldHandlers(table);
    RegisterItemHandlers(table);
    RegisterCharacterHandlers(table);
    RegisterCombatHandlers(table);
    RegisterDiscipleHandlers(table);
    RegisterSocialHandlers(table);
    RegisterEventHandlers(table);
}

} // namespace solvarin::GameSocketHandler
