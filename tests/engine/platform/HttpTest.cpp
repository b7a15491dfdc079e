#include "engine/Engine.hpp"
#include "engine/platform/Folders.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/WebAddress.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace solvarin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

TEST(WebAddress, TakesApartWhatARequestNames) {
    struct Case {
        std::string_view text;
        bool secure;
        std::string host;
        int port;
        std::string target;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"http://127.0.0.1:8001/a/b?x=%20#top", false, "127.0.0.1", 8001, "/a/b?x=%20"},
             {"HTTPS://Example.org", true, "Example.org", 443, "/"},
             {"https://[::1]:9/x", true, "::1", 9, "/x"},
             {"example.org?q", false, "example.org", 80, "/?q"},
         }) {
        SCOPED_TRACE(c.text);
        const std::optional<WebAddress> address = WebAddress::Parse(c.text);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->secure, c.secure);
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->target, c.target);
    }
    // A space, a line break or a bad port could otherwise reach the request's first line.
    for (const char* malformed :
         {"http://a/b c", "http://a/b\r\nX: y", "http://a:0/", "http://a:99999/", "http://[::1/", "http:///x", ""}) {
        bool unsupported = false;
        EXPECT_FALSE(WebAddress::Parse(malformed, &unsupported)) << malformed;
        EXPECT_FALSE(unsupported) << malformed;
    }
    bool unsupported = false;
    EXPECT_FALSE(WebAddress::Parse("file:///proc/self/status", &unsupported));
    EXPECT_TRUE(unsupported);
    const auto user = WebAddress::Parse("http://me:p%40ss@host/");
    EXPECT_EQ(user->user, "me");
    EXPECT_EQ(user->password, "p@ss");
}

TEST(WebAddress, FollowsARedirectFromWhereItIs) {
    const WebAddress from = WebAddress::Parse("https://me:pw@host:8443/a/b/c?q=1").value();
    for (const auto& [location, expected] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"/x?y", "https://host:8443/x?y"},
             {"d?e#f", "https://host:8443/a/b/d?e"},
             {"?r", "https://host:8443/a/b/c?r"},
             {"//other/p", "https://other:443/p"},
             {"http://else:81/", "http://else:81/"},
         }) {
        const std::optional<WebAddress> next = from.Follow(location);
        ASSERT_TRUE(next) << location;
        EXPECT_EQ(fmt::format("{}://{}:{}{}", next->secure ? "https" : "http", next->host, next->port, next->target),
                  expected);
        EXPECT_EQ(next->user, "");
    }
    bool unsupported = false;
    EXPECT_FALSE(from.Follow("ftp://host/x", &unsupported));
    EXPECT_TRUE(unsupported);
}

TEST(WebProxies, ChooseByTheSchemeAndLeaveTheListedHostsDirect) {
    const WebProxies proxies("proxy:3128", "http://u:p@secure-proxy", "http://any:1", "example.org,10.0.0.0/8,.corp");
    const auto via = [&](std::string_view address) { return proxies.For(WebAddress::Parse(address).value()); };
    EXPECT_EQ(via("http://a.b/"), (WebProxy{.host = "proxy", .port = 3128}));
    EXPECT_EQ(via("https://a.b/"), (WebProxy{.host = "secure-proxy", .port = 1080, .user = "u", .password = "p"}));
    for (const char* direct : {"http://example.org/", "http://www.EXAMPLE.org./", "http://10.1.2.3/", "http://x.corp/",
                               "http://localhost:8001/", "http://127.0.0.1/", "http://[::1]/"}) {
        EXPECT_EQ(via(direct), std::nullopt) << direct;
    }
    EXPECT_TRUE(via("http://badexample.org/"));
    EXPECT_TRUE(via("http://11.0.0.1/"));
    EXPECT_EQ(WebProxies("", "", "http://any:1", "").For(WebAddress::Parse("https://x/").value()),
              (WebProxy{.host = "any", .port = 1}));
    EXPECT_TRUE(WebProxies::IsListed("anything", "*"));
    EXPECT_TRUE(WebProxies::IsListed("2001:db8::5", "fe80::1, 2001:db8::/32"));
    EXPECT_FALSE(WebProxies::IsListed("2001:db9::5", "2001:db8::/32"));
    EXPECT_THROW(WebProxies("socks5://s:1", "", "", "").For(WebAddress::Parse("http://x/").value()),
                 std::runtime_error);
}

TEST(WebAddress, EscapesAllButTheUnreservedLetters) {
    EXPECT_EQ(EscapeQueryValue("aZ09-._~ ă&=+/"), "aZ09-._~%20%C4%83%26%3D%2B%2F");
}

