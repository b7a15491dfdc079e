/*
 * Keeps the latest VIP, collection and bean tree records and passes them to the hub. An overload
 * with an argument stores the record and then calls the one without, which sends what is stored; a
 * screen that opens later can therefore ask for the same data again without a new record.
 */
#include "world/state/ProgressState.hpp"

#include "world/GameManager.hpp"
#include "world/WorldHub.hpp"
#include "world/state/InventoryState.hpp"

namespace solvarin {

ProgressState& GameManager::Progress() {
    return Part<ProgressState>();
}

void ProgressState::CallSub_InfoVIP(const VipDataPB& pb) {
    MyVIP = pb;
    CallSub_InfoVIP();
}

void ProgressState::CallSub_InfoVIP() const {
    _game.Hub().NotifyInfoVIP(MyVIP);
}

void ProgressState::CallSub_ListSuuTam(const std::vector<std::int32_t>& collected) {
    _listSuuTam = collected;
    CallSub_SuuTam();
}

void ProgressState::CallSub_SuuTam() const {
    _game.Hub().NotifySuuTam(_listSuuTam);
}

void ProgressState::UpdateInfoBSTSuphu(const GalleryPB& pb) {
    _mastersGallery = pb;
    // Comes after the store and before the bag is published, so the bag is rebuilt when the new
    // gallery is already in place.
    Call_UpdateBSTSP();
    // The bag marks what is in a collection.
    _game.Inventory().CallSub_MyInv();
}

void ProgressState::UpdateInfoBSTDT(const GalleryPB& pb) {
    _disciplesGallery = pb;
    Call_UpdateBSTDT();
    _game.Inventory().CallSub_MyInv();
}

void ProgressState::Call_UpdateBSTSP() const {
    _game.Hub().NotifyBSTSuPhu(_mastersGallery);
}

void ProgressState::Call_UpdateBSTDT() const {
    _game.Hub().NotifyBSTDeTu(_disciplesGallery);
}

void ProgressState::UpdateDauThan(const DauThanPB& pb) {
    CallSub_DauThan(pb);
    // The level is held a second time, apart from the record, because it can also arrive alone.
    // Both copies are set here so that they agree after a full record.
    CallSub_LvDauThan(pb.Lv);
}

void ProgressState::CallSub_DauThan(const DauThanPB& pb) {
    _dataDauThan = pb;
    CallSub_DauThan();
}

void ProgressState::CallSub_DauThan() const {
    _game.Hub().NotifyDauThan(_dataDauThan);
}

void ProgressState::CallSub_LvDauThan(std::int32_t level) {
    _dauThanLevel = level;
    CallSub_LvDauThan();
}

void ProgressState::CallSub_LvDauThan() const {
    _game.Hub().NotifyLvDauThan(_dauThanLevel);
}

} // namespace solvarin
