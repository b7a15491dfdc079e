#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace solvarin {

/// Opens web pages in the system's browser: `Service<Browser>().Open(address)`.
class Browser {
public:
    using Launcher = std::function<bool(const std::string& address)>;

    /// Addresses come from the server, so all but plain http and https ones are refused. No shell is involved.
    bool Open(std::string_view address) const;

    /// Lets a test see what would have been opened.
    void SetLauncher(Launcher launcher) { _launcher = std::move(launcher); }

private:
    Launcher _launcher;
};

} // namespace solvarin
