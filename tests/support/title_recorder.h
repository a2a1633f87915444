#pragma once
// Every title that MainWindow gets while the recorder lives, in order, also those that a handler
// replaces before the test could read them. Texts are GBK.
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class TitleRecorder {
public:
    // Starts recording on the live MainWindow.
    TitleRecorder();
    ~TitleRecorder();
    TitleRecorder(const TitleRecorder&) = delete;
    TitleRecorder& operator=(const TitleRecorder&) = delete;

    const std::vector<std::string>& Titles() const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

}  // namespace testing_support
