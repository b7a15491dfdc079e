/*
 * Fills a panel with one button for each server in LoginServer's list. A press stores that server
 * as the last one used, goes back to the main view and tells the menu, which shows its name.
 */
#include "startup/menu/PanelSelectServer.hpp"

#include "engine/templates/Templates.hpp"
#include "startup/account/LoginServer.hpp"
#include "startup/menu/StartMenuManager.hpp"

namespace solvarin {

void BtnSellectServer::OnCreate() {
    _thisButton->Clicked.Add(this, &BtnSellectServer::ChooseServer);
}

void BtnSellectServer::OnEnable() {
    // The choice may have changed while the list was hidden, so each showing compares again.
    MarkIfChosen();
}

void BtnSellectServer::Init(const ServerInfo& info) {
    _serverInfo = info;
    _txtNameServer->SetPlainText(info.serverName);
    _stateIcon->SetActive(info.serverNew == 1);
    // The button may have been enabled before it had its server, so the mark is worked out once
    // more.
    MarkIfChosen();
}

void BtnSellectServer::MarkIfChosen() {
    const StartMenuManager* menu = StartMenuManager::Instance();
    _thisButton->SetSelected(menu && menu->ChosenServer().id == _serverInfo.id);
}

void BtnSellectServer::ChooseServer() {
    // Both records must change together: JoinGame takes the address from the last server, while
    // the menu's label and this mark follow ChosenServer.
    LoginServer::SetLastServer(_serverInfo);
    StartMenuManager::Instance()->BackToMain();
    StartMenuManager::Instance()->SellectServer(_serverInfo);
}

void PanelSelectServer::OnStart() {
    btnHome->Clicked.Add(this, [] { StartMenuManager::Instance()->BackToMain(); });
    InitServer();
}

void PanelSelectServer::InitServer() {
    for (const ServerInfo& server : LoginServer::Instance()->listInfo.listServer) {
        Templates::Instantiate<BtnSellectServer>("FirstScene/BtnSellectServer", contentServer.Get()).Init(server);
    }
}

} // namespace solvarin
