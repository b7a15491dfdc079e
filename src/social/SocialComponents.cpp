/*
 * Fills the component registry with the popups, pages and list cells of the social UI: NPC chat,
 * missions, friends, party, player views and guild. Screens go through RegisterScreen, while the
 * cell classes that lists repeat are added under an explicit name. The function keeps no state of
 * its own and works only on the registry passed in.
 */
#include "social/SocialComponents.hpp"

#include "engine/templates/ComponentRegistry.hpp"
#include "social/friends/PopupBanbeReq.hpp"
#include "social/friends/UiBanBe.hpp"
#include "social/guild/GuildPages.hpp"
#include "social/guild/TabGiaToc.hpp"
#include "social/missions/TabNhiemVu.hpp"
#include "social/npc/PopupDauThan.hpp"
#include "social/npc/PopupNpcChat1.hpp"
#include "social/npc/PopupUocRongThan.hpp"
#include "social/party/UiToDoi.hpp"
#include "social/pk/PopupPk.hpp"
#include "social/players/OtherViews.hpp"
#include "social/players/PopupCommunicate.hpp"

namespace solvarin {

void RegisterSocialComponents(ComponentRegistry& registry) {
    RegisterScreen<PopupNpcChat1>(registry);
    RegisterScreen<TabNhiemVu>(registry);
    RegisterScreen<PopupBanbeReq>(registry);
    RegisterScreen<PopupCommunicate>(registry);
    RegisterScreen<PopupOtherCharacter>(registry);
    RegisterScreen<PopupOtherDeTu>(registry);
    RegisterScreen<PopupPk>(registry);
    RegisterScreen<UiToDoi>(registry);
    RegisterScreen<PopupDauThan>(registry);
    RegisterScreen<PopupNangCapDauThan>(registry);
    RegisterScreen<PopupUocRongThan>(registry);
    // A cell class such as this one has a TemplatePath but no popup Row, so it is added by name;
    // the string repeats the class name letter for letter.
    registry.Add<FriendUiReqItem>("FriendUiReqItem");
    RegisterScreen<UiBanBe>(registry);
    registry.Add<FriendUiItem>("FriendUiItem");
    RegisterScreen<TabGiaToc>(registry);
    RegisterScreen<ChuaCoGiaToc>(registry);
    registry.Add<ItemScollTimKiemGiaToc>("ItemScollTimKiemGiaToc");
    RegisterScreen<CreateGiaToc>(registry);
    RegisterScreen<GiaTocThongTin>(registry);
    RegisterScreen<GiaTocThanhVien>(registry);
    RegisterScreen<DoiChucVuGiaToc>(registry);
    RegisterScreen<GiaTocLichSu>(registry);
    registry.Add<ItemLichSuGiaToc>("ItemLichSuGiaToc");
    RegisterScreen<GiaTocNhanThuat>(registry);
    registry.Add<ItemGiaTocNhanThuat>("ItemGiaTocNhanThuat");
}

} // namespace solvarin
