#pragma once

#include "engine/scene/Component.hpp"

namespace solvarin {

/// The base of a screen that needs no `UiManager`.
class UIBase : public Component {
public:
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

} // namespace solvarin
