// What the operator reads on MainWindow as its form builds it: the help page's caption above its
// text, that text's rows apart from one another, and the editor panel's words beside their boxes.
// Checked on the rendered pixels, by the colour of each unit's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "platform/gui/form_window_property.h"
#include "platform/gui/runtime.h"
#include "platform/text/gbk.h"
#include "window/main_window_form.h"

namespace {

using Bands = std::vector<std::pair<int, int>>;  // first and last pixel row of each run of ink
using IsInk = std::function<bool(QColor)>;

QWidget* Unit(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->property(platform::gui::kFormWindowProperty).toBool()) {
            return widget->findChild<QWidget*>(platform::FromGbk(name));
        }
    }
    return nullptr;
}

// Text colours blended at least about halfway into the grey background.
bool IsPurple(QColor c) {
    return c.red() - c.green() > 40 && c.blue() - c.green() > 40;
}
bool IsBlue(QColor c) {
    return c.blue() - c.red() > 60;
}
bool IsDarkRed(QColor c) {
    return c.red() - c.green() > 40 && c.red() - c.blue() > 40;
}

// The runs of pixel rows of a unit's rendering (its children included) that hold ink.
Bands InkBands(const char* unit, const IsInk& isInk) {
    const QImage image = Unit(unit)->grab().toImage();
    Bands bands;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) {
            ink = isInk(image.pixelColor(x, y));
        }
        if (!ink) {
            continue;
        }
        if (!bands.empty() && bands.back().second == y - 1) {
            bands.back().second = y;
        } else {
            bands.emplace_back(y, y);
        }
    }
    return bands;
}

class MainWindowTextLayoutTest : public testing::Test {
protected:
    std::unique_ptr<platform::gui::FormWindow> window_ =
        platform::gui::CreateFormWindow(MainWindowForm(), platform::gui::Handlers());
};

TEST_F(MainWindowTextLayoutTest, TheHelpPageCaptionStandsAboveItsTextWhoseRowsStayApart) {
    const Bands caption = InkBands("分组框3", IsPurple);
    const Bands text = InkBands("分组框3", IsBlue);
    ASSERT_FALSE(caption.empty());
    ASSERT_FALSE(text.empty());
    EXPECT_LT(caption.back().second, text.front().first);
    EXPECT_GE(text.front().first, Unit("标签3")->y());

    // The design text: four steps, an empty row and two remarks, each row on its own.
    ASSERT_EQ(text.size(), 6u) << testing::PrintToString(text);
    for (std::size_t row = 1; row < text.size(); ++row) {
        EXPECT_GE(text[row].first - text[row - 1].second - 1, 2)
            << "blank pixel rows before " << row;
    }
}

TEST_F(MainWindowTextLayoutTest, TheEditorPanelsWordsStandBesideTheirBoxes) {
    struct Case {
        const char* label;
        std::vector<const char*> boxes;
    };
    for (const Case& c : {Case{"标签1", {"编辑框1", "编辑框2", "编辑框3", "编辑框4"}},
                          Case{"标签4", {"编辑框10", "编辑框11"}}}) {
        SCOPED_TRACE(platform::GbkToUtf8(c.label));
        const Bands words = InkBands(c.label, IsDarkRed);
        ASSERT_EQ(words.size(), c.boxes.size()) << testing::PrintToString(words);
        for (std::size_t word = 0; word < words.size(); ++word) {
            const int middle = Unit(c.label)->y() + (words[word].first + words[word].second) / 2;
            const QRect box = Unit(c.boxes[word])->geometry();
            EXPECT_LE(std::abs(middle - box.center().y()), 3) << c.boxes[word];
        }
    }
}

}  // namespace
