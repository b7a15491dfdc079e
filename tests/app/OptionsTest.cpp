/*
 * Feeds ParseOptions literal argument lists and checks both outcomes. An accepted list returns no
 * exit code and fills the Options. A bad one returns a nonzero code and names the argument on
 * stderr.
 */
#include "app/Options.hpp"

#include <gtest/gtest.h>

namespace solvarin {
namespace {

std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
    // Index 0 is the program's own name, as in argv. The vector is a copy, so the caller's list
    // stays as it was.
    arguments.insert(arguments.begin(), "solvarin");
    return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), "", options);
}

TEST(Options, ReadsAddressesAndSuppliesTheFinalSlash) {
    Options options;
    EXPECT_FALSE(Parse({"--account-url", "http://host:8001/", "--bundle-url=https://host/b", "--data-dir", "my saves"},
                       options));
    EXPECT_EQ(options.accountUrl, "http://host:8001/");
    // The slash is added only where it is absent: the account URL above already ends in one and
    // keeps just that.
    EXPECT_EQ(options.bundleUrl, "https://host/b/");
    EXPECT_EQ(options.dataDir, "my saves");
}

TEST(Options, ABadOneIsNamedAndEndsTheProgram) {
    const std::vector<const char*> cases[] = {{"--colour"},
                                              {"--account-url"},
                                              {"--account-url", "file:///etc/"},
                                              {"--bundle-url", "http://"},
                                              {"--data-dir", "/dev/null"}};
    for (const auto& arguments : cases) {
        Options options;
        testing::internal::CaptureStderr();
        // With value_or(0), a missing exit code fails the check just as an explicit 0 would.
        EXPECT_NE(Parse(arguments, options).value_or(0), 0) << arguments.back();
        EXPECT_NE(testing::internal::GetCapturedStderr().find(arguments.front()), std::string::npos);
    }
}

} // namespace
} // namespace solvarin