/// A server of raw bytes on the loopback: each connection is handed to `answer` on the server's thread.
class RawServer {
public:
    explicit RawServer(std::function<void(int)> answer) : _answer(std::move(answer)) {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 8);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::thread([this] {
            for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
                _answer(connection);
                close(connection);
            }
        });
    }

    ~RawServer() {
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    /// Reads a request's head.
    static std::string ReadHead(int connection) {
        std::string head;
        char byte = 0;
        while (!head.ends_with("\r\n\r\n") && recv(connection, &byte, 1, 0) == 1) {
            head += byte;
        }
        return head;
    }

    static void Send(int connection, std::string_view bytes) {
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    std::string url;

private:
    std::function<void(int)> _answer;
    int _listener = -1;
    std::thread _thread;
};

class Http : public testing::Test {
protected:
    Http() { engine.emplace(); }

    HttpResponse Fetch(HttpRequest request) {
        const HttpTransfer transfer(std::move(request));
        Await(transfer);
        return transfer.Response();
    }

    static void Await(const HttpTransfer& transfer) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!transfer.IsDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(1ms);
        }
    }

    std::optional<Engine> engine;
};

TEST_F(Http, RedirectsAreFollowedFiveTimesAndAPostBecomesAGetOnA303) {
    httplib::Server server;
    std::vector<std::string> heard;
    server.Get("/hop/(\\d)", [&](const httplib::Request& request, httplib::Response& response) {
        heard.push_back(request.method + " " + request.path);
        const int hop = std::stoi(request.matches[1]);
        response.status = 302;
        response.set_header("Location", hop == 9 ? "/end" : fmt::format("{}", hop + 1));
    });
    server.Post("/posted", [&](const httplib::Request& request, httplib::Response& response) {
        heard.push_back(fmt::format("POST {} {} {}", request.get_header_value("Content-Type"), request.body,
                                    request.get_header_value("User-Agent")));
        response.status = 303;
        response.set_header("Location", "/end");
    });
    server.Get("/end", [&](const httplib::Request& request, httplib::Response& response) {
        heard.push_back("GET /end " + request.body);
        response.set_content("there", "text/plain");
    });
    server.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
        response.status = 301;
        response.set_header("Location", "file:///etc/passwd");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::yield();
    }
    const std::string url = fmt::format("http://127.0.0.1:{}/", port);

    const HttpResponse five = Fetch({.url = url + "hop/5"});
    EXPECT_TRUE(five.Succeeded()) << five.ErrorText();
    EXPECT_EQ(five.body, "there");
    EXPECT_EQ(heard.size(), 6u);
    heard.clear();
    const HttpResponse six = Fetch({.url = url + "hop/4"});
    EXPECT_FALSE(six.Arrived());
    EXPECT_THAT(six.ErrorText(), HasSubstr("redirects"));
    heard.clear();

    // A body without a type goes as a form, as it always has.
    const HttpResponse posted = Fetch({.url = url + "posted", .body = "a=1"});
    EXPECT_EQ(posted.body, "there");
    EXPECT_THAT(heard, testing::ElementsAre("POST application/x-www-form-urlencoded a=1 Solvarin", "GET /end "));

    const HttpResponse local = Fetch({.url = url + "elsewhere"});
    EXPECT_FALSE(local.Arrived());
    EXPECT_EQ(local.ErrorText(), "Unsupported protocol");
    server.stop();
    thread.join();
}

