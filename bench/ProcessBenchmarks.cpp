#include "bench/Benchmarks.hpp"
#include "bench/Cost.hpp"
#include "bench/Session.hpp"
#include "sandbox/Sandbox.hpp"
#include "tests/support/Crowd.hpp"
#include "tools/drive/ScratchFolder.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace solvarin::bench {
namespace {

using Words = std::vector<std::string>;

/// A file of the folder that this program is in.
std::string Beside(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::vector<char*> Pointers(Words& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// Another program, which runs until this object goes.
class Process {
public:
    /// `environment` is added to ours.
    Process(Words command, Words environment) {
        int ends[2] = {};
        if (pipe2(ends, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "pipe");
        }
        _output = ends[0];
        for (char** variable = environ; *variable; ++variable) {
            environment.emplace_back(*variable);
        }

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawn(&_id, command.front().c_str(), &actions, nullptr, Pointers(command).data(),
                                      Pointers(environment).data());
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error != 0) {
            close(_output);
            throw std::system_error(error, std::generic_category(), command.front());
        }
    }

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    ~Process() {
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
        close(_output);
    }

    void AwaitOutput() const {
        if (char letter = 0; read(_output, &letter, 1) != 1) {
            throw std::runtime_error("a program ended before it had anything to say");
        }
    }

    /// Throws when the program says anything else first, or ends.
    void AwaitLine(std::string_view expected) const {
        std::string line;
        for (char letter = 0; letter != '\n'; line += letter) {
            if (read(_output, &letter, 1) != 1) {
                throw std::runtime_error(fmt::format("a program ended before it said \"{}\"", expected));
            }
        }
        if (line != fmt::format("{}\n", expected)) {
            throw std::runtime_error(fmt::format("a program said \"{}\" where \"{}\" was awaited", line, expected));
        }
    }

    /// Whether it says something within `time`.
    bool SaysWithin(std::chrono::milliseconds time) const {
        pollfd output{.fd = _output, .events = POLLIN};
        return poll(&output, 1, static_cast<int>(time.count())) > 0;
    }

    void Signal(int signal) const { kill(_id, signal); }

    /// The time that its main thread has had a processor.
    double MainThreadMs() const {
        double nanoseconds = 0;
        std::ifstream(fmt::format("/proc/{}/schedstat", _id)) >> nanoseconds;
        return nanoseconds / 1e6;
    }

    /// Whether the program has mapped a file whose path holds `name`.
    bool Maps(std::string_view name) const {
        std::ifstream maps(fmt::format("/proc/{}/maps", _id));
        for (std::string line; std::getline(maps, line);) {
            if (line.find(name) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    /// What its maps hold in memory now: all of them, the anonymous ones, and the heap's.
    struct Resident {
        double totalMiB = 0;
        double anonymousMiB = 0;
        double heapMiB = 0;
    };

    Resident ResidentNow() const {
        Resident resident;
        std::ifstream maps(fmt::format("/proc/{}/smaps", _id));
        bool isHeap = false;
        for (std::string line; std::getline(maps, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            double kibibytes = 0;
            if (first.find('-') != std::string::npos) {
                isHeap = line.ends_with("[heap]");
            } else if (first == "Rss:" && words >> kibibytes) {
                resident.totalMiB += kibibytes / 1024;
                resident.heapMiB += isHeap ? kibibytes / 1024 : 0;
            } else if (first == "Anonymous:" && words >> kibibytes) {
                resident.anonymousMiB += kibibytes / 1024;
            }
        }
        if (resident.totalMiB == 0) {
            throw std::runtime_error("a program ended before its memory was read");
        }
        return resident;
    }

    double PeakResidentMiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", _id));
        for (std::string word; status >> word;) {
            if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) {
                return kibibytes / 1024;
            }
        }
        throw std::runtime_error("a program ended before its memory was read");
    }

private:
    pid_t _id = 0;
    int _output = -1;
};

std::string Probe() {
    return "LD_PRELOAD=" + Beside("first-frame-probe.so");
}

Cost TimeToFirstFrame(const Words& command) {
    const Cost before = Cost::SoFar();
    const Process process(command, {Probe()});
    process.AwaitOutput();
    return {.wallMs = (Cost::SoFar() - before).wallMs, .cpuMs = process.MainThreadMs()};
}

/// The two programs take turns, so that both meet the same load on the machine.
void FirstFrame(benchmark::State& state) {
    const ScratchFolder folder;
    const sandbox::Sandbox server({});
    const Words client{Beside("solvarin"), "--account-url", server.AccountUrl(), "--bundle-url",
                       server.BundleUrl(), "--data-dir",    folder.Path()};
    std::vector<Cost> bare;
    std::vector<Cost> ours;
    for (auto _ : state) {
        bare.push_back(TimeToFirstFrame({Beside("solvarin-bare-window")}));
        ours.push_back(TimeToFirstFrame(client));
        state.SetIterationTime(ours.back().wallMs / 1000);
    }
    for (const auto& [clock, figure] : {std::pair{"wall", &Cost::wallMs}, std::pair{"cpu", &Cost::cpuMs}}) {
        const double bareMs = state.counters[fmt::format("{}_bare_ms", clock)] = Percentile(bare, figure, Median);
        const double ourMs = state.counters[fmt::format("{}_client_ms", clock)] = Percentile(ours, figure, Median);
        state.counters[fmt::format("{}_ratio", clock)] = ourMs / bareMs;
    }
}

/// The client plays the crowd in a process of its own, and the sandbox that feeds it is in this one, so that the
/// client's memory alone is counted. Then the last frame that it showed is drawn again and again by a program of SDL
/// alone, with textures of the same sizes: what the driver alone costs for such frames, the floor under the client's.
void PeakMemory(benchmark::State& state, Effort effort) {
    const ScratchFolder folder;
    const std::string framePath = folder.Path() / "frame";
    for (auto _ : state) {
        const Cost before = Cost::SoFar();
        const Process bare({Beside("solvarin-bare-window")}, {Probe()});
        bare.AwaitOutput();

        sandbox::Sandbox server({});
        Words playCrowd{Beside(CrowdClientProgram), server.AccountUrl(), server.BundleUrl(), "--frame", framePath};
        if (effort.isBrief) {
            playCrowd.emplace_back("--brief");
        }
        const Process client(playCrowd, {"TMPDIR=" + folder.Path().string()});
        client.AwaitLine(CrowdReady);
        Crowd crowd(server);
        while (!client.SaysWithin(Session::FrameTime)) {
            crowd.Feed();
        }
        client.AwaitLine(CrowdPlayed);
        // What the benchmarks need and the client does not would be counted against the client.
        for (const std::string_view foreign : {"solvarin-bench", "libbenchmark"}) {
            if (client.Maps(foreign)) {
                throw std::runtime_error(fmt::format("the crowd's client has mapped {}", foreign));
            }
        }
        const double bareMiB = bare.PeakResidentMiB();
        const double crowdMiB = client.PeakResidentMiB();

        client.Signal(RecordSignal);
        client.AwaitLine(CrowdRecorded);
        Words drawFloor{Beside("solvarin-draw-floor"), framePath};
        if (effort.isBrief) {
            drawFloor.emplace_back("--brief");
        }
        const Process floor(drawFloor, {});
        floor.AwaitLine("drawn");
        const double floorMiB = floor.PeakResidentMiB();

        state.counters["bare_MiB"] = bareMiB;
        state.counters["crowd_MiB"] = crowdMiB;
        state.counters["above_bare_MiB"] = crowdMiB - bareMiB;
        state.counters["floor_above_bare_MiB"] = floorMiB - bareMiB;
        state.counters["above_floor_MiB"] = crowdMiB - floorMiB;
        state.SetIterationTime((Cost::SoFar() - before).wallMs / 1000);
    }
}

/// The client at its start menu, from a first start that downloads every bundle, beside the bare window. The menu is
/// taken to have settled once the client's memory has stayed within a megabyte for two seconds.
void MenuMemory(benchmark::State& state, Effort effort) {
    using namespace std::chrono_literals;
    for (auto _ : state) {
        const Cost before = Cost::SoFar();
        const Process bare({Beside("solvarin-bare-window")}, {Probe()});
        bare.AwaitOutput();

        const ScratchFolder folder;
        const sandbox::Sandbox server({});
        const Process client({Beside("solvarin"), "--account-url", server.AccountUrl(), "--bundle-url",
                              server.BundleUrl(), "--data-dir", folder.Path()},
                             {Probe()});
        client.AwaitOutput();
        const auto settle = effort.isBrief ? 200ms : 2s;
        double last = client.ResidentNow().totalMiB;
        for (auto still = 0ms; still < settle; still += 250ms) {
            std::this_thread::sleep_for(250ms);
            if (const double now = client.ResidentNow().totalMiB; std::abs(now - last) > 1) {
                last = now;
                still = 0ms;
            }
        }
        const Process::Resident menu = client.ResidentNow();
        const double bareMiB = bare.ResidentNow().totalMiB;

        state.counters["bare_MiB"] = bareMiB;
        state.counters["menu_MiB"] = menu.totalMiB;
        state.counters["above_bare_MiB"] = menu.totalMiB - bareMiB;
        state.counters["anonymous_MiB"] = menu.anonymousMiB;
        state.counters["heap_MiB"] = menu.heapMiB;
        state.SetIterationTime((Cost::SoFar() - before).wallMs / 1000);
    }
}

} // namespace

void AddProcessBenchmarks(Effort effort) {
    Add("FirstFrame", effort.Pick(21, 1), FirstFrame);
    Add("PeakMemory", 1, [effort](benchmark::State& state) { PeakMemory(state, effort); });
    Add("MenuMemory", effort.Pick(3, 1), [effort](benchmark::State& state) { MenuMemory(state, effort); });
}

} // namespace solvarin::bench
