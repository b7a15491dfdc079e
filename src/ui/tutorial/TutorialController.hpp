#pragma once

#include "engine/assets/Json.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/Widget.hpp"
#include "engine/widgets/controls/Button.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// One row of "tutorial_info": an action and its argument.
struct TutorialStep {
    std::int32_t StepId = 0;
    std::string Action;
    std::string Description;

    JSON_FIELDS(StepId, Action, Description)
};

/// Where a lifted control came from, so that it goes back there.
struct CacheLookAtButton {
    int SiblingIndex = 0;
    Ref<Node> TransformParent;
    Ref<Node> Placeholder; ///< Keeps the control's room in its row while it is away.
};

/// The layer of the tutorial, in front of the HUD and the popups: its mask, its hint and the controls it lifts.
/// It hears the lifted controls, and runs the tutorial's waits, which end with the world.
class TutorialLayer final : public UiComponent {
public:
    void OnLiftedButton();
    void OnLiftedToggle(bool on);
    Routine Delay(std::int64_t milliseconds, std::uint64_t run);
    Routine StartWhenNoPopup(std::int32_t idStep, std::uint64_t run);
};

/// The speech bubble of the tutorial, with its two buttons.
class TutorialCommand final : public UiComponent {
public:
    void Init();
    void ShowCommand(std::string_view contentString);
    void HideCommand();
    void Continue();
    void Skip();

private:
    Bound<Label> content{this, "content"};
    Bound<Button> _btnContinue{this, "_btnContinue"};
    Bound<Button> _btnSkip{this, "_btnSkip"};
};

/// Walks the steps of "tutorial_info": shows hints and a mask, lifts the controls to press above the mask, and waits
/// for presses, for a time or for what the player does (`CheckAction`). One for the life of the client.
class TutorialController {
public:
    static TutorialController& Instance();

    /// Starts, or starts again, at that step; once no popup is open, so that its hints never lie over a question.
    void StartTutorial(std::int32_t idStep);

    /// Whether a window of the world is open: the tutorial waits for it to be closed.
    static bool IsPopupOpen();

    /// Something the player did, by its key; ends a wait for it, except "SEND_MSG_QUEST", which only a press ends.
    void CheckAction(std::string_view key);

    void NextStep();
    void NextStepToggle(bool set);
    void Action(std::string_view action);
    void WaitAction(std::string_view key);

    /// The end of a "Delay" begun in the step `run`; once the tutorial has moved on, or ended, it does nothing.
    void EndDelay(std::uint64_t run);

    /// The end of the wait for the popups to close, begun in the run `run`.
    void EndWaitForPopups(std::int32_t idStep, std::uint64_t run);

    /// Ends the tutorial here: nothing of the steps that follow runs.
    void Skip();

    /// Ends the tutorial and puts back whatever it lifted.
    void Dispose();

    bool IsRunning() const { return _running; }
    std::int32_t CurrentStep() const { return _curentStepId; }
    const std::string& WaitingFor() const { return _cacheWaitAction; }

private:
    void Init();
    void LoadMaskSkip();
    void LoadStep();
    void RunAction(const TutorialStep& step);

    void ShowTextNote(std::string_view text);
    void HideTextNode();
    void SetPosTextNote(std::string_view position);
    void SetPosTextNote(Node& lifted);
    void ShowMask(bool show);
    void Lift(std::string_view paths, bool isToggle, bool keepPlace);
    void PutBack(std::map<std::string, CacheLookAtButton>& cache);
    void ShowCommand(std::string_view text);
    void HideCommand();
    void Delay(std::string_view milliseconds);

    TutorialCommand& tutorialCommand();
    TutorialLayer* Layer() const;

    Ref<Node> nodeTutorial;
    Ref<Node> mask;
    Ref<Button> btnSkip;
    Ref<Label> textNote;
    Widget::Placement _notePlacement; ///< Where the hint stands when no control is lifted.
    std::vector<TutorialStep> StepData;
    std::int32_t _curentStepId = 0;
    Ref<TutorialCommand> _tutorialCommand;
    std::map<std::string, CacheLookAtButton> cacheParentButton;
    std::map<std::string, CacheLookAtButton> cacheParent;
    std::string _cacheWaitAction;
    bool _running = false;
    std::uint64_t _run = 0; ///< Counts the steps run and the ends, so that a wait that is left behind does nothing.
};

} // namespace solvarin
