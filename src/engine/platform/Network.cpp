#include "engine/platform/Network.hpp"

#include <ifaddrs.h>
#include <net/if.h>

namespace solvarin {

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        // Where the system will not say, the request itself finds out.
        return true;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        reachable = reachable || (entry->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return reachable;
}

} // namespace solvarin
