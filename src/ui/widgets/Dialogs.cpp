/*
 * Wraps the shared notice canvas in short calls for toasts, questions and typed input. Confirm and
 * AskText tie the plain functions they are given to Ui(), while AskCount hands on a callback made
 * by its caller. Getting a count takes two steps: AskCount delivers the text, and its receiver
 * runs that through ReadCount.
 */
#include "ui/widgets/Dialogs.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "core/text/TextFormat.hpp"
#include "engine/Engine.hpp"
#include "engine/platform/Window.hpp"
#include "engine/text/Markup.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin::Dialogs {
namespace {

// The character limit of both input dialogs, for counts as well as for text.
constexpr int LongestAnswer = 150;

} // namespace

void Toast(std::string_view markup) {
    CanvasNotice::Instance()->ShowTextNotice(markup);
}

void Confirm(std::string_view question, std::function<void()> send, std::function<void()> declined) {
    // Stays an empty Callback when no `declined` is given; wrapping an empty std::function instead
    // would throw once it was called.
    Callback<> no;
    if (declined) {
        no = {&Ui(), std::move(declined)};
    }
    CanvasNotice::Instance()->ShowNoticeYesNo(question, {&Ui(), std::move(send)}, std::move(no));
}

void AskCount(std::int64_t most, Callback<std::string> answer, InputKind kind) {
    CanvasNotice::Instance()->ShowNoticeInputFieldYesNo({.Tile = "Nhập số lượng",
                                                         .YesAction = std::move(answer),
                                                         .CharacterLimit = LongestAnswer,
                                                         .TypeInput = kind,
                                                         .MaxValue = most});
}

std::optional<std::int32_t> ReadCount(std::string_view typed, std::string_view tooSmall) {
    const std::optional<std::int32_t> count = UtilityCode::ReadWholeNumber<std::int32_t>(typed);
    if (count && *count >= 1) {
        return count;
    }
    // A count that was read but failed the test, such as 0, gets `tooSmall`; a text that gave no
    // number gets InvalidCount.
    Toast(count ? tooSmall : InvalidCount);
    return std::nullopt;
}

void AskText(std::string_view title, std::function<void(std::string_view)> send) {
    CanvasNotice::Instance()->ShowNoticeInputFieldStringYesNo({.Tile = std::string(title),
                                                               .YesAction = {&Ui(), std::move(send)},
                                                               .CharacterLimit = LongestAnswer,
                                                               .NeedBtnTangGiam = false,
                                                               .MaxValue = 0,
                                                               .imgTitle = 0});
}

void Copy(std::string_view what, std::string_view text) {
    Service<Window>().SetClipboard(text);
    Toast(Markup::Format("Copy {} {} Thành Công", what, text));
}

} // namespace solvarin::Dialogs
