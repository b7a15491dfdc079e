/*
 * Starts `solvarin-drive` as a child process, feeds it script lines through a socket and collects
 * what it prints in a file. `Play` only sends; `WaitForOutput` and `Finish` look at the file or
 * the process again and again while the host keeps its own client running. `_process` is 0 once
 * the child has been waited for, and the destructor goes by that when it decides whether to kill.
 */
#include "tests/support/SecondClient.hpp"

#include "engine/platform/Files.hpp"
#include "tools/drive/Driver.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <vector>

namespace solvarin {
namespace {

constexpr std::chrono::minutes LongestScript{3};

} // namespace

SecondClient::SecondClient(const Options& options, Driver& host)
    : _host(host), _outputFile(options.dataDir / "output.txt") {
    std::filesystem::create_directories(options.dataDir);
    // The program is looked for in the folder of the running test binary, so both must be built
    // into the same place.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").replace_filename("solvarin-drive"),
                                   "--account-url=" + options.accountUrl, "--bundle-url=" + options.bundleUrl,
                                   "--data-dir=" + options.dataDir.string(), "-"};
    // These point into `words`, which must neither change nor go before the spawn. The null ends
    // the list, as `posix_spawn` requires.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // A socket rather than a pipe, since writing to it after the child's end need not raise a signal.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends are close-on-exec, but the copy made as the child's standard input is not, so it
    // alone survives there. Errors go to the same file as the output, and the rest from descriptor
    // 3 up is closed.
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, _outputFile.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy. Were this one left open, a send after the child's end would not
    // fail but fill the buffer.
    close(ends[0]);
    if (error != 0) {
        close(ends[1]);
        throw std::system_error(error, std::generic_category(), words[0]);
    }
    _script = ends[1];
}

SecondClient::~SecondClient() {
    // The script's end closes first, then a child that `Finish` hasn't waited for is killed and
    // reaped, so that no zombie stays behind.
    close(_script);
    if (IsRunning()) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        if (testing::Test::HasFailure()) {
            fmt::print("The second client said:\n{}\n", Files::Read(_outputFile).value_or(""));
        }
    }
}

void SecondClient::Play(std::string_view steps) {
    const std::string lines = std::string(steps) + '\n';
    // A client that has failed takes no more steps; `Finish` tells why.
    send(_script, lines.data(), lines.size(), MSG_NOSIGNAL);
}

void SecondClient::WaitForOutput(std::string_view part, std::chrono::milliseconds timeout) {
    _host.WaitUntil([&] { return Files::Read(_outputFile).value_or("").find(part) != std::string::npos; },
                    fmt::format("the second client to say \"{}\"", part), timeout);
}

std::string SecondClient::Finish() {
    // Ends the child's input but leaves the lines already sent to be read.
    shutdown(_script, SHUT_WR);
    int status = 0;
    // `waitpid` gives 0 while the child runs. If the wait times out with an exception, `_process`
    // keeps its value and the destructor still kills the child.
    _host.WaitUntil([&] { return !IsRunning() || waitpid(_process, &status, WNOHANG) != 0; }, "the second client's end",
                    LongestScript);
    // The system may give the id to another process from here on, so the destructor must not use
    // it.
    _process = 0;

    std::string output = Files::Read(_outputFile).value_or("");
    // This is the raw status, so an exit code other than 0 and a death by signal both count as
    // failure.
    if (status != 0) {
        throw std::runtime_error("The second client failed:\n" + output);
    }
    return output;
}

} // namespace solvarin
