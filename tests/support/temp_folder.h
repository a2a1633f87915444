#pragma once
// A fresh folder under the system's temporary folder, removed with its content at the end.
#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder as a GBK text, the form in which the system takes paths.
    std::string gbk() const;
    std::filesystem::path operator/(const std::string& utf8Name) const { return path_ / utf8Name; }

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
