/*
 * Limits how many copies of the game run at once through a count kept in a lock file. CheckLimiter
 * adds this process while there is room, or else offers to quit or to reset the count; OnQuit
 * takes the process off again. The flag _isCounted ties the two together.
 */
#include "core/idle/InstanceLimiter.hpp"

#include "core/notices/CanvasNotice.hpp"
#include "engine/base/Log.hpp"
#include "engine/platform/Files.hpp"
#include "engine/platform/Folders.hpp"

#include <charconv>

namespace solvarin {

void InstanceLimiter::OnCreate() {
    _lockFilePath = Service<Folders>().Data() / "instance.lock";
    SingletonPersisten::OnCreate();
}

void InstanceLimiter::OnQuit() {
    // A process that was refused never added itself, so it must not lower the count for the
    // others.
    if (_isCounted) {
        WriteCount(std::max(ReadCount() - 1, 0));
    }
    SingletonPersisten::OnQuit();
}

void InstanceLimiter::CheckLimiter() {
    const int count = ReadCount();
    if (count > 0) {
        Log::Error("App {0}", count);
    }
    // With a limit of 3, counts 0 to 2 are let in and stored as 1 to 3; a count of 3 is refused.
    if (count < maxInstances) {
        WriteCount(count + 1);
        _isCounted = true;
        return;
    }
    const Callback<> quit{this, [] { Engine::Current().Quit(); }};
    if (!CanvasNotice::Instance()) {
        quit();
        return;
    }
    const std::string text = fmt::format(
        "Số lượng ứng dụng có thể mở tối đa là {0}\nNếu bạn thấy có gì không đúng, hãy ấn nút kiểm tra để tắt tất cả "
        "cửa sổ game và thử bật lại",
        maxInstances);
    constexpr float NeverCloses = -1;
    CanvasNotice::Instance()->ShowNoticeYesNo(text, quit, {this, &InstanceLimiter::KillGameClients}, NeverCloses,
                                              "Thoát", "Kiểm Tra");
}

void InstanceLimiter::KillGameClients() {
    Log::Error("Đường dẫn file .bat không hợp lệ hoặc file không tồn tại.");
    // Deleting before quitting also clears _isCounted, so OnQuit does not write the file anew.
    DeleteLockFile();
    Engine::Current().Quit();
}

void InstanceLimiter::DeleteLockFile() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    std::filesystem::remove(_lockFilePath, ignored);
    _isCounted = false;
}

int InstanceLimiter::ReadCount() const {
    const std::string text = Files::Read(_lockFilePath).value_or("");
    int count = 0;
    // On text that is no number, from_chars leaves count at 0, so an absent, empty or garbled file
    // reads as no instances.
    std::from_chars(text.data(), text.data() + text.size(), count);
    return std::max(count, 0);
}

void InstanceLimiter::WriteCount(int count) const {
    if (!Files::Write(_lockFilePath, std::to_string(count), Files::Durability::Cache)) {
        Log::Error("Cannot write {}", _lockFilePath.string());
    }
}

} // namespace solvarin
