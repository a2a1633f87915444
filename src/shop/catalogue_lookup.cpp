#include "shop/item_catalogue.h"
#include "shop/item_list.h"

namespace {

// The first entry, in file order, whose id contains guid: from the index that the load built,
// or by a scan when the arrays were filled some other way.
std::size_t FirstEntryContaining(const std::string& guid) {
    const std::vector<std::string>& guids = ItemCatalogue.Guids;
    if (ItemCatalogue.GuidIndex.Covers(guids)) {
        return ItemCatalogue.GuidIndex.FirstContaining(guids, guid);
    }
    for (std::size_t i = 0; i < guids.size(); ++i) {
        if (guids[i].find(guid) != std::string::npos) {
            return i;
        }
    }
    return CatalogueIndex::kNone;
}

}  // namespace

// With the catalogue in ascending order of id, an id that is in the catalogue finds its own
// entry first, since no smaller number contains it.
std::string LookupCatalogueName(const std::string& guid) {
    if (!guid.empty()) {
        const std::size_t found = FirstEntryContaining(guid);
        if (found != CatalogueIndex::kNone) {
            ItemCatalogue.FoundDescribe = ItemCatalogue.Describes[found];
            return ItemCatalogue.Names[found];
        }
    }
    ItemCatalogue.FoundDescribe.clear();
    return guid;
}
