/*
 * Checks that the catalogue built into the program matches data/item_catalogue.csv in the source
 * tree byte for byte. It also pins the catalogue's shape: total size, CRLF line count, no NUL
 * bytes, the header row and the guid of the first item.
 */
#include "window/builtin_item_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/files/program_files.h"

namespace {

// Reads the committed file from the tree named by SHOP_SOURCE_DIR. An unset variable records a
// failure and falls back to the root-relative path. A failed read yields an empty string, which
// the caller's ASSERT turns into a stop.
std::string CommittedCatalogue() {
    const char* source = std::getenv("SHOP_SOURCE_DIR");
    EXPECT_NE(source, nullptr) << "SHOP_SOURCE_DIR names the source tree";
    return platform::ReadWholeFile(std::string(source ? source : "") + "/data/item_catalogue.csv")
        .value_or("");
}

TEST(BuiltInItemCatalogue, IsTheCommittedFileByteForByte) {
    const std::string committed = CommittedCatalogue();
    ASSERT_FALSE(committed.empty());
    // Compared as a whole, without printing megabytes when they differ.
    EXPECT_TRUE(BuiltInItemCatalogue() == committed);
}

TEST(BuiltInItemCatalogue, HasTheHeaderAndItemsInCrLfLines) {
    const std::string_view catalogue = BuiltInItemCatalogue();
    // 23,925 lines in all: one header row plus the item rows, each ending in CRLF.
    EXPECT_EQ(catalogue.size(), 1'463'620u);
    EXPECT_EQ(std::count(catalogue.begin(), catalogue.end(), '\n'), 23'925);
    EXPECT_EQ(std::count(catalogue.begin(), catalogue.end(), '\r'), 23'925);
    EXPECT_TRUE(catalogue.ends_with("\r\n"));
    EXPECT_EQ(catalogue.find('\0'), std::string_view::npos);

    const std::size_t headerEnd = catalogue.find("\r\n");
    EXPECT_EQ(catalogue.substr(0, headerEnd), "guid,name,describe");
    // Skips the header and its two-byte CRLF so the first field of the first item row can be read.
    const std::string_view second = catalogue.substr(headerEnd + 2);
    EXPECT_EQ(second.substr(0, second.find(',')), "50");
}

}  // namespace
