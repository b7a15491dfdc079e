#pragma once

#include "engine/base/Object.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

class UiManager;

/// The features that the server can mark as having something new.
enum class Enum_RedDoteNotice : std::int32_t {
    THANH_TUU = 1,
    PHUC_LOI_ONLINE = 2,
    DIEM_DANH = 3,
    CUA_HANG_SU_KIEN = 4,
    YEU_CAU_THAM_GIA_BANG_HOI = 5,
    LOI_MOI_KET_BAN = 6,
    LOI_MOI_TO_DOI = 7,
    TIN_NHAN_TO_DOI = 8,
    TIN_MORVATH_TOC = 9,
    OPEN_SVO_DEN = 10,
    OPEN_DAI_CHIEN_GIA_TOC = 11,
    OPEN_DHVT = 12,
    OPEN_TIEU_DOI_CHIEN = 13,
    OPEN_SUPER_OMEGA = 14,
    OPEN_RONG_7s = 15,
    SON_THUY_PK = 17,
    OPEN_DHVT_NHI_DONG = 18,
    OPEN_DHVT_NGOAI_HANG = 19,
};

/// The notice kinds that carry a red dot now; reached as `Ui().RedDots()`.
class RedDotList : public Object {
public:
    explicit RedDotList(UiManager& ui) : _ui(ui) {}

    const std::vector<std::int32_t>& listRedDoteNotice() const { return _kinds; }

    /// Takes the list of the login record.
    void AddDataToRedotList(std::vector<std::int32_t> kinds);

    void AddDotActionToList(std::int32_t kind);
    void RemoveDotActionFormList(std::int32_t kind);

    /// Clears the dots of the battle modes, which have closed.
    void RemoveRedDotPhoBan();

    void CallReddotNotice() const;

private:
    UiManager& _ui;
    std::vector<std::int32_t> _kinds;
};

} // namespace solvarin
