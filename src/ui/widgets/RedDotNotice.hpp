#pragma once

#include "engine/scene/Bound.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

class UiManager;

/// A red dot that is lit while the server has news of one of its kinds: `<NoticeDot kinds="6 7"/>`, with values of
/// `Enum_RedDoteNotice`. With `final="true"`, a tap on the button round it clears the first kind.
class RedDotNotice : public Component {
public:
    void UpdateData(const std::vector<std::int32_t>& data) { redot->SetActive(ActionCheck(data)); }
    /// For a dot made in code, before it is enabled.
    void SetKinds(std::vector<std::int32_t> kinds) { ListActionCheck = std::move(kinds); }
    bool ActionCheck(const std::vector<std::int32_t>& data) const;
    void Onclick_CheckNotice();

protected:
    void Configure(const Element& element) override;
    void OnEnable() override;

private:
    Bound<Node> redot{this, "redot"};
    std::vector<std::int32_t> ListActionCheck;
    bool isFinal = false;
    LastingRef<UiManager> uiManager;
};

} // namespace solvarin
