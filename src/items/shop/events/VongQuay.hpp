#pragma once

#include "core/items/WheelCatalogue.hpp"
#include "engine/routines/Routine.hpp"
#include "engine/scene/Bound.hpp"
#include "engine/widgets/Image.hpp"
#include "engine/widgets/Label.hpp"
#include "engine/widgets/controls/Button.hpp"
#include "ui/PopupBase.hpp"
#include "ui/widgets/ClaimRow.hpp"
#include "ui/widgets/SlotRunner.hpp"
#include "ui/widgets/items/ItemSlotUI.hpp"

#include <span>
#include <vector>

namespace solvarin {

struct VongQuayDataPB;

/// A lucky wheel of the events window: a ring of prizes with a running highlight, a spin and ten spins, the
/// jackpot, and the gifts of five spin counts. One class serves the four wheels; the template's root says which
/// (`kind`, and `ticket` where the ticket is not item 65). The server decides every prize: an ordinary wheel sends
/// its spin when the highlight stops and shows the prizes that come back, the monster wheel asks at once and runs
/// the highlight onto the prize that the server names.
class VongQuay final : public PopupBase {
public:
    static constexpr PopupRow ThienPhuRow{"VongQuayThienPhu", "@PopupSuKien/VongQuayThienPhu", PopupLayer::Page};
    static constexpr PopupRow DiaBocRow{"VongQuayDiaBoc", "@PopupSuKien/VongQuayVang", PopupLayer::Page};
    static constexpr PopupRow QuaiVatRow{"VongQuayQuaiVat", "@PopupSuKien/VongQuayQuaiVat", PopupLayer::Page};
    static constexpr PopupRow PhiLoiRow{"VongQuayPhiLoi", "@PopupSuKien/VongQuayPhiLoi", PopupLayer::Page};

    static constexpr int Milestones = 5;
    /// How long a single spin of the monster wheel waits for the next, in milliseconds.
    static constexpr std::int64_t MonsterSpinWaitMs = 3000;

    void Init(UiManager& ui) override;
    /// Joins the wheel and fills it.
    void Show() override;
    /// Leaves the wheel.
    void Dispose() override;

    void Setup();

    /// A press of a spin button: `value` spins, 1 or 10, on a wheel of kind `type`.
    void StartSpin(int value, TypeVongQuay type);

    void UpdateValueItem(std::int64_t id);
    void UpdateTxtValueItem(std::int64_t value);
    void UpdateDiamondJactPot(std::int64_t diamond);
    void UpdateDataVongQuay(const VongQuayDataPB& data);
    void UpdateDataVongQuayDacBiet(const VongQuayDataPB& data);
    /// The milestone bar for a count of spins.
    void SetRate(float _value);
    /// The monster wheel's prize: `value` is the prize's number on the wheel.
    void StartQuay(int id, int value);

    void IntertacBtnRoll(bool interactable);
    void IntertacBtnRollTime(float time);

    /// The claim of milestone `value`, 0 to 4, once its spins are made.
    void OnClick_Collectreward(int value);
    void SendRoll(int value);
    void SendRoll1(int value);

    /// The milestone of a count of spins, 0 to 4; −1 for a count of none.
    static int CovertMocQua(int number);

    TypeVongQuay Kind() const { return typeVongQuay; }
    SlotRunner& Runner() const { return *runner; }
    ClaimRow& Claim(int milestone) const { return claims[static_cast<std::size_t>(milestone)]; }

protected:
    void Configure(const Element& element) override;
    void OnOpen() override;

private:
    bool IsMonsterWheel() const { return typeVongQuay == TypeVongQuay::VONG_QUAY_QUAI_VAT; }
    /// Refuses, with its toast, a spin that the bag cannot pay or hold.
    bool CanPay(int value) const;
    void StartTargetedRun(int number, float duration, Callback<> action);
    Routine DelayAction(float duration);
    Routine UnlockAfter(float time);
    /// The monster wheel's prizes, in slot order; none where the catalogue lacks them.
    std::span<const giftJson> MonsterPrizes() const;
    /// Lists the monster wheel's prizes of these ids beside the wheel, with how many of all they are.
    void ShowWonPrizes(std::span<const std::int32_t> won);

    int idveQuay = 65;
    std::int64_t ValueVequay = 0;
    Bound<SlotRunner> runner{this, "runner"};
    Bound<Label> txtValueRoll_1{this, "txtValueRoll_1"};
    Bound<Button> buttonRoll1{this, "buttonRoll1"};
    Bound<Label> txtValueRoll_10{this, "txtValueRoll_10"};
    Bound<Button> buttonRoll10{this, "buttonRoll10"};
    TypeVongQuay typeVongQuay = TypeVongQuay::NONE;
    float currentGifRate = 0;
    BoundList<Image> fillbarlist{this, "fillbarlist"};
    BoundList<ItemSlotUI> itemSlots{this, "ListSlot"};
    BoundList<ItemSlotUI> itemSlotsGiff{this, "itemSlotsGiff"};
    /// Each milestone's claim: its button, and its mark once taken.
    BoundList<ClaimRow> claims{this, "claims"};
    Bound<Label> txtJactPot{this, "txtJactPot"};
    Bound<Label> txtNumberRoll{this, "txtNumberRoll"};
    BoundList<Image> listImgReward{this, "listImgReward"};
    BoundList<ItemSlotUI> wonSlots{this, "wonSlots"};
    Bound<Label> txtWonCount{this, "txtWonCount"};
    Bound<Label> txtNoneWon{this, "txtNoneWon"};
    std::int64_t lastClickTimeVongQuay = 0;
    Callback<> _callbackOnFinish;
    std::vector<GiftsVongQuay> _dataVongQuay;
    GiftsVongQuay selected;
    std::vector<std::int32_t> _claimed;
};

} // namespace solvarin
