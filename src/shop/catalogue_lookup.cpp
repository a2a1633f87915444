#include "shop/item_catalogue.h"
#include "shop/item_list.h"

// With the catalogue in ascending order of id, an id that is in the catalogue finds its own
// entry first, since no smaller number contains it.
std::string LookupCatalogueName(const std::string& guid) {
    if (!guid.empty()) {
        const std::size_t found =
            ItemCatalogue.GuidIndex.FirstContaining(ItemCatalogue.Guids, guid);
        if (found != CatalogueIndex::kNone) {
            ItemCatalogue.FoundDescribe = ItemCatalogue.Describes[found];
            return ItemCatalogue.Names[found];
        }
    }
    ItemCatalogue.FoundDescribe.clear();
    return guid;
}
