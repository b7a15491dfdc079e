#pragma once

#include <string>
#include <string_view>

namespace solvarin {

class Driver;

inline constexpr const char* ScriptHelp =
    R"(Plays the real client without a display. One step a line; # begins a comment:
  wait MS
  wait-for TARGET [SECONDS]
  wait-gone TARGET [SECONDS]   until nothing of it shows
  tap TARGET [N]               the N-th, from 1, of the widgets of that name or text, as the tree orders them
  drag TARGET DX DY            presses on the target and moves by that many window pixels, y up, as a scroll does
  type TARGET "text"
  key NAME [MS]
  hold NAME                    presses a key until it is released, while the steps after it run
  release NAME
  enter-world NAME [CLASS]     from the boot scene by quick play, creating the character
  scene NAME                   loads a scene of the client's own, such as GameplayOffline
  texts
  say "text"                   prints the text, for a program that waits on the script
  shot FILE.png
  show TEMPLATE                over what the client shows, such as Theme/Gallery
A TARGET is a node's name, or "part of a visible text" in quotes.)";

/// Carries out one line of a script and returns what it prints. Throws when the line is malformed or the step fails.
std::string RunStep(Driver& driver, std::string_view line);

} // namespace solvarin
