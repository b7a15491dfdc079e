#pragma once

namespace solvarin {

/// Whether any network interface is up. Loopback counts: the services may run on this machine.
bool IsNetworkReachable();

} // namespace solvarin
