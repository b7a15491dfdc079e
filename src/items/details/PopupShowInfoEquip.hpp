#pragma once

#include "core/catalogues/LazyCatalogue.hpp"
#include "engine/widgets/layout/ScrollView.hpp"
#include "items/details/ItemDetailPopup.hpp"

namespace solvarin {

enum class TypeBST : std::int32_t;

class PopupRegistry;

/// The details of one piece of equipment, with the actions that fit the place it is shown from.
class PopupShowInfoEquip : public ItemDetailPopup {
public:
    static constexpr PopupRow Row{"PopupShowInfoEquip", "UI/Popup/Item/PopupShowInfoEquip"};

    /// A row of "tay_chi_so": the cards that it takes to roll a costume's stats anew.
    struct Json_PriceResetSkin {
        std::int32_t itemType = 0;
        std::int32_t number = 0;

        JSON_FIELDS(itemType, number)
    };

    /// There is nothing to show without a piece.
    void Show() override {}

    /// `ItemState::None` keeps the piece's own state.
    void Show(const EquipData& equipData, ItemState itemState);

    /// The details of a piece of equipment when there is its record, else those of the stack. In a trade or in the
    /// forge's bag, the piece takes the state it is shown from.
    static void ShowDetails(PopupRegistry& popups, const EquipData* equipData, ItemState state, std::int64_t id,
                            std::int64_t count);

    void OnClick_Drop();
    void OnClick_GiaHan();
    void OnClick_equip_UeTho();
    void OnClick_TradeTrangBiDeTu();
    void OnClick_SuuTam();

private:
    void ShowStats();
    void ShowSockets();
    void SetupNgocKham();
    void ShowGem(int socket, std::int32_t infoId, std::string_view text);
    void SetupKichSoMon();

    void SetupBtn(ItemState state);
    void OfferForWorn(Action takeOff);
    void OfferForBag();
    void OfferMove(std::string_view caption, Action move);
    void OfferForCollected(TypeBST collection);
    void OfferForPinned(TypeBST collection);
    void OfferSkinStats(TypeBST collection);
    void RollChiSoSkin(std::int64_t idEquip, std::int32_t infoId);
    void Wear();
    void Pin(TypeBST collection, std::int64_t skinId);

    /// Says so if the piece's time is over.
    bool RefuseExpired() const;

    EquipData equipData1;
    std::int64_t id = 0;
    LazyCatalogue<Json_PriceResetSkin> json_PriceResetSkins{"tay_chi_so"};

    Bound<Image> tinhAnhIcon{this, "tinhAnhIcon"};
    Bound<Label> txtHSD{this, "txtHSD"};
    Bound<Label> txtClassType{this, "txtClassType"};
    Bound<ScrollView> scrollViewTrans{this, "scrollViewTrans"};
    Bound<Label> txtCoBan{this, "txtCoBan"};
    Bound<Label> txtChiSoDacBiet{this, "txtChiSoDacBiet"};
    Bound<Label> txtChiSoThanThanh{this, "txtChiSoThanThanh"};
    Bound<Label> txtCuongHoa{this, "txtCuongHoa"};
    Bound<Label> txtKichSoMon{this, "txtKichSoMon"};

    Bound<Node> NgocKhamObj{this, "NgocKhamObj"};
    BoundList<Node> _sockets{this, "socket"};
    BoundList<Node> listStar{this, "listStar"};
    BoundList<Image> listNgocKham{this, "listNgocKham"};
    BoundList<Label> listNgocKhamNottice{this, "listNgocKhamNottice"};

    Bound<Node> _buttons{this, "buttons"};
    Bound<Node> _extraButtons{this, "extraButtons"};
    Bound<Button> btnCancel{this, "btnCancel"};
    Bound<Button> btnTradeTrangBiDeTu{this, "btnTradeTrangBiDeTu"};
    Bound<Button> btnGiaHan{this, "btnGiaHan"};
    Bound<Button> btnSoSuuTam{this, "btnSoSuuTam"};
    Bound<Button> btnActiveChiSo{this, "btnActiveChiSo"};
    Bound<Button> btnUnActiveChiSo{this, "btnUnActiveChiSo"};
    Bound<Button> btnReset{this, "btnReset"};
};

} // namespace solvarin
