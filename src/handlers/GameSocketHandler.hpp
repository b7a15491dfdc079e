#pragma once

namespace solvarin {

class HandlerTable;

/// What each server message does to the models and the hubs, one function for each family. No handler touches a widget.
namespace GameSocketHandler {

void RegisterWorldHandlers(HandlerTable& table);
void RegisterCharacterHandlers(HandlerTable& table);
void RegisterCombatHandlers(HandlerTable& table);
void RegisterDiscipleHandlers(HandlerTable& table);
void RegisterItemHandlers(HandlerTable& table);
void RegisterSocialHandlers(HandlerTable& table);
void RegisterEventHandlers(HandlerTable& table);

/// All the families.
void RegisterHandlers(HandlerTable& table);

} // namespace GameSocketHandler
} // namespace solvarin
