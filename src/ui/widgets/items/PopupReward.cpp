/*
 * Fills the popup that lists received gifts. Each `Show` with arguments first calls the plain
 * `Show`, which empties the strip, hides the button for ten more and restarts the opening
 * animation, then adds its entries to `content`. The overload with a source also remembers it, so
 * that `OpenTenMore` can send it as an item id. The `PopupCatalogue` functions at the end are the
 * way in for other code and hand their arguments to `Open`.
 */
#include "ui/widgets/items/PopupReward.hpp"

#include "engine/tweens/Tweens.hpp"
#include "engine/widgets/layout/ScrollView.hpp"
#include "net/SendMsgUtils.hpp"
#include "protocol/records/DiscipleRecords.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/RewardRecords.hpp"
#include "ui/manager/PopupCatalogue.hpp"

namespace solvarin {
namespace {

constexpr std::int32_t TenMore = 10;
constexpr Vec2 OpeningScale{0.6f, 0.6f};
constexpr float OpeningSeconds = 0.25f;

/// The sources, first to last, whose value is also the item id of a container that can be opened by tens.
constexpr std::pair<std::int32_t, std::int32_t> Containers[] = {
    {206, 212},     {221, 226},     {230, 232},     {235, 235},     {248, 251},     {418, 432},
    {434, 435},     {437, 446},     {451, 454},     {470, 476},     {480, 481},     {804, 808},
    {814, 818},     {821, 824},     {840, 842},     {860, 871},     {876, 877},     {15005, 15005},
    {15008, 15008}, {15010, 15010}, {15012, 15012}, {15014, 15014}, {15016, 15016}, {15018, 15018},
    {15023, 15023}, {15025, 15025}, {15032, 15033}, {15035, 15045}, {15058, 15060}, {16000, 16000}};

// Both ends of a range count: 206 and 212 match the first pair, 213 matches none.
bool OpensByTens(Enum_AddNewItems source) {
    const auto id = static_cast<std::int32_t>(source);
    return std::ranges::any_of(Containers, [id](const auto& range) { return id >= range.first && id <= range.second; });
}

} // namespace

void PopupReward::Init(UiManager& ui) {
    PopupBase::Init(ui);
    btnClose->Clicked.Add(this, &PopupReward::Close);
    btnClose1->Clicked.Add(this, &PopupReward::Close);
    btnRoll10->Clicked.Add(this, &PopupReward::OpenTenMore);
}

void PopupReward::Show() {
    PopupBase::Show();
    GetNode().SetAsLastSibling();
    // The popup may have last shown a container's reward; only the overload with a source turns
    // the button on again.
    btnRoll10->SetVisible(false);
    content->Clear();
    content->GetNode().GetComponentInParent<ScrollView>()->ScrollToStart();

    _openAnim->Play("open");
    _backgroundAnim->Play("animation", {.loop = true});
    // A tween still running from an earlier opening would go on changing the frame's scale against
    // the new one.
    Tweens::KillAll(this);
    _frame->SetLocalScale(OpeningScale);
    // Grows from 0.6 to full size; `OutBack` overshoots slightly before settling.
    Tweens::Scale(this, *_frame, {1, 1}, OpeningSeconds).SetEase(Ease::OutBack);
}

void PopupReward::Show(const ListGiftItemPB& listGiftItemPB) {
    Show(listGiftItemPB.listGifts);
}

void PopupReward::Show(const std::vector<GeneralItemPB>& gifts) {
    Show();
    // The member pointers tell the strip which fields hold the item id and the count.
    content->Show(gifts, &GeneralItemPB::infoId, &GeneralItemPB::Number);
}

void PopupReward::Show(std::int32_t id, std::int32_t value) {
    Show();
    content->Add(id, value);
}

// Equipment is listed first, then disciples, each as a count of 1 under its `infoId`, and counted
// items last.
void PopupReward::Show(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& iteminfoList,
                       const std::vector<EquipPB>& equipPBs, const std::vector<DeTuPB>& detuPbs) {
    Show();
    for (const EquipPB& equip : equipPBs) {
        content->Add(equip);
    }
    for (const DeTuPB& disciple : detuPbs) {
        content->Add(disciple.infoId, 1);
    }
    for (const auto& [itemId, count] : iteminfoList) {
        content->Add(itemId, count);
    }
    _source = source;
    // Has to follow the plain `Show`, which hides the button.
    btnRoll10->SetVisible(OpensByTens(source));
}

void PopupReward::Dispose() {
    btnRoll10->SetVisible(false);
}

void PopupReward::OpenTenMore() {
    // The source's number doubles as the item id, which holds for the values in `Containers`; the
    // button is shown for those alone.
    SendMsgUtils::UseItemResources(static_cast<std::int32_t>(_source), TenMore);
}

void PopupCatalogue::ShowPopupReward(const ListGiftItemPB& gifts) {
    Open<PopupReward>(gifts);
}

void PopupCatalogue::ShowPopupReward(std::int32_t id, std::int32_t value) {
    Open<PopupReward>(id, value);
}

void PopupCatalogue::ShowPopupReward(const std::vector<GeneralItemPB>& gifts) {
    Open<PopupReward>(gifts);
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips) {
    // Passes an empty disciple list, so both overloads end in the same `Show`.
    Open<PopupReward>(source, counts, equips, std::vector<DeTuPB>{});
}

void PopupCatalogue::ShowPopupReward(Enum_AddNewItems source, const OrderedMap<std::int32_t, std::int64_t>& counts,
                                     const std::vector<EquipPB>& equips, const std::vector<DeTuPB>& disciples) {
    Open<PopupReward>(source, counts, equips, disciples);
}

} // namespace solvarin
