#include <QFont>

#include "platform/gui/live_form.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/runtime_units.h"
#include "platform/gui/tab_strip_widget.h"

namespace platform::gui {
namespace {

// Windows font families of the form and the Linux fonts of the same style that stand in for
// them.
QFont FormFont(const Font& design) {
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"));
    QFont font(ToQt(design.family));
    font.setPixelSize(design.pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

QString HintText(const Tab& tab) {
    const QString text = ToQt(tab.hint);
    if (!tab.hintColour) {
        return text;
    }
    const QColor colour(tab.hintColour->red, tab.hintColour->green, tab.hintColour->blue);
    return QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(), text.toHtmlEscaped());
}

}  // namespace

TabStripUnit::TabStripUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), strip_(new TabStripWidget(parent)) {
    if (design.font) {
        strip_->Bar()->setFont(FormFont(*design.font));
    }
    for (std::size_t i = 0; i < design.tabs.size(); ++i) {
        strip_->AddTab(ToQt(design.tabs[i].caption));
        if (!design.tabs[i].hint.empty()) {
            strip_->Bar()->setTabToolTip(static_cast<int>(i), HintText(design.tabs[i]));
        }
    }
    strip_->Bar()->setCurrentIndex(design.currentTab);
    strip_->ShowCurrentPage();
    QTabBar* bar = strip_->Bar();
    QObject::connect(bar, &QTabBar::currentChanged, strip_, [this] {
        strip_->ShowCurrentPage();
        if (!writing_) {
            Raise(Event::TabChanged);
        }
    });
    // A click on an available tab, before the tab becomes current. A click on the tab that is
    // current already chooses it again: Qt reports no change then, so the tab-changed event is
    // raised here, after the notification as for any other tab.
    QObject::connect(bar, &QTabBar::tabBarClicked, strip_, [this](int tab) {
        if (tab >= 0 && strip_->Bar()->isTabEnabled(tab)) {
            Raise(Event::TabNotification, tab);
            if (tab == strip_->Bar()->currentIndex()) {
                Raise(Event::TabChanged);
            }
        }
    });
}

QWidget* TabStripUnit::Widget() {
    return strip_;
}

QWidget* TabStripUnit::ChildArea(int page) {
    QWidget* area = strip_->Page(page);
    if (area == nullptr) {
        FailMissingUnit(design_.name, "no such page");
    }
    return area;
}

void TabStripUnit::Placed() {
    strip_->LayOut();
}

int TabStripUnit::CurrentTab() const {
    return strip_->Bar()->currentIndex();
}

void TabStripUnit::SetCurrentTab(int tab) {
    writing_ = true;
    strip_->Bar()->setCurrentIndex(tab);
    writing_ = false;
}

std::string TabStripUnit::TabCaption(int tab) const {
    return ToGbk(strip_->Bar()->tabText(tab));
}

void TabStripUnit::SetTabCaption(int tab, std::string_view caption) {
    strip_->Bar()->setTabText(tab, ToQt(caption));
}

// Qt moves the current tab away from a tab that becomes unavailable; the strip keeps it.
void TabStripUnit::SetTabEnabled(int tab, bool enabled) {
    const int current = CurrentTab();
    writing_ = true;
    strip_->Bar()->setTabEnabled(tab, enabled);
    strip_->Bar()->setCurrentIndex(current);
    writing_ = false;
}

}  // namespace platform::gui
