/*
 * Shows the bonuses of one collection in three lists of labels. Show stores the owner, blanks the
 * labels and asks for that owner's record; the answer arrives at one of two listeners, which draws
 * only if its owner is the one on show. ConvertStringBase then uses the StatLines table to turn
 * each buff code into a list, a position and a number format.
 */
#include "progression/collection/TabThongTinBST.hpp"

#include "core/items/BuffTexts.hpp"
#include "protocol/records/ItemRecords.hpp"
#include "ui/manager/UiManager.hpp"
#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/ProgressState.hpp"

#include <algorithm>
#include <array>

namespace solvarin {
namespace {

enum class Line { Base, OnHit, OnDmg };

// Ties a buff code to a label. Code 10 with value 250 goes to listBase[1] as two and a half per
// cent; code 4 with the same value goes to listBase[3] as 250. The index has to agree with the
// order of the labels in the layout.
struct StatLine {
    std::int32_t code; ///< `ItemTypeBuff`
    Line list;
    int index;
    bool perCent; ///< hundredths shown with "%"; otherwise the whole value
};

// clang-format off
constexpr std::array<StatLine, 26> StatLines{{
    {11, Line::Base, 0, true},   {10, Line::Base, 1, true},   {9, Line::Base, 2, true},
    {4, Line::Base, 3, false},   {39, Line::Base, 4, false},  {7, Line::Base, 5, false},
    {8, Line::Base, 6, false},   {58, Line::Base, 7, false},  {50, Line::Base, 8, false},
    {12, Line::Base, 9, false},  {27, Line::Base, 10, true},  {31, Line::Base, 11, true},
    {28, Line::Base, 12, true},  {29, Line::Base, 13, true},  {30, Line::Base, 14, true},
    {38, Line::Base, 15, true},  {20, Line::Base, 16, true},  {55, Line::Base, 17, true},
    {37, Line::Base, 18, true},  {13, Line::Base, 19, false},
    {42, Line::OnHit, 0, true},  {56, Line::OnHit, 1, true},  {57, Line::OnHit, 2, true},
    {44, Line::OnHit, 3, true},
    {68, Line::OnDmg, 0, true},  {63, Line::OnDmg, 1, true},
}};
// clang-format on

} // namespace

void TabThongTinBST::OnOpen() {
    GetNode().SetLocalPosition({});
    ClearData();
    Listen(Game().Hub().NotifyBSTSuPhu, {this, &TabThongTinBST::SetUpTT_SP});
    Listen(Game().Hub().NotifyBSTDeTu, {this, &TabThongTinBST::SetUpTT_DT});
}

void TabThongTinBST::Show(PopupBST& popup, TypeBST type) {
    _popUpBST = &popup;
    // Set before the request, since the listeners compare their owner with it.
    _typeBST = type;
    // Keeps the previous owner's numbers from standing under the new one until the answer comes.
    ClearData();
    if (type == TypeBST::BST_DETU) {
        Game().Progress().Call_UpdateBSTDT();
    } else {
        Game().Progress().Call_UpdateBSTSP();
    }
}

void TabThongTinBST::ClearData() {
    for (BoundList<Label>* list : {&listBase, &listOnHit, &listOnDmg}) {
        for (int i = 0; i < list->Count(); ++i) {
            (*list)[i].SetText("0");
        }
    }
}

void TabThongTinBST::SetUpTT_SP(const GalleryPB& pb) {
    if (_typeBST == TypeBST::BST_SUPHU) {
        ClearData();
        ConvertStringBase(pb.mapBuffs);
    }
}

void TabThongTinBST::SetUpTT_DT(const GalleryPB& pb) {
    if (_typeBST == TypeBST::BST_DETU) {
        // The map may leave codes out, and ConvertStringBase touches only those it names; a bonus
        // that is gone must fall back to 0 here.
        ClearData();
        ConvertStringBase(pb.mapBuffs);
    }
}

void TabThongTinBST::ConvertStringBase(const OrderedMap<std::int32_t, std::int32_t>& map) {
    for (const auto& [code, value] : map) {
        const auto line = std::ranges::find(StatLines, code, &StatLine::code);
        // A code without a row in the table has no label and is passed over.
        if (line == StatLines.end()) {
            continue;
        }
        BoundList<Label>& list = line->list == Line::Base    ? listBase
                                 : line->list == Line::OnHit ? listOnHit
                                                             : listOnDmg;
        // A layout with fewer labels than the table expects loses the extra lines instead of being
        // indexed past its end.
        if (line->index < list.Count()) {
            list[line->index].SetText(line->perCent ? UtilityCode::FormatHundredths(value) + "%"
                                                    : std::to_string(value));
        }
    }
}

} // namespace solvarin
