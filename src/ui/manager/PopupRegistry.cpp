/*
 * Keeps one node per popup component and shows or closes it by row or by name. The row overloads
 * do the work; the name overloads first look the row up in ScreenList and then call them. Get and
 * Show go through GetNode, which builds a missing popup, while Find and Close go through FindNode
 * and never build one. ShowWhenLoaded puts a bundle load in front of the same Show.
 */
#include "ui/manager/PopupRegistry.hpp"

#include "core/bundles/BundleUtility.hpp"
#include "core/notices/CanvasNotice.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/templates/ComponentRegistry.hpp"
#include "engine/templates/Templates.hpp"
#include "ui/PopupBase.hpp"
#include "ui/manager/UiManager.hpp"

namespace solvarin {
namespace {

PopupBase* PopupOn(const Node* node) {
    return node ? node->GetComponent<PopupBase>() : nullptr;
}

} // namespace

PopupBase* PopupRegistry::Get(const PopupRow& row) {
    return PopupOn(GetNode(row));
}

PopupBase* PopupRegistry::Find(const PopupRow& row) const {
    return PopupOn(FindNode(row));
}

void PopupRegistry::Show(const PopupRow& row) {
    if (PopupBase* popup = Get(row)) {
        popup->Show();
    }
}

void PopupRegistry::Close(const PopupRow& row) {
    // Uses Find, not Get, so that closing a popup that was never opened does not create it.
    if (PopupBase* popup = Find(row); popup && popup->IsShown()) {
        popup->Close();
    }
}

void PopupRegistry::ShowWhenLoaded(const PopupRow& row) {
    if (FindNode(row)) {
        Show(row);
        return;
    }
    // GetNode would refuse an unregistered component anyway, so this check comes before the
    // overlay opens and the bundle is fetched.
    if (!IsAvailable(row)) {
        return;
    }
    // The row is captured by copy because the load may finish after the caller's reference has
    // gone. This callback and giveUp each close the overlay opened below; a new way out of the
    // load must do so too.
    const auto show = [this, row] {
        Show(row);
        CanvasNotice::Instance()->CloseLoad();
    };
    const auto giveUp = [] { CanvasNotice::Instance()->CloseLoad(); };
    CanvasNotice::Instance()->OpenLoad();
    BundleUtility::LoadGameObjInBundle(row.templatePath, {this, show}, {this, giveUp});
}

void PopupRegistry::CloseAllPopup() {
    for (PopupBase* popup : _ui.GetPopupLayer().GetComponentsInChildren<PopupBase>(Search::ActiveOnly)) {
        // A window may have closed its own pages already.
        if (popup->IsShown()) {
            // The guard wraps one Close at a time, not the whole loop.
            Guarded("closing a popup", [popup] { popup->Close(); });
        }
    }
}

void PopupRegistry::Open(std::string_view component) {
    if (const PopupRow* row = Service<ScreenList>().Find(component)) {
        Show(*row);
    } else {
        ReportAbsent(component);
    }
}

// Unlike Open, an unknown name is ignored without a warning, since there is nothing to close.
void PopupRegistry::Close(std::string_view component) {
    if (const PopupRow* row = Service<ScreenList>().Find(component)) {
        Close(*row);
    }
}

void PopupRegistry::OpenWhenLoaded(std::string_view component) {
    if (const PopupRow* row = Service<ScreenList>().Find(component)) {
        ShowWhenLoaded(*row);
    } else {
        ReportAbsent(component);
    }
}

PopupBase* PopupRegistry::Find(std::string_view component) const {
    const PopupRow* row = Service<ScreenList>().Find(component);
    return row ? Find(*row) : nullptr;
}

void PopupRegistry::ReportAbsent(std::string_view component) {
    // The insert succeeds only for a name not yet in the set, which limits the log to one line per
    // name.
    if (_reported.insert(component).second) {
        Log::Warning("This client has no screen {}", component);
    }
}

std::vector<PopupRow> PopupRegistry::Rows() const {
    std::vector<PopupRow> rows;
    const ScreenList& screens = Service<ScreenList>();
    for (const PopupRow& row : screens.Rows()) {
        if (row.layer != PopupLayer::Page) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Null means either no entry or an entry whose reference gives no node. GetNode treats both alike
// and builds the popup again, overwriting the old entry.
Node* PopupRegistry::FindNode(const PopupRow& row) const {
    const auto instance = _instances.find(row.component);
    return instance == _instances.end() ? nullptr : instance->second.Get();
}

bool PopupRegistry::IsAvailable(const PopupRow& row) {
    const bool isRegistered = Service<ComponentRegistry>().Find(row.component) != nullptr;
    if (!isRegistered) {
        ReportAbsent(row.component);
    }
    return isRegistered;
}

Node* PopupRegistry::GetNode(const PopupRow& row) {
    if (Node* node = FindNode(row)) {
        return node;
    }
    if (!IsAvailable(row)) {
        return nullptr;
    }
    Guarded(row.component, [&] {
        // The parent decides what CloseAllPopup can reach, as it searches the popup layer only.
        Node& layer = row.layer == PopupLayer::FixedHud ? _ui.GetCanvasInfoFreze() : _ui.GetPopupLayer();
        Node& node = Templates::Instantiate(row.templatePath, &layer);
        // Stored before Init runs, so a lookup of the same row from within Init finds this node
        // and does not build a second one.
        _instances[row.component] = node;
        if (PopupBase* popup = PopupOn(&node)) {
            node.SetActive(false);
            popup->Init(_ui);
        }
    });
    // Reads the map again because the lambda returns nothing; the result is null if the node was
    // never stored.
    return FindNode(row);
}

} // namespace solvarin
