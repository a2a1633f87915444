#pragma once
// CurrentCategory: the shop category being worked on.
#include <string>

struct CurrentCategoryRecord {
    std::string ItemType;  // decimal code, empty until the first load and after a category export
    std::string SubType;   // decimal code, as ItemType
    int ItemCount = 0;     // rows of the last load
};

// Empty texts and a count of 0 at start; assigning {} empties it again.
extern CurrentCategoryRecord CurrentCategory;
