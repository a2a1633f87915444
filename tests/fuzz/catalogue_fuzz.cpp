// The item catalogue reader. Records made from the input (fields free of "," and line ends)
// and written as a catalogue file come back field for field; any input reads without fault,
// one element per CR LF line, each holding the leading fields of its line.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "shop/item_catalogue.h"

namespace {

struct Record {
    std::string guid, name, describe;
};

std::string Field(FuzzedDataProvider& input) {
    std::string field = input.ConsumeRandomLengthString(40);
    std::erase_if(field, [](char c) { return c == ',' || c == '\r' || c == '\n'; });
    return field;
}

void CheckRecordsComeBack(FuzzedDataProvider& input) {
    std::vector<Record> records;
    std::string file;
    const size_t count = input.ConsumeIntegralInRange<size_t>(0, 20);
    for (size_t i = 0; i < count; ++i) {
        Record record{Field(input), Field(input), Field(input)};
        file += record.guid + "," + record.name;
        if (!record.describe.empty() || input.ConsumeBool()) {
            file += "," + record.describe;
        }
        file += "\r\n";
        records.push_back(record);
    }
    FillItemCatalogue(file);
    Require(ItemCatalogue.Guids.size() == records.size(), "one element per written line");
    for (size_t i = 0; i < records.size(); ++i) {
        Require(ItemCatalogue.Guids[i] == records[i].guid &&
                    ItemCatalogue.Names[i] == records[i].name &&
                    ItemCatalogue.Describes[i] == records[i].describe,
                "the fields of every line as written");
    }
}

void CheckAnyText(std::string_view text) {
    FillItemCatalogue(text);
    size_t lines = 0;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        const std::string_view line = text.substr(start, end - start);
        Require(lines < ItemCatalogue.Guids.size(), "an element for every line");
        const std::string& guid = ItemCatalogue.Guids[lines];
        Require(line.substr(0, guid.size()) == guid, "the id leads its line");
        ++lines;
    }
    lines += start < text.size() ? 1 : 0;
    Require(ItemCatalogue.Guids.size() == lines && ItemCatalogue.Names.size() == lines &&
                ItemCatalogue.Describes.size() == lines,
            "one element per CR LF line, none for the end of the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckAnyText(InputBytes(data, size));
    FuzzedDataProvider input(data, size);
    CheckRecordsComeBack(input);
    return 0;
}
