#pragma once
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/text/WorldText.hpp"

#include <string_view>

namespace solvarin {

/// What a unit has just said, shown for five seconds. The tip of its tail is on the node.
/// Template: "Ingame/Player/ChatBubble".
class ChatBubble final : public Component {
public:
    /// Replaces what is showing. The text is shown letter for letter.
    void HandleChatKhuVuc(std::string_view content);
    void StopChatBubble();

private:
    void OnCreate() override;
    void OnFixedStep() override;

    Bound<Node> _shown{this, "shown"};
    Bound<SpriteRenderer> _bgChat{this, "bgChat"};
    Bound<SpriteRenderer> _tail{this, "tail"};
    Bound<WorldText> _textChat{this, "textChat"};
    int _timeShowChat = 0;
};

} // namespace solvarin
