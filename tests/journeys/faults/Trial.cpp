/*
 * Reads the environment when a trial is made; unset variables give a brief trial with seed 1.
 */
#include "tests/journeys/faults/Trial.hpp"

#include <cstdlib>
#include <string>

namespace solvarin {
namespace {

std::string Variable(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

} // namespace

Trial::Trial()
    : _isLong(Variable("SOLVARIN_FAULTS", "") == "long"),
      _seed(std::stoull(Variable("SOLVARIN_SEED", "1"))),
      _dice(_seed) {}

} // namespace solvarin
