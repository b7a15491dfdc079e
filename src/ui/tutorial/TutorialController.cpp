/*
 * Plays the tutorial as a script: each step has an id, an action and an argument, and the ids are
 * followed by counting up by one. `LoadStep` finds the current step and `RunAction` carries it
 * out; an action that is done at once goes on to the next step within the same call, while others
 * hold the script until a press, a timer or a reported action resumes it. The scene's layer runs
 * the waits and hears the lifted controls, and passes both back to the controller. A run number,
 * raised at every step and at the end, makes waits from an earlier step count for nothing.
 */
#include "ui/tutorial/TutorialController.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/Engine.hpp"
#include "engine/assets/Json.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/Templates.hpp"
#include "engine/text/Utf8.hpp"
#include "engine/widgets/Widget.hpp"
#include "engine/widgets/controls/Toggle.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"

#include <charconv>

namespace solvarin {
namespace {

constexpr std::string_view NodePath = "Setup/CameraInGame/Tutorial";
constexpr std::string_view CommandTemplate = "Ingame/Tutorial/TutorialCommand";
// `CheckAction` refuses this key even while a step waits for it, so such a wait ends only through
// another call, such as `NextStep` or `Skip`.
constexpr std::string_view NeverEnds = "SEND_MSG_QUEST";

/// Where the hint stands under a lifted control, with room for its arrow between them.
constexpr Vec2 BelowLifted{0, -44};
/// How far from the hint's left edge its arrow points up at most, and at least.
constexpr float LongestReach = 60;
constexpr float ShortestReach = 24;

/// Shows the arrow of the hint that points up at a lifted control, or the one that points down at the joystick.
void PointNote(Label& note, std::optional<float> upAt) {
    Node& node = note.GetNode();
    if (Node* down = node.Find("PointDown")) {
        down->SetActive(!upAt);
    }
    if (Node* up = node.Find("PointUp")) {
        up->SetActive(bool(upAt));
        if (upAt) {
            Widget& arrow = Widget::Of(*up);
            arrow.SetAnchoredPosition({*upAt, arrow.AnchoredPosition().y});
        }
    }
}

} // namespace

namespace {

// The whole trimmed text must be one number: " -44 " gives -44, but "12px" gives nothing, because
// parsing stops before the text's end.
std::optional<double> ReadNumber(std::string_view text) {
    text = Utf8::Trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void TutorialLayer::OnLiftedButton() {
    TutorialController::Instance().NextStep();
}

void TutorialLayer::OnLiftedToggle(bool on) {
    TutorialController::Instance().NextStepToggle(on);
}

// The run number is fixed when the wait begins and handed back at its end, so that `EndDelay` can
// tell whether the script has moved on meanwhile.
Routine TutorialLayer::Delay(std::int64_t milliseconds, std::uint64_t run) {
    co_await WaitMs(milliseconds);
    TutorialController::Instance().EndDelay(run);
}

Routine TutorialLayer::StartWhenNoPopup(std::int32_t idStep, std::uint64_t run) {
    co_await WaitUntil([] { return !TutorialController::IsPopupOpen(); });
    TutorialController::Instance().EndWaitForPopups(idStep, run);
}

void TutorialCommand::Init() {
    _btnContinue->Clicked.Add(this, &TutorialCommand::Continue);
    _btnSkip->Clicked.Add(this, &TutorialCommand::Skip);
}

void TutorialCommand::ShowCommand(std::string_view contentString) {
    SetVisible(true);
    GetNode().SetAsLastSibling();
    content->SetText(contentString);
    GetWidget().LayoutNow();
}

void TutorialCommand::HideCommand() {
    content->SetText("");
    SetVisible(false);
}

// Resumes the script that a `ShowCommand` step holds. The bubble stays on show until a later step
// or the tutorial's end hides it.
void TutorialCommand::Continue() {
    TutorialController::Instance().NextStep();
}

void TutorialCommand::Skip() {
    TutorialController::Instance().Skip();
    HideCommand();
}

TutorialController& TutorialController::Instance() {
    return Service<TutorialController>();
}

void TutorialController::Init() {
    try {
        StepData = UtilityCode::GetListDataJson<TutorialStep>("tutorial_info");
    } catch (const JsonError& error) {
        Log::Warning("The tutorial has no steps: {}", error.what());
        StepData.clear();
    }
    // Cleared before the search, so that without a world it stays null and the next
    // `StartTutorial` tries `Init` again.
    nodeTutorial = nullptr;
    if (GameManager* game = GameManager::Instance()) {
        if (Node* node = game->GetNode().Find(NodePath)) {
            nodeTutorial = *node;
        }
    }
    LoadMaskSkip();
}

void TutorialController::LoadMaskSkip() {
    if (!nodeTutorial) {
        return;
    }
    // Each part is fetched only while its handle is empty, so a repeated `Init` neither hides it
    // again nor adds a second listener to the skip button.
    if (!mask) {
        if (Node* found = nodeTutorial->Find("Mask")) {
            mask = *found;
            found->SetActive(false);
        }
    }
    if (!btnSkip) {
        if (Node* found = nodeTutorial->Find("BtnSkip")) {
            btnSkip = *found->GetComponent<Button>();
            btnSkip->Clicked.Add(Layer(), [] { TutorialController::Instance().Skip(); });
            found->SetActive(false);
        }
    }
    if (!textNote) {
        if (Node* found = nodeTutorial->Find("TextNote")) {
            textNote = *found->GetComponent<Label>();
            _notePlacement = textNote->GetWidget().GetPlacement();
            found->SetActive(false);
        }
    }
}

TutorialLayer* TutorialController::Layer() const {
    return nodeTutorial ? nodeTutorial->GetComponent<TutorialLayer>() : nullptr;
}

void TutorialController::StartTutorial(std::int32_t idStep) {
    if (!nodeTutorial) {
        Init();
    }
    if (!nodeTutorial) {
        Log::Warning("The world has no tutorial layer");
        return;
    }
    nodeTutorial->SetActive(true);
    if (IsPopupOpen()) {
        // Ends whatever tutorial is running before the wait. This also turns the layer off, hence
        // the second activation, and raises `_run`, which must happen before the number is handed
        // to the routine, or the wait would be stale from the start.
        Dispose();
        nodeTutorial->SetActive(true);
        Layer()->StartRoutine(Layer()->StartWhenNoPopup(idStep, _run));
        return;
    }
    _running = true;
    _curentStepId = idStep;
    LoadStep();
}

bool TutorialController::IsPopupOpen() {
    const GameManager* game = GameManager::Instance();
    if (!game) {
        return false;
    }
    const auto children = game->uiManager().GetPopupLayer().Children();
    return std::ranges::any_of(children, [](const auto& child) { return child->IsActiveSelf(); });
}

// `StartTutorial` looks at the popups again, so one that has opened in the meantime begins a new
// wait.
void TutorialController::EndWaitForPopups(std::int32_t idStep, std::uint64_t run) {
    if (run == _run) {
        StartTutorial(idStep);
    }
}

// Dropping the awaited key and raising `_run` first cancels whatever the previous step was waiting
// for.
void TutorialController::LoadStep() {
    _cacheWaitAction.clear();
    ++_run;
    if (!_running) {
        return;
    }
    if (StepData.empty() || _curentStepId <= 0) {
        Dispose();
        return;
    }
    // A missing id is how a script ends: with steps 1 to 5, the step after 5 looks for 6 and finds
    // none. A gap in the ids ends it in the same way, and of two equal ids the first in the list
    // is used.
    const auto step = std::ranges::find(StepData, _curentStepId, &TutorialStep::StepId);
    if (step == StepData.end()) {
        Dispose();
        return;
    }
    // The step may end the tutorial, or start it again, and so change the list.
    const TutorialStep current = *step;
    RunAction(current);
}

void TutorialController::NextStep() {
    if (!_running) {
        return;
    }
    ++_curentStepId;
    LoadStep();
}

void TutorialController::NextStepToggle(bool) {
    NextStep();
}

void TutorialController::Action(std::string_view) {
    NextStep();
}

void TutorialController::WaitAction(std::string_view key) {
    _cacheWaitAction = key;
}

// The key must match the awaited one exactly. An empty key means that no step is waiting, so
// reports made at other times change nothing.
void TutorialController::CheckAction(std::string_view key) {
    if (_cacheWaitAction.empty() || _cacheWaitAction != key || key == NeverEnds) {
        return;
    }
    NextStep();
}

// Branches that return hold the script or end it; the others fall through to `NextStep` at the
// bottom. Lifting a control doesn't hold, so a holding step such as `WaitAction` must come before
// the one that puts it back, or both happen within one call. The press on the lifted control then
// moves the script on.
void TutorialController::RunAction(const TutorialStep& step) {
    const std::string_view action = step.Action;
    const std::string_view argument = step.Description;
    if (action == "ShowTextNote") {
        ShowTextNote(argument);
    } else if (action == "HideTextNode") {
        HideTextNode();
    } else if (action == "SetPosTextNote") {
        SetPosTextNote(argument);
    } else if (action == "ShowMask" || action == "HideMask") {
        ShowMask(action == "ShowMask");
    } else if (action == "LookAtButton" || action == "LookAtToggle" || action == "LoadButtonWithParent") {
        Lift(argument, action == "LookAtToggle", action == "LoadButtonWithParent");
    } else if (action == "HideLookAtButton" || action == "HideLookAtToggle") {
        PutBack(cacheParentButton);
    } else if (action == "HideLookAtButtonWithParent") {
        PutBack(cacheParent);
    } else if (action == "ShowCommand") {
        ShowCommand(argument);
        return;
    } else if (action == "HideCommand") {
        HideCommand();
    } else if (action == "Delay") {
        Delay(argument);
        return;
    } else if (action == "WaitAction") {
        WaitAction(argument);
        return;
    } else if (action == "HideTutorial") {
        Dispose();
        return;
    } else {
        // An action that this client doesn't know waits for a press or the skip button.
        Log::Warning("The tutorial's step {} has the unknown action {}", step.StepId, action);
        return;
    }
    NextStep();
}

void TutorialController::ShowTextNote(std::string_view text) {
    if (textNote) {
        textNote->SetText(text);
        textNote->SetVisible(true);
    }
}

void TutorialController::HideTextNode() {
    if (textNote && nodeTutorial) {
        // The note may hang on a lifted control, so it returns to the layer before it gets back
        // the placement that belongs there.
        textNote->GetNode().SetParent(nodeTutorial.Get());
        textNote->GetWidget().SetPlacement(_notePlacement);
        PointNote(*textNote, std::nullopt);
        textNote->SetVisible(false);
    }
}

void TutorialController::SetPosTextNote(std::string_view position) {
    const std::size_t comma = position.find(',');
    if (!textNote || comma == std::string_view::npos) {
        return;
    }
    const std::optional<double> x = ReadNumber(position.substr(0, comma));
    const std::optional<double> y = ReadNumber(position.substr(comma + 1));
    if (x && y) {
        // Kept as well as applied, so `HideTextNode` later restores this position and not the
        // scene's first one. "120,-40" gives x 120 and y -40; if either half is no number, nothing
        // moves.
        _notePlacement.offset = {static_cast<float>(*x), static_cast<float>(*y)};
        textNote->GetWidget().SetAnchoredPosition(_notePlacement.offset);
    }
}

void TutorialController::SetPosTextNote(Node& lifted) {
    if (!textNote) {
        return;
    }
    // Under the control, from its left edge, so that a control at the screen's edge keeps its hint on the screen.
    Widget& note = textNote->GetWidget();
    note.GetNode().SetParent(&lifted);
    Widget::Placement below = note.GetPlacement();
    below.anchored = true;
    below.anchor = {0, 0};
    below.pivot = {0, 1};
    below.offset = BelowLifted;
    note.SetPlacement(below);
    // The arrow aims at the control's middle within its limits: a width of 80 gives 40, a width of
    // 200 gives 60 instead of 100, and a width of 30 gives 24 instead of 15.
    const float middle = Widget::Of(lifted).CanvasRect().Width() / 2;
    PointNote(*textNote, std::clamp(middle, ShortestReach, LongestReach));
}

void TutorialController::ShowMask(bool show) {
    if (mask) {
        mask->SetActive(show);
    }
    if (btnSkip) {
        btnSkip->SetVisible(false);
    }
}

void TutorialController::Lift(std::string_view paths, bool isToggle, bool keepPlace) {
    GameManager* game = GameManager::Instance();
    TutorialLayer* layer = Layer();
    if (!game || !layer) {
        return;
    }
    std::map<std::string, CacheLookAtButton>& cache = keepPlace ? cacheParent : cacheParentButton;
    // Takes one path per round, up to the next semicolon or the end. For "A;B" the first round
    // reads "A" and removes two characters, the second reads "B" and removes one; the `min` keeps
    // the cut within the text. Empty paths are passed over.
    for (std::string_view rest = paths; !rest.empty();) {
        const std::size_t semicolon = std::min(rest.find(';'), rest.size());
        const std::string path(Utf8::Trim(rest.substr(0, semicolon)));
        rest.remove_prefix(std::min(semicolon + 1, rest.size()));
        Node* target = path.empty() ? nullptr : game->GetNode().Find(path);
        // Controls are cached and found again by name, so a second one with the same name is not
        // lifted into the same cache.
        if (!target || !target->Parent() || cache.contains(target->Name())) {
            continue;
        }
        Widget& widget = Widget::Of(*target);
        // The parent and index must be noted before `LiftTo`, which moves the control away from
        // them.
        CacheLookAtButton place{.SiblingIndex = target->SiblingIndex(), .TransformParent = *target->Parent()};
        // Its row keeps the room it leaves, so nothing beside it moves while it is lifted.
        Widget& room = Widget::Create("TutorialPlaceholder", *target->Parent());
        room.SetPlacement(widget.GetPlacement());
        room.SetSize(widget.Size());
        room.GetNode().SetSiblingIndex(place.SiblingIndex);
        place.Placeholder = room.GetNode();
        widget.LiftTo(*nodeTutorial);
        if (isToggle) {
            if (auto* toggle = target->GetComponent<Toggle>()) {
                toggle->ValueChanged.Add(layer, &TutorialLayer::OnLiftedToggle);
            }
        } else if (auto* button = target->GetComponent<Button>()) {
            button->Clicked.Add(layer, &TutorialLayer::OnLiftedButton);
        }
        cache.emplace(target->Name(), place);
        // With several paths, the note ends up under the last control that was lifted.
        SetPosTextNote(*target);
    }
}

void TutorialController::PutBack(std::map<std::string, CacheLookAtButton>& cache) {
    TutorialLayer* layer = Layer();
    if (!nodeTutorial) {
        cache.clear();
        return;
    }
    // The note must leave the lifted control first, or it would go back into the control's old
    // place along with it.
    if (textNote && textNote->GetNode().Parent() != nodeTutorial.Get()) {
        HideTextNode();
    }
    for (auto& [name, place] : cache) {
        Node* lifted = nodeTutorial->Find(name);
        if (!lifted || !place.TransformParent) {
            continue;
        }
        Widget& widget = Widget::Of(*lifted);
        if (place.Placeholder) {
            widget.SetPlacement(Widget::Of(*place.Placeholder).GetPlacement());
            place.Placeholder->Destroy();
        }
        lifted->SetParent(place.TransformParent.Get());
        lifted->SetSiblingIndex(place.SiblingIndex);
        // The cache doesn't record which listener `Lift` added, so both kinds are removed. Left in
        // place, they would let an ordinary press move a later tutorial on.
        if (layer) {
            if (auto* toggle = lifted->GetComponent<Toggle>()) {
                toggle->ValueChanged.Remove(layer, &TutorialLayer::OnLiftedToggle);
            }
            if (auto* button = lifted->GetComponent<Button>()) {
                button->Clicked.Remove(layer, &TutorialLayer::OnLiftedButton);
            }
        }
    }
    cache.clear();
}

// Made on first use as a child of the tutorial's layer, so callers check that the layer exists
// before they ask for it.
TutorialCommand& TutorialController::tutorialCommand() {
    if (!_tutorialCommand) {
        TutorialCommand& bubble = Templates::Instantiate<TutorialCommand>(CommandTemplate, nodeTutorial.Get());
        bubble.Init();
        bubble.SetVisible(false);
        _tutorialCommand = bubble;
    }
    return *_tutorialCommand;
}

void TutorialController::ShowCommand(std::string_view text) {
    if (nodeTutorial) {
        tutorialCommand().ShowCommand(text);
    }
}

void TutorialController::HideCommand() {
    if (nodeTutorial) {
        tutorialCommand().HideCommand();
    }
}

void TutorialController::Delay(std::string_view milliseconds) {
    std::int64_t wait = 0;
    const std::string_view digits = Utf8::Trim(milliseconds);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), wait);
    TutorialLayer* layer = Layer();
    // Only a whole number from 0 up is accepted: "1500" waits that many milliseconds, while "1.5"
    // stops at the point and is refused. No timer starts then, and the script stays on this step
    // until something else calls `NextStep` or ends it.
    if (error != std::errc{} || end != digits.data() + digits.size() || wait < 0 || !layer) {
        Log::Warning("The tutorial cannot wait for {}", milliseconds);
        return;
    }
    layer->StartRoutine(layer->Delay(wait, _run));
}

// If a delay began in run 7 and a press has since loaded the next step as run 8, the timer comes
// back with 7 and is ignored.
void TutorialController::EndDelay(std::uint64_t run) {
    if (run == _run) {
        NextStep();
    }
}

void TutorialController::Skip() {
    Dispose();
}

// `_running` goes false first, so a `NextStep` that arrives during the clearing up does nothing.
// The lifted controls must be back with their own parents before the layer is turned off, or they
// would vanish with it. The step list and the layer are kept, so a later `StartTutorial` can begin
// without `Init`.
void TutorialController::Dispose() {
    _running = false;
    ++_run;
    _cacheWaitAction.clear();
    ShowMask(false);
    PutBack(cacheParent);
    PutBack(cacheParentButton);
    HideTextNode();
    HideCommand();
    if (nodeTutorial) {
        nodeTutorial->SetActive(false);
    }
}

} // namespace solvarin
