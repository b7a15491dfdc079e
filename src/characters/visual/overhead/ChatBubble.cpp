#include "characters/visual/overhead/ChatBubble.hpp"

#include "engine/text/Utf8.hpp"

namespace solvarin {

namespace {

constexpr int StepsShown = 250;
constexpr std::size_t LongestText = 200;
constexpr Vec2 Padding{0.4f, 0.24f};
constexpr float LeastWidth = 0.8f;
constexpr float TailHeight = 0.14f;

} // namespace

void ChatBubble::OnCreate() {
    // Where the words would reach under a panel of the interface, the whole bubble gives way, not the words alone.
    _textChat->YieldWith(*_bgChat);
    _tail->YieldWith(*_bgChat);
}

void ChatBubble::HandleChatKhuVuc(std::string_view content) {
    std::string line(Utf8::Truncate(content, LongestText));
    std::ranges::replace(line, '\n', ' ');
    _textChat->SetText(line);

    Vec2 size = _textChat->LocalBounds().Size() + Padding;
    size.x = std::max(size.x, LeastWidth);
    _bgChat->SetSize(size);
    _bgChat->GetNode().SetLocalPosition({0, TailHeight + size.y / 2});
    _shown->SetActive(true);
    _timeShowChat = StepsShown;
    Wake(ComponentStep::Fixed);
}

void ChatBubble::StopChatBubble() {
    _timeShowChat = 0;
    _shown->SetActive(false);
}

void ChatBubble::OnFixedStep() {
    if (_timeShowChat <= 0) {
        // Nothing to count down until the unit speaks.
        Rest(ComponentStep::Fixed);
    } else if (--_timeShowChat == 0) {
        StopChatBubble();
    }
}

} // namespace solvarin
