/*
 * Fills one pack cell from an offer and turns its two buttons into purchases. Configure reads
 * three sprite lists from the template; Show copies the offer, picks a picture by list and place,
 * and derives the prices, currency marks and buttons from that copy. The click handlers read the
 * copy when they run, so showing another offer needs no new wiring.
 */
#include "items/shop/PackBuyItem.hpp"

#include "engine/templates/Element.hpp"

namespace solvarin {
namespace {

std::vector<std::string> Sprites(const Element& element, std::string_view name) {
    std::vector<std::string> sprites;
    for (const std::string_view word : element.Words(name)) {
        sprites.emplace_back(word);
    }
    return sprites;
}

/// The picture at a pack's place; a catalogue longer than the list repeats its last picture.
const std::string* PictureAt(const std::vector<std::string>& sprites, int index) {
    if (sprites.empty()) {
        return nullptr;
    }
    // With 3 sprites, index 5 gives min(5, 2) = 2 and index -1 gives 0. The max comes before the
    // cast, since a negative int would become a huge size_t and pick the last picture.
    return &sprites[std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), sprites.size() - 1)];
}

} // namespace

void PackBuyItem::Configure(const Element& element) {
    goiHoTroNgayIcon = Sprites(element, "icons");
    goiNangDongNgayIcon = Sprites(element, "activityIcons");
    goiKmTuanBG = Sprites(element, "backgrounds");
}

void PackBuyItem::OnCreate() {
    btnBuy->Clicked.Add(this, [this] { Buy(_offer.First()); });
    btnBuy2->Clicked.Add(this, [this] { Buy(_offer.Second()); });
}

void PackBuyItem::Show(int index, const PackOffer& offer, Picture picture) {
    _offer = offer;
    const std::vector<std::string>& sprites = picture == Picture::Icon           ? goiHoTroNgayIcon
                                              : picture == Picture::ActivityIcon ? goiNangDongNgayIcon
                                                                                 : goiKmTuanBG;
    // An empty list leaves the current sprite in place.
    if (const std::string* sprite = PictureAt(sprites, index)) {
        (picture == Picture::Background ? *BG : *Icon).LoadSprite(*sprite);
    }
    const auto first = _offer.First();
    const auto second = _offer.Second();
    const bool forDiamonds = first && first->currency == PackCurrency::Diamond;
    vndObj->SetActive(first && !forDiamonds);
    diamondObj->SetActive(forDiamonds);
    txtPrice->SetPlainText(PackOffer::Label(first));
    txtPrice2->SetPlainText(PackOffer::Label(second));
    SetSlotGif(_offer.gifts);
    // Has to follow the copy above: it reads the new prices, and it clears a bought flag that came
    // with the offer, so a cell is marked after Show.
    UnColected();
}

void PackBuyItem::SetSlotGif(const std::vector<giftJson>& gifts) {
    contentPack->Show(gifts, &giftJson::infoId, &giftJson::number);
}

void PackBuyItem::SetColected() {
    _offer.bought = true;
    colected->SetActive(true);
    btnBuy->SetVisible(false);
    btnBuy2->SetVisible(false);
}

void PackBuyItem::UnColected() {
    _offer.bought = false;
    colected->SetActive(false);
    btnBuy->SetVisible(_offer.First().has_value());
    btnBuy2->SetVisible(_offer.Second().has_value());
}

void PackBuyItem::Buy(const std::optional<PackOffer::Price>& price) const {
    if (price && !_offer.bought) {
        _offer.Buy(*price);
    }
}

} // namespace solvarin
