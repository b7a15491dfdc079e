#include "engine/platform/WebAddress.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace solvarin {
namespace {

/// A proxy named without a port listens on this one.
constexpr int DefaultProxyPort = 1080;
constexpr const char* Loopback = "localhost,127.0.0.1,::1";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; });
    return lower;
}

bool IsControlOrSpace(unsigned char c) {
    return c <= ' ' || c == 0x7f;
}

bool IsLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::optional<int> ParsePort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16).ptr == text.data() + i + 3) {
            decoded += static_cast<char>(value);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

/// The parts after the scheme: "user:password@host:port" and what follows.
struct Authority {
    std::string user;
    std::string password;
    std::string host;
    std::optional<int> port;
    std::string_view rest;
};

std::optional<Authority> ParseAuthority(std::string_view text) {
    Authority authority;
    const std::size_t end = std::min(text.find_first_of("/?#"), text.size());
    std::string_view hostAndPort = text.substr(0, end);
    authority.rest = text.substr(end);
    if (const std::size_t at = hostAndPort.rfind('@'); at != std::string_view::npos) {
        const std::string_view credentials = hostAndPort.substr(0, at);
        const std::size_t colon = credentials.find(':');
        authority.user = PercentDecode(credentials.substr(0, colon));
        if (colon != std::string_view::npos) {
            authority.password = PercentDecode(credentials.substr(colon + 1));
        }
        hostAndPort.remove_prefix(at + 1);
    }
    std::string_view portText;
    if (hostAndPort.starts_with('[')) {
        const std::size_t close = hostAndPort.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        authority.host = hostAndPort.substr(1, close - 1);
        const std::string_view after = hostAndPort.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) {
            return std::nullopt;
        }
        portText = after.empty() ? after : after.substr(1);
        in6_addr ignored{};
        if (inet_pton(AF_INET6, authority.host.c_str(), &ignored) != 1) {
            return std::nullopt;
        }
    } else {
        const std::size_t colon = hostAndPort.find(':');
        authority.host = hostAndPort.substr(0, colon);
        if (colon != std::string_view::npos) {
            portText = hostAndPort.substr(colon + 1);
        }
    }
    if (authority.host.empty()) {
        return std::nullopt;
    }
    if (!portText.empty()) {
        authority.port = ParsePort(portText);
        if (!authority.port) {
            return std::nullopt;
        }
    }
    return authority;
}

/// The scheme in lower case and what follows "://", or no scheme.
std::pair<std::string, std::string_view> SplitScheme(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos || separator == 0 ||
        !std::ranges::all_of(text.substr(0, separator),
                             [](unsigned char c) { return IsLetterOrDigit(c) || c == '+' || c == '-' || c == '.'; })) {
        return {"", text};
    }
    return {Lower(text.substr(0, separator)), text.substr(separator + 3)};
}

WebProxy ParseProxy(std::string_view text) {
    const auto [scheme, rest] = SplitScheme(text);
    if (!scheme.empty() && scheme != "http") {
        throw std::runtime_error("Unsupported proxy scheme");
    }
    const std::optional<Authority> authority = ParseAuthority(rest);
    if (!authority) {
        throw std::runtime_error("Malformed proxy address");
    }
    return WebProxy{.host = authority->host,
                    .port = authority->port.value_or(DefaultProxyPort),
                    .user = authority->user,
                    .password = authority->password};
}

/// Whether `host`, a numeric address, lies in `entry`, one with an optional length of prefix.
bool InRange(std::string_view host, std::string_view entry) {
    std::array<unsigned char, 16> address{};
    std::array<unsigned char, 16> range{};
    const std::size_t slash = entry.find('/');
    const std::string rangeText(entry.substr(0, slash));
    const int family = host.find(':') != std::string_view::npos ? AF_INET6 : AF_INET;
    const int bits = family == AF_INET6 ? 128 : 32;
    if (inet_pton(family, std::string(host).c_str(), address.data()) != 1 ||
        inet_pton(family, rangeText.c_str(), range.data()) != 1) {
        return false;
    }
    int prefix = bits;
    if (slash != std::string_view::npos) {
        const std::string_view prefixText = entry.substr(slash + 1);
        const auto [end, error] = std::from_chars(prefixText.data(), prefixText.data() + prefixText.size(), prefix);
        if (error != std::errc() || end != prefixText.data() + prefixText.size() || prefix < 0 || prefix > bits) {
            return false;
        }
    }
    for (int bit = 0; bit < prefix; ++bit) {
        const unsigned char mask = static_cast<unsigned char>(0x80u >> (bit % 8));
        if ((address[bit / 8] & mask) != (range[bit / 8] & mask)) {
            return false;
        }
    }
    return true;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text, bool* unsupported) {
    if (text.empty() || std::ranges::any_of(text, IsControlOrSpace)) {
        return std::nullopt;
    }
    const auto [scheme, rest] = SplitScheme(text);
    if (!scheme.empty() && scheme != "http" && scheme != "https") {
        if (unsupported) {
            *unsupported = true;
        }
        return std::nullopt;
    }
    std::optional<Authority> authority = ParseAuthority(rest);
    if (!authority) {
        return std::nullopt;
    }
    WebAddress address;
    address.secure = scheme == "https";
    address.user = std::move(authority->user);
    address.password = std::move(authority->password);
    address.host = std::move(authority->host);
    address.port = authority->port.value_or(address.secure ? 443 : 80);
    address.target = authority->rest.substr(0, authority->rest.find('#'));
    if (!address.target.starts_with('/')) {
        address.target.insert(0, "/");
    }
    return address;
}

