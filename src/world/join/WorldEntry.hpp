#pragma once

#include "protocol/RecordsFwd.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <string>

namespace solvarin {

/// Builds the local character and the world's managers from the login record; reached as `Game().Entry()`.
class WorldEntry : public WorldPart {
public:
    /// In a request, in place of a map: the server chooses.
    static constexpr std::int32_t AnyMap = -1;

    using WorldPart::WorldPart;

    /// On failure `error` is the text to show, and what has been built stays.
    bool AddMyPlayer(const LoginInfoPB* pb, std::string& error);

    /// Asks for the home map of the character's class.
    void SpawnPlayerFirstLogin();

    /// Opens the form that links the account, unless it is linked.
    void OpenMenuLienKetTaiKhoan();

private:
    bool InitMySkill_BiThuat(const LoginInfoPB& pb);
    bool InitMyStat(const LoginInfoPB& pb);
    void CreateManagers();
    void InitDisciples(const LoginInfoPB& pb);
    void InitUi(const LoginInfoPB& pb);
};

} // namespace solvarin
