#include "shop/item_catalogue.h"

#include "platform/files/program_files.h"

ItemCatalogueRecord ItemCatalogue;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The file's lines: a CR LF ends a line, so the one after the last line starts none.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(kLineEnd, start)) != std::string_view::npos;
         start = end + kLineEnd.size()) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// The text up to the next "," (or the end), and rest after that ",".
std::string_view NextField(std::string_view& rest) {
    const std::size_t comma = rest.find(',');
    const std::string_view field = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return field;
}

}  // namespace

void FillItemCatalogue(std::string_view fileText) {
    const std::vector<std::string_view> lines = LinesOf(fileText);
    ItemCatalogue.Guids.assign(lines.size(), {});
    ItemCatalogue.Names.assign(lines.size(), {});
    ItemCatalogue.Describes.assign(lines.size(), {});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view rest = lines[i];
        ItemCatalogue.Guids[i] = NextField(rest);
        ItemCatalogue.Names[i] = NextField(rest);
        ItemCatalogue.Describes[i] = NextField(rest);
    }
    ItemCatalogue.GuidIndex = CatalogueIndex(ItemCatalogue.Guids);
}

std::string ItemCatalogueFilePath() {
    return platform::ProgramFolder() + "/商城物品表.csv";
}
