// The item catalogue reader. Records made from the input (fields free of "," and line ends)
// and written as a catalogue file come back field for field; any input reads without fault,
// one element per CR LF line, each holding the first three fields of its line split at every
// "," (the missing ones empty), so that a line with more commas keeps only its third field as
// the description.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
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

void CheckLine(std::string_view line, size_t element) {
    std::vector<std::string_view> fields;
    for (size_t from = 0;;) {
        const size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string_view::npos) {
            break;
        }
        from = comma + 1;
    }
    fields.resize(std::max<size_t>(fields.size(), 3));
    Require(ItemCatalogue.Guids[element] == fields[0] &&
                ItemCatalogue.Names[element] == fields[1] &&
                ItemCatalogue.Describes[element] == fields[2],
            "the first three fields of every line");
}

void CheckAnyText(std::string_view text) {
    FillItemCatalogue(text);
    size_t lines = 0;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2) {
        Require(lines < ItemCatalogue.Guids.size(), "an element for every line");
        CheckLine(text.substr(start, end - start), lines);
        ++lines;
    }
    if (start < text.size()) {
        Require(lines < ItemCatalogue.Guids.size(), "an element for the last line");
        CheckLine(text.substr(start), lines);
        ++lines;
    }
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
