#pragma once

#include "engine/animation/RigWidget.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"

namespace solvarin {

/// The boot scene: plays the logo, has the start bundles fetched and opens the start menu.
class CheckTime : public Component {
public:
    /// One more start bundle's turn has come.
    void FinishOne();

    /// The current download's progress, 0 to 1.
    void SetProcess(float fill);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine PlayLogo();
    /// What lies under the logo's sky, which hides it while the logo plays.
    void ShowUnderSky(bool show);
    void ActionTime();
    void DataServerResult(const std::string& response);
    void PlayRealGame();
    void LoadResourceDefineToByndle();

    void RetryCatalogues();

    /// Says what has failed and what to do, and offers to run `stage` again.
    void Fail(std::string_view problem, std::string_view hint, Callback<> stage);
    void FailVersionCheck();
    void Retry();

    Bound<Label> _txtFill{this, "_txtFill"};
    Bound<Image> _fill{this, "_fill"};
    Bound<Button> btnclearData{this, "btnclearData"};
    Bound<Label> _txtHealth{this, "_txtHealth"};
    Bound<Label> _versionText{this, "versionText"};
    Bound<Image> _bglogo{this, "_bglogo"};
    Bound<RigWidget> _spineLogo{this, "_spineLogo"};
    /// Takes the place of the progress while it shows.
    Bound<Node> _progress{this, "_progress"};
    Bound<Node> _failure{this, "_failure"};
    Bound<Label> _txtFailure{this, "_txtFailure"};
    Bound<Label> _txtHint{this, "_txtHint"};
    Bound<Button> _btnRetry{this, "_btnRetry"};
    std::size_t numberComp = 0;
    Callback<> _failedStage;
};

} // namespace solvarin
