/*
 * Checks TextOf and NumberOf over one table of Value kinds, comparing text through Gbk, and checks
 * that a string literal builds a Text value.
 */
#include <gtest/gtest.h>

#include "platform/automation/value.h"
#include "support/gbk_text.h"

using namespace platform::automation;
using testing_support::Gbk;

namespace {

struct ConversionCase {
    const char* name;
    Value value;
    std::string text;
    double number;
};

class ValueConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(ValueConversion, GivesTextAndNumber) {
    const auto& c = GetParam();
    EXPECT_EQ(Gbk(TextOf(c.value)), Gbk(c.text));
    EXPECT_DOUBLE_EQ(NumberOf(c.value), c.number);
}

// Text gives its leading number, so " 12.5abc" is 12.5 and "inf" is 0; the date counts days as
// automation dates do, day 2 being 1900-01-01, so noon adds 0.5 to give 2.5.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ValueConversion,
    testing::Values(
        // A failed read gives the empty value: not the text "0", yet the number 0.
        ConversionCase{"empty", Value(), "", 0}, ConversionCase{"null", Value::Null(), "", 0},
        ConversionCase{"integer", Value(42), "42", 42},
        ConversionCase{"negative", Value(std::int64_t{-7}), "-7", -7},
        ConversionCase{"wholeDouble", Value(3.0), "3", 3},
        ConversionCase{"fraction", Value(2.5), "2.5", 2.5},
        ConversionCase{"bool", Value(true), "true", 1},
        ConversionCase{"gbkText", Value("商城"), "商城", 0},
        ConversionCase{"numericText", Value(" 12.5abc"), " 12.5abc", 12.5},
        ConversionCase{"negativeText", Value("-3"), "-3", -3},
        ConversionCase{"notNumberText", Value("inf"), "inf", 0},
        ConversionCase{"date", Value(DateTime{1900, 1, 1, 12, 0, 0, 0}), "1900-01-01 12:00:00",
                       2.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Without its own overload, a literal would pick the bool constructor, since a pointer-to-bool
// conversion is standard while one to std::string is user-defined.
TEST(Value, StringLiteralIsTextNotBool) {
    EXPECT_EQ(Value("x").kind(), ValueKind::Text);
    EXPECT_EQ(Value(std::string("x")).kind(), ValueKind::Text);
}

}  // namespace