TEST_F(Http, AStalledCutOrEndlessReplyFailsAndACancelledOneLetsTheEngineEnd) {
    std::atomic<bool> stop = false;
    RawServer stalled([&](int connection) {
        RawServer::ReadHead(connection);
        while (!stop) {
            std::this_thread::sleep_for(5ms);
        }
    });
    RawServer cut([](int connection) {
        RawServer::ReadHead(connection);
        RawServer::Send(connection, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly this");
    });
    RawServer endless([](int connection) {
        RawServer::ReadHead(connection);
        RawServer::Send(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const std::string piece(4096, 'x');
        for (int i = 0; i < 1000; ++i) {
            RawServer::Send(connection, piece);
        }
    });

    const auto before = std::chrono::steady_clock::now();
    const HttpResponse late = Fetch({.url = stalled.url + "x?token=secret", .timeout = 300ms});
    EXPECT_GE(std::chrono::steady_clock::now() - before, 300ms);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    EXPECT_EQ(late.ErrorText(), "Timeout was reached");

    const HttpResponse partial = Fetch({.url = cut.url});
    EXPECT_FALSE(partial.Arrived());
    EXPECT_EQ(partial.body, "");

    const HttpResponse flood = Fetch({.url = endless.url, .maxReplyBytes = 1 << 20});
    EXPECT_EQ(flood.ErrorText(), "Maximum file size exceeded");
    EXPECT_EQ(flood.body, "");

    // A request given up while it waits ends with the engine, in far less than any of its limits.
    auto waiting = std::make_unique<HttpTransfer>(HttpRequest{.url = stalled.url});
    while (!HttpTransfer::AnyRunning()) {
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(50ms);
    const auto ending = std::chrono::steady_clock::now();
    waiting.reset();
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - ending, 1s);
    stop = true;
}

TEST_F(Http, AProxyFromTheEnvironmentCarriesWhatTheLoopbackDoesNot) {
    std::vector<std::string> heard;
    RawServer proxy([&](int connection) {
        const std::string head = RawServer::ReadHead(connection);
        heard.push_back(head.substr(0, head.find("\r\n")));
        RawServer::Send(connection, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nvia");
    });
    setenv("http_proxy", proxy.url.c_str(), 1);
    setenv("no_proxy", "127.0.0.2", 1);
    engine.emplace();
    EXPECT_EQ(Fetch({.url = "http://example.invalid:8080/page?q=1"}).body, "via");
    // Listed, so tried directly, where nothing listens.
    std::string direct = proxy.url;
    direct.replace(direct.find("127.0.0.1"), 9, "127.0.0.2");
    EXPECT_FALSE(Fetch({.url = direct}).Arrived());
    EXPECT_EQ(Fetch({.url = proxy.url + "itself"}).body, "via");
    unsetenv("http_proxy");
    unsetenv("no_proxy");
    EXPECT_THAT(heard,
                testing::ElementsAre("GET http://example.invalid:8080/page?q=1 HTTP/1.1", "GET /itself HTTP/1.1"));
}

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// A certificate for `name` ("IP:..." or "DNS:..."), signed by `issuer` or by itself.
Certificate MakeCertificate(const EVP_PKEY& key, const std::string& name, X509* issuer, EVP_PKEY* issuerKey) {
    static long serial = 1;
    Certificate certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), ++serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), const_cast<EVP_PKEY*>(&key));
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer ? issuer : certificate.get()));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : certificate.get(), certificate.get(), nullptr, nullptr, 0);
    const std::string extensions[][2] = {{"basicConstraints", issuer ? "CA:FALSE" : "critical,CA:TRUE"},
                                         {"subjectAltName", name}};
    for (const auto& [extension, value] : extensions) {
        X509_EXTENSION* made = X509V3_EXT_conf(nullptr, &context, extension.c_str(), value.c_str());
        X509_add_ext(certificate.get(), made, -1);
        X509_EXTENSION_free(made);
    }
    X509_sign(certificate.get(), issuerKey ? issuerKey : const_cast<EVP_PKEY*>(&key), EVP_sha256());
    return certificate;
}

void WritePem(const fs::path& path, X509* certificate, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (certificate) {
        PEM_write_X509(file, certificate);
    } else {
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    }
    std::fclose(file);
}

TEST_F(Http, HttpsTrustsOnlyACertifiedHostAndNeverFallsBackToPlainHttp) {
    const Folders scratch;
    const fs::path folder = scratch.Data();
    fs::create_directories(folder);
    const Key authorityKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Certificate authority = MakeCertificate(*authorityKey, "DNS:authority.test", nullptr, nullptr);
    WritePem(folder / "trusted.pem", authority.get(), nullptr);
    const Key serverKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
    WritePem(folder / "server.key", nullptr, serverKey.get());

    // Each server shows a certificate of its own: for this host from the trusted authority, for another host from it,
    // and for this host signed by itself.
    std::vector<std::unique_ptr<httplib::SSLServer>> servers;
    std::vector<std::thread> threads;
    std::vector<std::string> urls;
    const Certificate shown[] = {
        MakeCertificate(*serverKey, "IP:127.0.0.1", authority.get(), authorityKey.get()),
        MakeCertificate(*serverKey, "DNS:elsewhere.test", authority.get(), authorityKey.get()),
        MakeCertificate(*serverKey, "IP:127.0.0.1", nullptr, nullptr),
    };
    for (const Certificate& certificate : shown) {
        const fs::path file = folder / fmt::format("server{}.pem", servers.size());
        WritePem(file, certificate.get(), nullptr);
        httplib::SSLServer* server =
            servers.emplace_back(std::make_unique<httplib::SSLServer>(file.c_str(), (folder / "server.key").c_str()))
                .get();
        server->Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secret", "text/plain");
        });
        server->Get("/down", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "http://127.0.0.1:1/");
        });
        urls.push_back(fmt::format("https://127.0.0.1:{}/", server->bind_to_any_port("127.0.0.1")));
        threads.emplace_back([server] { server->listen_after_bind(); });
        while (!server->is_running()) {
            std::this_thread::yield();
        }
    }

    setenv("SSL_CERT_FILE", (folder / "trusted.pem").c_str(), 1);
    const HttpResponse trusted = Fetch({.url = urls[0]});
    EXPECT_TRUE(trusted.Succeeded()) << trusted.ErrorText();
    EXPECT_EQ(trusted.body, "secret");
    for (const std::string& url : {urls[1], urls[2]}) {
        const HttpResponse refused = Fetch({.url = url});
        EXPECT_FALSE(refused.Arrived()) << url;
        EXPECT_EQ(refused.body, "") << url;
    }
    EXPECT_EQ(Fetch({.url = urls[0] + "down"}).ErrorText(), "Unsupported protocol");
    unsetenv("SSL_CERT_FILE");

    for (std::size_t i = 0; i < servers.size(); ++i) {
        servers[i]->stop();
        threads[i].join();
    }
}

} // namespace
} // namespace solvarin
