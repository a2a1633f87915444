// The catalogue's index of ids. Over any catalogue text, every sought text gets from the index
// the entry that a scan of the ids in file order finds first (or none from both).
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "fuzz_support.h"
#include "shop/item_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FillItemCatalogue(input.ConsumeRandomLengthString(2000));
    const std::vector<std::string>& guids = ItemCatalogue.Guids;
    while (input.remaining_bytes() > 0) {
        const std::string text = input.ConsumeRandomLengthString(12);
        size_t first = CatalogueIndex::kNone;
        for (size_t i = 0; i < guids.size() && first == CatalogueIndex::kNone; ++i) {
            first = guids[i].find(text) != std::string::npos ? i : first;
        }
        Require(ItemCatalogue.GuidIndex.FirstContaining(guids, text) == first,
                "the index finds the first entry whose id contains the text");
    }
    return 0;
}
