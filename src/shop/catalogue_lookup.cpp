#include "shop/item_catalogue.h"
#include "shop/item_list.h"

// A linear scan in file order: with the catalogue in ascending order of id, an id that is in
// the catalogue finds its own entry first, since no smaller number contains it.
std::string LookupCatalogueName(const std::string& guid) {
    if (!guid.empty()) {
        const std::size_t count = ItemCatalogue.Guids.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (ItemCatalogue.Guids[i].find(guid) != std::string::npos) {
                ItemCatalogue.FoundDescribe = ItemCatalogue.Describes[i];
                return ItemCatalogue.Names[i];
            }
        }
    }
    ItemCatalogue.FoundDescribe.clear();
    return guid;
}
