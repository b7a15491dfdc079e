#pragma once

#include <cstdint>

namespace solvarin {

/// Where the server keeps an owned item (0 to 8), or the mode in which a widget shows one (6000 and up).
enum class ItemState : std::int32_t {
    None = -1,
    DROP = 0,                 ///< On the ground.
    TRANG_BI = 1,             ///< Worn by the character.
    TUI_DO = 2,               ///< In the bag.
    KHO_DO = 3,               ///< In the chest.
    SU_DUNG = 4,              ///< In use.
    TRANG_BI_DE_TU = 5,       ///< Worn by the disciple.
    NGOC_KHAM_DA_SU_DUNG = 6, ///< A gem that is set into an item.
    SUU_TAP_SU_PHU = 7,       ///< In the master's collection.
    SUU_TAP_DE_TU = 8,        ///< In the disciple's collection.

    TRADE_BAG = 6000,                 ///< In the trade window's bag list.
    TRADE_SLOT = 7000,                ///< In the player's own trade offer.
    JUST_Watch = 8000,                ///< A tap shows the widget's own record, not the inventory's.
    SMALL_WATCH = 9000,               ///< A tap does nothing.
    BAG_CUONGHOA = 10000,             ///< In the forge's bag list.
    Slot_CUONGHOA = 11000,            ///< In an input slot of the forge.
    JUST_Watch_Equip_Upgrade = 12000, ///< The subject of an enhancement or upgrade.
    JUST_Watch_Equip_Star = 13000,    ///< The subject of socket drilling.
    SALE_KY_GUI = 14000,              ///< In the market's sell tab.
    SLOT_SUU_TAP_SP = 16000,          ///< A slot of the master's collection.
    SLOT_SUU_TAP_DT = 17000,          ///< A slot of the disciple's collection.
};

/// The place that a state stands for: the trade and forge modes all show items of the bag.
constexpr ItemState PlaceOf(ItemState state) {
    switch (state) {
        case ItemState::TRADE_BAG:
        case ItemState::TRADE_SLOT:
        case ItemState::BAG_CUONGHOA:
        case ItemState::Slot_CUONGHOA:
        case ItemState::JUST_Watch_Equip_Upgrade:
        case ItemState::JUST_Watch_Equip_Star:
            return ItemState::TUI_DO;
        default:
            return state;
    }
}

/// The quality grade of an item; it picks the frame behind the icon.
enum class Enum_ItemEquipQuality : std::int32_t {
    NoPick = -1,
    White = 0,
    Green = 1,
    Blue = 2,
    Purple = 3,
    Red = 4,
    Yellow = 5,
    Golden = 6,
};

/// The slot in which a piece of equipment is worn.
enum class TypeEquip : std::int32_t {
    None = 0,
    VU_KHI = 1000,     ///< Weapon.
    MU = 2000,         ///< Hat.
    QUAN = 3000,       ///< Trousers.
    AO = 4000,         ///< Armour.
    GIAY = 5000,       ///< Shoes.
    NHAN = 6000,       ///< Ring.
    GANG = 7000,       ///< Gloves.
    NGOC = 8000,       ///< Jewel.
    AoChoang = 9000,   ///< Cloak.
    TrangPhuc = 10000, ///< Costume; shown with the big icon.
    Pet = 11000,
    ThuCuoi = 12000,   ///< Mount.
    DanhHieu = 13000,  ///< Title.
    NGOC_KHAM = 14000, ///< Inlay gem.
    VeKhanGia = 15000,

    E_DE_TU = 30000, ///< The disciple's slots begin here.
    E_VU_KHI_DE_TU = 31000,
    E_MU_DE_TU = 32000,
    E_QUAN_DE_TU = 33000,
    E_AO_DE_TU = 34000,
    E_GIAY_DE_TU = 35000,
    E_NHAN_DE_TU = 36000,
    E_GANG_DE_TU = 37000,
    E_NGOC_DE_TU = 38000,

    Aura = 39000,
    Bangten = 40000, ///< Name plate.
};

/// The sets of seven star orbs; each value is the item id of the set's first orb.
enum class TypeRong : std::int32_t {
    None = 0,
    Rong_Thuong = 259,
    Rong_Hac_Am = 311,
    Rong_Bichlam = 411,
};

namespace UtilityCode {

/// Whether the item is one of the nine recovery beans.
bool IsVatPhamHoiPhuc(std::int64_t type);

/// Whether the type is one of the character's own equipment slots.
bool CheckIseQuip(std::int32_t itemType);

/// The set that an orb summons with; the dark orbs summon nothing.
TypeRong GetTypeRong(std::int32_t idNRCheck);

} // namespace UtilityCode
} // namespace solvarin
