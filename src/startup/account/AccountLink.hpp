#pragma once

#include "world/WorldPart.hpp"

#include <string>

namespace solvarin {

/// The world's calls to the account service; reached as `Game().Account()`.
class AccountLink : public WorldPart {
public:
    using WorldPart::WorldPart;

    /// Gives the quick-play account of this device an e-mail address and a password.
    void SenLienKetTaiKhoan(std::string_view userName, std::string_view pass);
    bool ChecLienKetTaiKhoan() const;

    /// Changes the password without the second one, and shows the service's answer.
    void DoiMatKhau(std::string_view oldMk, std::string_view newMk);

private:
    void LienKetTaiKhoanResult(const std::string& userName, const std::string& response);
};

} // namespace solvarin
