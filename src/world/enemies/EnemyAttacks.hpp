#pragma once

#include <cstdint>

namespace solvarin {

class Node;

/// What a monster fires when it strikes, which depends on its skin. Many fire nothing.
namespace EnemyAttacks {

void CreateAttack(std::int32_t skin, Node& attacker, Node& target);
void CreateSkill(std::int32_t skin, std::int32_t idSkill, Node& attacker, Node& target);

} // namespace EnemyAttacks
} // namespace solvarin
