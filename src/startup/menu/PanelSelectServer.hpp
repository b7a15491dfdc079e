#pragma once

#include "core/Singleton.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "startup/account/AccountRecords.hpp"

namespace solvarin {

/// One server of the list.
class BtnSellectServer : public Component {
public:
    void Init(const ServerInfo& info);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ChooseServer();
    void MarkIfChosen();

    Bound<Node> _stateIcon{this, "_stateIcon"};
    Bound<Label> _txtNameServer{this, "_txtNameServer"};
    Bound<Button> _thisButton{this, "_thisButton"};
    ServerInfo _serverInfo;
};

/// The list of game servers, as it stood when the panel was first shown.
class PanelSelectServer : public Singleton<PanelSelectServer> {
protected:
    void OnStart() override;

private:
    void InitServer();

    Bound<Node> contentServer{this, "contentServer"};
    Bound<Button> btnHome{this, "btnHome"};
};

} // namespace solvarin
