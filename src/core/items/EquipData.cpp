#include "core/items/EquipData.hpp"

#include "core/items/ItemManager.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Math.hpp"
#include "engine/base/Time.hpp"
#include "protocol/records/ItemRecords.hpp"

namespace solvarin {
namespace {

// Static, because pieces keep pointers to these rows.
const EquipInfo BlankEquipInfo;
const ItemInfo BlankItemInfo;

const EquipInfo& EquipInfoOrBlank(std::int32_t id) {
    if (const EquipInfo* row = Service<ItemManager>().GetEquipInfo(id)) {
        return *row;
    }
    Log::Warning("Equipment {} is not in the catalogue", id);
    return BlankEquipInfo;
}

} // namespace

EquipData::EquipData() : EquipInfo(&BlankEquipInfo), ItemInfo(&BlankItemInfo) {}

EquipData::EquipData(const EquipPB& pb)
    : id(pb.Id),
      infoId(pb.infoId),
      type(TypeEquip{pb.Type}),
      state(ItemState{pb.State}),
      level(pb.Level),
      tinhAnh(pb.Quality),
      star(pb.Star),
      CanGiaHan(pb.canGiaHan),
      HetHan(pb.Expired),
      coHanSuDung(pb.timeRemain != 0 || pb.timeRemainNoCount != 0),
      timeRemove(pb.timeRemain > 0 ? SaturatingAdd(Time::WallMs(), pb.timeRemain) : 0),
      timeRemoveNoCount(pb.timeRemainNoCount),
      expired(pb.Expired),
      propsMain(pb.propsMains),
      propsSub(pb.propsSubs),
      propsThanThanh(pb.propsThanThanhs),
      ListNgocKham(pb.listNgocKhams),
      EquipInfo(&EquipInfoOrBlank(pb.infoId)),
      ItemInfo(&UtilityCode::GetItemInfoOrPlaceholder(pb.infoId)),
      canTrade(pb.canTrade) {
    // Members are initialized before this body runs, so the row is already linked.
    PropertiesClass = EquipInfo->properties;
    typeSpecial = EquipInfo->typeSpecial;
    typeCharUse = EquipInfo->typeCharUse;
}

std::int64_t EquipData::GetTimeRemain() const {
    // A limit that is not running takes precedence and is returned unchanged.
    if (timeRemoveNoCount > 0) {
        return timeRemoveNoCount;
    }
    // Zero means expired or without a limit; coHanSuDung tells them apart.
    return std::max<std::int64_t>(SaturatingSubtract(timeRemove, Time::WallMs()), 0);
}

} // namespace solvarin
