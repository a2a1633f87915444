/*
 * Creates a uniquely named folder with mkdtemp, which fills in the six X's in place, and removes
 * the folder with its content on destruction, ignoring any error from the removal.
 */
#include "support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/text/gbk.h"

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "shop-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string TempFolder::gbk() const {
    return platform::Utf8ToGbk(path_.string());
}

}  // namespace testing_support
