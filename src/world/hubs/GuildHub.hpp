#pragma once

#include "world/hubs/HubDeclarations.hpp"

namespace solvarin {

/// The guild's events. Part of `Game().Hub()`.
class GuildHub {
public:
    // clang-format off
    HUB_EVENT(AddSub_ShowGuildInfo, RemoveSub_ShowGuildInfo, NotifyGuildInfo, (const GuildProperties*))
    HUB_EVENT(AddSub_ShowListGuildSearch, RemoveSub_ShowListGuildSearch, CallSub_ShowListGuildSearch,
              (const ListGuildInfoPB&))
    HUB_EVENT(AddSub_ShowDanhSachThanhVienGiaToc, RemoveSub_ShowDanhSachThanhVienGiaToc,
              CallSub_ShowDanhSachThanhVienGiaToc, (const ListCharacterPB& members))
    HUB_EVENT(AddSub_ShowDanhSachThanhVienXinVaoGiaToc, RemoveSub_ShowDanhSachThanhVienXinVaoGiaToc,
              CallSub_ShowDanhSachThanhVienXinVaoGiaToc, (const ListCharacterPB& applicants))
    HUB_EVENT(AddSub_ShowLogGuild, RemoveSub_ShowLogGuild, CallSub_ShowLogGuild, (const ListGuildLogInfoPB&))
    // clang-format on
};

} // namespace solvarin
