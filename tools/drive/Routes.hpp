#pragma once

#include <string_view>

// The ways through the first screens that every script and journey takes.
namespace solvarin {

class Driver;

/// Waits out the boot scene, until the main buttons show.
void PlayToStartMenu(Driver& driver);

/// On the creation panel.
void PlayCharacterCreation(Driver& driver, std::string_view name, int classId);

/// From the boot scene or the start menu by quick play, creating the character if the account has none.
void PlayIntoWorld(Driver& driver, std::string_view name, int classId);

/// Waits until the player stands on a map and is not on the way to another.
void AwaitMap(Driver& driver);

/// Closes the windows that open by themselves when a player comes into the world.
void CloseGreetings(Driver& driver);

} // namespace solvarin
