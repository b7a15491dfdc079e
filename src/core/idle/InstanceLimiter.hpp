#pragma once

#include "core/Singleton.hpp"

#include <filesystem>

namespace solvarin {

/// Limits how many clients run at once, by a count in the file "instance.lock" of the data folder.
class InstanceLimiter final : public SingletonPersisten<InstanceLimiter> {
public:
    static constexpr int maxInstances = 5;

    /// Counts this client in or, when there are too many, tells the player and offers to quit.
    void CheckLimiter();

    /// No script closes the other clients on this platform: it clears the count, which may be stale, and quits.
    void KillGameClients();

    void DeleteLockFile();

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    int ReadCount() const;
    void WriteCount(int count) const;

    std::filesystem::path _lockFilePath;
    bool _isCounted = false;
};

} // namespace solvarin
