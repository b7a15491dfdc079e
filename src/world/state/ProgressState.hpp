#pragma once

#include "protocol/records/ItemRecords.hpp"
#include "protocol/records/MapRecords.hpp"
#include "protocol/records/ShopRecords.hpp"
#include "world/WorldPart.hpp"

#include <cstdint>
#include <vector>

namespace solvarin {

/// The VIP record, the collections and the bean tree; reached as `Game().Progress()`.
/// An operation without an argument publishes what is held.
class ProgressState : public WorldPart {
public:
    using WorldPart::WorldPart;

    void CallSub_InfoVIP(const VipDataPB& pb);
    void CallSub_InfoVIP() const;

    // The collection book.
    const std::vector<std::int32_t>& ListSuuTam() const { return _listSuuTam; }
    void CallSub_ListSuuTam(const std::vector<std::int32_t>& collected);
    void CallSub_SuuTam() const;

    // The costume collections of the master and of the disciple.
    void UpdateInfoBSTSuphu(const GalleryPB& pb);
    void UpdateInfoBSTDT(const GalleryPB& pb);
    const GalleryPB& GetInfoBSTSuPhu() const { return _mastersGallery; }
    const GalleryPB& GetInfoBSTDeTu() const { return _disciplesGallery; }
    void Call_UpdateBSTSP() const;
    void Call_UpdateBSTDT() const;
    /// 0 for a skin that is not in the collection.
    std::int64_t GetStateEquipBSTSP(std::int64_t id) const { return _mastersGallery.mapSkins.ValueOr(id); }
    std::int64_t GetStateEquipBSTDT(std::int64_t id) const { return _disciplesGallery.mapSkins.ValueOr(id); }

    // The bean tree.
    const DauThanPB& dataDauThan() const { return _dataDauThan; }
    std::int32_t dauThanLvPB() const { return _dauThanLevel; }
    void UpdateDauThan(const DauThanPB& pb);
    void CallSub_DauThan(const DauThanPB& pb);
    void CallSub_DauThan() const;
    void CallSub_LvDauThan(std::int32_t level);
    void CallSub_LvDauThan() const;

    /// Empty for a player who has never paid.
    VipDataPB MyVIP;

private:
    std::vector<std::int32_t> _listSuuTam;
    GalleryPB _mastersGallery;
    GalleryPB _disciplesGallery;
    DauThanPB _dataDauThan;
    std::int32_t _dauThanLevel = 0;
};

} // namespace solvarin
