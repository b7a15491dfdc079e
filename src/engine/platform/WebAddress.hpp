#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvarin {

/// An address of http or https, taken apart.
struct WebAddress {
    bool secure = false;
    std::string user;
    std::string password;
    /// A name, or a numeric address (IPv6 without its brackets).
    std::string host;
    int port = 0;
    /// Path and query, never empty; the fragment is left out.
    std::string target;

    /// An address with no scheme is taken as one of http. Nothing if it is malformed; `unsupported` is set if it names
    /// another scheme.
    static std::optional<WebAddress> Parse(std::string_view text, bool* unsupported = nullptr);

    /// Where a redirect's `location` leads from here: an address, or a path on this server.
    std::optional<WebAddress> Follow(std::string_view location, bool* unsupported = nullptr) const;
};

/// A proxy of http.
struct WebProxy {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;

    bool operator==(const WebProxy&) const = default;
};

/// Which proxy a request goes through, from the environment as usual: `http_proxy` for http (its upper-case form is
/// not read, since a web server's scripts are handed that one from a request's headers), `https_proxy` or
/// `HTTPS_PROXY` for https, else `all_proxy` or `ALL_PROXY`; `no_proxy` and `NO_PROXY` name the hosts reached
/// directly, and this machine's loopback is always one of them, since no proxy can reach it.
class WebProxies {
public:
    /// Reads the environment.
    static WebProxies FromEnvironment();

    WebProxies(std::string httpProxy, std::string httpsProxy, std::string anyProxy, std::string unproxiedHosts);

    /// Nothing for a direct connection. Throws if the proxy named is not one of http.
    std::optional<WebProxy> For(const WebAddress& address) const;

    /// `hosts` is a list of names and numeric addresses separated by commas or spaces: a name stands for itself and its
    /// subdomains, a numeric address may carry the length of its prefix, and "*" alone stands for every host.
    static bool IsListed(std::string_view host, std::string_view hosts);

private:
    std::string _httpProxy;
    std::string _httpsProxy;
    std::string _anyProxy;
    std::string _unproxiedHosts;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view value);

} // namespace solvarin
