#include "sandbox/world/BattleModes.hpp"

#include "sandbox/game/Session.hpp"

#include <array>
#include <span>
#include <vector>

namespace solvarin::sandbox {
namespace {

using enum TypeBattle;

constexpr int64_t Minute = 60'000;
constexpr int64_t DefaultRound = 10 * Minute;

struct Step {
    int32_t state;
    int64_t lengthMs;
};

struct Cycle {
    TypeBattle mode;
    std::vector<Step> steps;
    /// How far into its cycle the mode is at every tenth minute of the clock.
    int64_t shiftMs;
};

/// Registration events: closed, then open for registration, then fought by those who registered.
std::vector<Step> Registration() {
    return {{ModeState::Closed, 2 * Minute}, {ModeState::Open, 4 * Minute}, {ModeState::Running, 4 * Minute}};
}

/// World bosses: up for seven minutes, then three minutes until the next appears.
std::vector<Step> WorldBoss() {
    return {{ModeState::Running, 7 * Minute}, {ModeState::Closed, 3 * Minute}};
}

const std::vector<Cycle>& Cycles() {
    static const std::vector<Cycle> cycles{
        {DAI_HOI_VO_THUAT, Registration(), 2 * Minute},
        {DAI_CHIEN_GIA_TOC, Registration(), 0},
        {TIEU_DOI_CHIEN, Registration(), 6 * Minute},
        {DHVT_NHI_DONG, Registration(), 3 * Minute},
        {DHVT_NGOAI_HANG, Registration(), 8 * Minute},
        {SON_THUY_PK, {{ModeState::Open, 6 * Minute}, {ModeState::Closed, 4 * Minute}}, 0},
        {DAI_CHIEN_MORVATH, {{ModeState::Open, 8 * Minute}, {ModeState::Closed, 2 * Minute}}, 0},
        {SAN_BOSS_OMEGA, WorldBoss(), 0},
        {BOSS_TG_HAKIEU, WorldBoss(), 3 * Minute},
        {BOSS_TG_COGIAP, WorldBoss(), 8 * Minute},
    };
    return cycles;
}

} // namespace

ModePhase PhaseOf(int64_t nowMs, TypeBattle mode) {
    const auto& cycles = Cycles();
    const auto cycle = std::ranges::find(cycles, mode, &Cycle::mode);
    if (cycle == cycles.end()) {
        return {.state = ModeState::Open,
                .remainingMs = DefaultRound - nowMs % DefaultRound,
                .round = nowMs / DefaultRound};
    }
    int64_t period = 0;
    for (const Step& step : cycle->steps) {
        period += step.lengthMs;
    }
    const int64_t shifted = nowMs + cycle->shiftMs;
    int64_t into = shifted % period;
    for (const Step& step : cycle->steps) {
        if (into < step.lengthMs) {
            return {.state = step.state, .remainingMs = step.lengthMs - into, .round = shifted / period};
        }
        into -= step.lengthMs;
    }
    return {};
}

void SendModeInfo(Session& session, const InfoPhoBanPB& info) {
    session.Send(CMDClient::INFO_PHO_BAN_PLAYER, info);
}

} // namespace solvarin::sandbox
