/*
 * Finds the top-level widget named MainWindow and installs an event filter on it that appends the
 * window's title, in GBK, at each title change. The filter is removed when the recorder goes.
 */
#include "support/title_recorder.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

#include "platform/text/gbk.h"

namespace testing_support {

class TitleRecorder::Filter : public QObject {
public:
    Filter() {
        // With several widgets of that name, the last one listed is the one watched.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("MainWindow")) {
                window_ = widget;
            }
        }
        if (!window_) {
            throw std::logic_error("TitleRecorder: MainWindow does not exist");
        }
        window_->installEventFilter(this);
    }
    ~Filter() override {
        if (window_) {
            window_->removeEventFilter(this);
        }
    }

    // Returning false lets the event reach the window unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowTitleChange) {
            titles.push_back(platform::ToGbk(window_->windowTitle()));
        }
        return false;
    }

    std::vector<std::string> titles;

private:
    // QPointer turns null if the window is destroyed first, so the destructor then skips removing
    // the filter.
    QPointer<QWidget> window_;
};

TitleRecorder::TitleRecorder() : filter_(std::make_unique<Filter>()) {}

TitleRecorder::~TitleRecorder() = default;

const std::vector<std::string>& TitleRecorder::Titles() const {
    return filter_->titles;
}

}  // namespace testing_support
