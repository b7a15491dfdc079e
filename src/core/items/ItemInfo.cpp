#include "core/items/ItemInfo.hpp"

#include "core/catalogues/Catalogues.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"

#include <algorithm>
#include <unordered_map>

namespace solvarin::UtilityCode {
namespace {

struct ItemCatalogue {
    std::vector<ItemInfo> rows;
    std::unordered_map<std::int64_t, const ItemInfo*> rowById;
    std::unordered_map<std::int32_t, ItemInfo> placeholders;
};

ItemCatalogue& Items() {
    auto& catalogue = Service<ItemCatalogue>();
    if (catalogue.rows.empty()) {
        catalogue.rows = GetListDataJson<ItemInfo>("item_info");
        for (const ItemInfo& row : catalogue.rows) {
            // The first row wins when an id occurs twice. The pointers are taken after the list is
            // complete, since growth would move the rows.
            catalogue.rowById.try_emplace(row.id, &row);
        }
    }
    return catalogue;
}

} // namespace

const ItemInfo* GetItemInfoJson(std::int64_t id) {
    const auto& rowById = Items().rowById;
    const auto found = rowById.find(id);
    return found == rowById.end() ? nullptr : found->second;
}

const ItemInfo& GetItemInfoOrPlaceholder(std::int32_t id) {
    if (const ItemInfo* row = GetItemInfoJson(id)) {
        return *row;
    }
    const auto [entry, isNew] = Items().placeholders.try_emplace(id);
    ItemInfo& placeholder = entry->second;
    if (isNew) {
        Log::Error("Chưa có item: {}", id);
        placeholder.id = id;
        placeholder.name = fmt::format("Vật phẩm {}", id);
    }
    return placeholder;
}

const ItemInfo* getItemTypeInfoJson(std::int64_t itemType) {
    const auto& rows = Items().rows;
    const auto found = std::ranges::find(rows, itemType, &ItemInfo::itemType);
    return found == rows.end() ? nullptr : &*found;
}

const std::vector<ItemInfo>& GetListItemInfoJson() {
    return Items().rows;
}

} // namespace solvarin::UtilityCode
