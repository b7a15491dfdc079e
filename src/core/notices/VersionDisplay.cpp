/*
 * Joins the version text to its prefix at compile time and shows it once at start, or logs an
 * error when the label is absent.
 */
#include "core/notices/VersionDisplay.hpp"

#include "engine/base/Log.hpp"

namespace solvarin {

void VersionDisplay::OnStart() {
    if (versionText) {
        versionText->SetText("Phiên bản: " SOLVARIN_VERSION);
    } else {
        Log::Error("VersionDisplay: the text component is not assigned");
    }
}

} // namespace solvarin
