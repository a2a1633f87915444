#pragma once
// A tab strip: a row of tabs over a page area, and one page per tab that fills the whole strip
// (units on a page are placed relative to the strip) and shows only while its tab is current.
#include <QTabBar>
#include <QWidget>
#include <vector>

class QFrame;

namespace platform::gui {

class TabStripWidget : public QWidget {
public:
    explicit TabStripWidget(QWidget* parent);

    QTabBar* Bar() const { return bar_; }
    QWidget* Page(int tab) const;
    void AddTab(const QString& caption);
    // Shows the current tab's page only.
    void ShowCurrentPage();
    // Places the tab row, the page frame and the pages for the strip's size.
    void LayOut();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* frame_;
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

}  // namespace platform::gui
