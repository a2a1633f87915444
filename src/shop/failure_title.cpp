/*
 * Builds and remembers the title that keeps an operation's failure visible. FailureTitle merges
 * two failure texts, and ShowFailureTitle writes the result and stores it with the failure.
 * FailureInView returns that failure only while the window title still equals the stored one, so
 * any later title retires it.
 */
#include "shop/failure_title.h"

#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

// The failure last written by ShowFailureTitle, and the title it wrote.
std::string shownFailure;
std::string shownTitle;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string FailureTitle(const std::string& failure, const std::string& laterFailure) {
    if (failure.empty() || laterFailure.empty()) {
        return failure.empty() ? laterFailure : failure;
    }
    // When both texts end in three spaces plus TitleText, that suffix is cut from both and kept
    // once through laterFailure. For example, "A   T" and "B   T" give "A  B   T".
    const std::string titled = "   " + TitleText;
    const bool bothTitled = EndsWith(failure, titled) && EndsWith(laterFailure, titled);
    const std::string first =
        bothTitled ? failure.substr(0, failure.size() - titled.size()) : failure;
    const std::string later =
        bothTitled ? laterFailure.substr(0, laterFailure.size() - titled.size()) : laterFailure;
    // A later failure already contained in the first returns failure unchanged, so the same reason
    // is not shown twice.
    if (first.find(later) != std::string::npos) {
        return failure;
    }
    return first + "  " + laterFailure;
}

void ShowFailureTitle(const std::string& failure, const std::string& laterFailure) {
    shownFailure = failure;
    shownTitle = FailureTitle(failure, laterFailure);
    MainWindow.SetTitle(shownTitle);
}

std::string FailureInView() {
    return !shownTitle.empty() && MainWindow.Title() == shownTitle ? shownFailure : std::string();
}

void ForgetFailureInView() {
    shownFailure.clear();
    shownTitle.clear();
}
