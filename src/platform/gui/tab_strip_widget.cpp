#include "platform/gui/tab_strip_widget.h"

#include <QFrame>

namespace platform::gui {
namespace {

// The row of tabs is as high as on Windows, where the form places the units below it (the item
// list covers the sub strip 23 pixels below the strip's top).
constexpr int kTabRowHeight = 22;

class TabRow : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), kTabRowHeight};
    }
    QSize minimumTabSizeHint(int index) const override {
        return {QTabBar::minimumTabSizeHint(index).width(), kTabRowHeight};
    }
};

}  // namespace

TabStripWidget::TabStripWidget(QWidget* parent)
    : QWidget(parent), frame_(new QFrame(this)), bar_(new TabRow(this)) {
    setAutoFillBackground(true);  // a strip hides what lies below it
    frame_->setFrameShape(QFrame::StyledPanel);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::NoFocus);
}

QWidget* TabStripWidget::Page(int tab) const {
    return tab >= 0 && tab < static_cast<int>(pages_.size()) ? pages_[tab] : nullptr;
}

void TabStripWidget::AddTab(const QString& caption) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->setGeometry(rect());
    pages_.push_back(page);
    bar_->raise();
    ShowCurrentPage();
}

void TabStripWidget::ShowCurrentPage() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setVisible(static_cast<int>(i) == bar_->currentIndex());
    }
}

void TabStripWidget::resizeEvent(QResizeEvent*) {
    LayOut();
}

void TabStripWidget::LayOut() {
    const int barHeight = kTabRowHeight;
    bar_->setGeometry(0, 0, width(), barHeight);
    frame_->setGeometry(0, barHeight - 1, width(), height() - barHeight + 1);
    for (QWidget* page : pages_) {
        page->setGeometry(rect());
    }
}

}  // namespace platform::gui
