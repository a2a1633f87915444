#pragma once
// The built-in copy of the item catalogue file 商城物品表.csv, carried inside the program.
#include <string_view>

// The file's bytes as the start-up writes them: GBK, every line ending in CR LF.
std::string_view BuiltInItemCatalogue();
