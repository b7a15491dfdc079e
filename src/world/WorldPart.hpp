#pragma once

#include "engine/base/Object.hpp"

namespace solvarin {

class GameManager;

/// The usual base of one of the world's parts. It lives as long as the world scene.
class WorldPart : public Object {
public:
    explicit WorldPart(GameManager& game) : _game(game) {}

protected:
    GameManager& _game;
};

} // namespace solvarin
