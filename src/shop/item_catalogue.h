#pragma once
// ItemCatalogue: the names and descriptions of the items, from the file 商城物品表.csv in the
// program's folder (GBK, CR LF lines, "guid,name,describe" and then one item per line).
#include <string>
#include <string_view>
#include <vector>

#include "shop/catalogue_index.h"

struct ItemCatalogueRecord {
    // Parallel arrays, one element per line of the file in file order: index 0 holds the
    // header's fields ("guid", "name", "describe"), index i the fields of line i + 1.
    std::vector<std::string> Guids;
    std::vector<std::string> Names;
    std::vector<std::string> Describes;  // empty when the line has two fields only
    // Which entry contains a sought id first; FillItemCatalogue, the one writer of the arrays,
    // builds it with them.
    CatalogueIndex GuidIndex;
    // The description that the last lookup found; empty when it found none. Loads leave it.
    std::string FoundDescribe;
};

// Empty at start; assigning {} empties it again.
extern ItemCatalogueRecord ItemCatalogue;

// The program's folder + "/商城物品表.csv".
std::string ItemCatalogueFilePath();

// Fills ItemCatalogue from the file, with a status in MainWindow's title before and after. When
// the file is missing it tells the operator where it belongs and ends the program (exit code 0).
void LoadItemCatalogue();

// Replaces the three arrays with the lines of fileText, split at CR LF, each split at ",": the
// first three fields, taken as they stand. A line without "," keeps its text as its id. Builds
// the index of the ids.
void FillItemCatalogue(std::string_view fileText);
