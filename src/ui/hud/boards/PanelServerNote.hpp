#pragma once

#include "engine/widgets/Label.hpp"
#include "ui/Panelbase.hpp"

#include <deque>
#include <string>

namespace solvarin {

/// The ticker: the server's announcements cross a strip one after another. It shows only while it has any.
class PanelServerNote final : public Panelbase {
public:
    void Init() override;

    /// `text` is markup.
    void AddTextFormServer(const std::string& text);

private:
    Routine SetTextServerNoteRun();

    Bound<Widget> servernoteMarsk{this, "servernoteMarsk"};
    Bound<Label> serverNoteText{this, "serverNoteText"};
    std::deque<std::string> ListServerNote;
    RoutineHandle ListServerNoteAction;
};

} // namespace solvarin