std::optional<WebAddress> WebAddress::Follow(std::string_view location, bool* unsupported) const {
    if (location.find("://") != std::string_view::npos) {
        return Parse(location, unsupported);
    }
    if (location.empty() || std::ranges::any_of(location, IsControlOrSpace)) {
        return std::nullopt;
    }
    if (location.starts_with("//")) {
        return Parse(fmt::format("{}:{}", secure ? "https" : "http", location), unsupported);
    }
    WebAddress next = *this;
    next.user.clear();
    next.password.clear();
    if (location.starts_with('/')) {
        next.target = location;
    } else {
        const std::string_view path = std::string_view(target).substr(0, target.find('?'));
        next.target = location.starts_with('?') ? fmt::format("{}{}", path, location)
                                                : fmt::format("{}{}", path.substr(0, path.rfind('/') + 1), location);
    }
    next.target = next.target.substr(0, next.target.find('#'));
    return next;
}

WebProxies WebProxies::FromEnvironment() {
    std::string unproxied;
    for (const char* variable : {"no_proxy", "NO_PROXY"}) {
        if (const std::string hosts = Environment(variable); !hosts.empty()) {
            unproxied += "," + hosts;
        }
    }
    const std::string secure = Environment("https_proxy");
    const std::string any = Environment("all_proxy");
    return WebProxies(Environment("http_proxy"), secure.empty() ? Environment("HTTPS_PROXY") : secure,
                      any.empty() ? Environment("ALL_PROXY") : any, std::move(unproxied));
}

WebProxies::WebProxies(std::string httpProxy, std::string httpsProxy, std::string anyProxy, std::string unproxiedHosts)
    : _httpProxy(std::move(httpProxy)),
      _httpsProxy(std::move(httpsProxy)),
      _anyProxy(std::move(anyProxy)),
      _unproxiedHosts(fmt::format("{},{}", Loopback, unproxiedHosts)) {}

std::optional<WebProxy> WebProxies::For(const WebAddress& address) const {
    if (IsListed(address.host, _unproxiedHosts)) {
        return std::nullopt;
    }
    const std::string& proxy = address.secure ? _httpsProxy : _httpProxy;
    const std::string& chosen = proxy.empty() ? _anyProxy : proxy;
    if (chosen.empty()) {
        return std::nullopt;
    }
    return ParseProxy(chosen);
}

bool WebProxies::IsListed(std::string_view host, std::string_view hosts) {
    if (hosts == "*") {
        return true;
    }
    while (host.ends_with('.')) {
        host.remove_suffix(1);
    }
    const std::string lowerHost = Lower(host);
    std::array<unsigned char, 16> ignored{};
    const bool isNumeric = inet_pton(AF_INET, lowerHost.c_str(), ignored.data()) == 1 ||
                           inet_pton(AF_INET6, lowerHost.c_str(), ignored.data()) == 1;
    std::size_t start = 0;
    while (start < hosts.size()) {
        const std::size_t end = std::min(hosts.find_first_of(", \t", start), hosts.size());
        std::string entry = Lower(hosts.substr(start, end - start));
        start = end + 1;
        if (entry.starts_with('[') && entry.find(']') != std::string::npos) {
            entry = entry.substr(1, entry.find(']') - 1) + entry.substr(entry.find(']') + 1);
        }
        if (entry.empty()) {
            continue;
        }
        if (isNumeric) {
            if (InRange(lowerHost, entry)) {
                return true;
            }
            continue;
        }
        while (entry.starts_with('.')) {
            entry.erase(0, 1);
        }
        while (entry.ends_with('.')) {
            entry.pop_back();
        }
        if (lowerHost == entry || (lowerHost.size() > entry.size() && lowerHost.ends_with(entry) &&
                                   lowerHost[lowerHost.size() - entry.size() - 1] == '.')) {
            return true;
        }
    }
    return false;
}

std::string PercentEncode(std::string_view value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsLetterOrDigit(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

} // namespace solvarin
