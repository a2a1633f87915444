#include "shop/item_catalogue.h"

#include "platform/files/program_files.h"

ItemCatalogueRecord ItemCatalogue;

namespace {

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string_view::npos;
         start = end + separator.size()) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The file's lines: a CR LF ends a line, so the one after the last line starts none.
std::vector<std::string_view> LinesOf(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    std::vector<std::string_view> lines = SplitAt(text, "\r\n");
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

}  // namespace

void FillItemCatalogue(std::string_view fileText) {
    const std::vector<std::string_view> lines = LinesOf(fileText);
    ItemCatalogue.Guids.assign(lines.size(), {});
    ItemCatalogue.Names.assign(lines.size(), {});
    ItemCatalogue.Describes.assign(lines.size(), {});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = SplitAt(lines[i], ",");
        ItemCatalogue.Guids[i] = fields[0];
        if (fields.size() >= 2) {
            ItemCatalogue.Names[i] = fields[1];
        }
        if (fields.size() >= 3) {
            ItemCatalogue.Describes[i] = fields[2];
        }
    }
}

std::string ItemCatalogueFilePath() {
    return platform::ProgramFolder() + "/商城物品表.csv";
}
