/*
 * Exercises objects made through the automation registry with a Counter registered once for the
 * suite, checking that each call sets or clears LastErrorText by its outcome. Creation needs
 * CoInitialize, a release after CoUninitialize is counted by ObjectsReleasedWithoutCom, and each
 * test pairs its CoInitialize with CoUninitialize.
 */
#include <gtest/gtest.h>

#include "platform/automation/automation.h"
#include "platform/automation/dispatch.h"

using namespace platform::automation;

namespace {

// A test class: "Count" reads and writes a number; "Fail" always fails.
class Counter : public Dispatch {
public:
    // Any member or kind not matched, such as Fail, ends in the CallError whose text LastErrorText
    // then reports.
    Value Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) override {
        if (member == "Count" && kind == CallKind::PropertyGet) {
            return count;
        }
        if (member == "Count" && kind == CallKind::PropertyPut) {
            count = static_cast<int>(NumberOf(args.at(0)));
            return Value();
        }
        if (member == "Self") {
            // Wraps this same instance, so the Object compares equal to counter.
            return Object(shared_from_this());
        }
        throw CallError("Counter has no " + std::string(member));
    }
    int count = 0;
};

class AutomationObjects : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterClass("Test.Counter", [] { return std::make_shared<Counter>(); });
    }
};

TEST_F(AutomationObjects, CallsLeaveTheirErrorText) {
    CoInitialize();
    Object counter = CreateObject("Test.Counter");
    ASSERT_FALSE(counter.IsEmpty());
    counter.Put("Count", 5);
    EXPECT_EQ(LastErrorText(), "");
    EXPECT_EQ(counter.GetNumber("Count"), 5);
    counter.Call("Fail");
    EXPECT_EQ(LastErrorText(), "Counter has no Fail");
    EXPECT_EQ(counter.GetObject("Self"), counter);
    EXPECT_EQ(LastErrorText(), "");
    // Count yields a number, not an object, so GetObject gives an empty Object and sets error
    // text.
    EXPECT_TRUE(counter.GetObject("Count").IsEmpty());
    EXPECT_NE(LastErrorText(), "");
    CoUninitialize();
}

TEST_F(AutomationObjects, EmptyObjectAndUnknownClassFailWithText) {
    CoInitialize();
    EXPECT_TRUE(CreateObject("No.Such").IsEmpty());
    EXPECT_NE(LastErrorText(), "");
    Object empty;
    EXPECT_FALSE(empty.GetBool("State"));
    EXPECT_NE(LastErrorText(), "");
    CoUninitialize();
}

TEST_F(AutomationObjects, CreationNeedsComAndReleaseIsCounted) {
    // Needs no COM initialisation left over from earlier tests, which is why each test ends with
    // CoUninitialize.
    ASSERT_EQ(ComInitializeCount(), 0);
    EXPECT_TRUE(CreateObject("Test.Counter").IsEmpty());
    EXPECT_NE(LastErrorText(), "");

    // Read as baselines so the checks count only this test's changes.
    int live = LiveObjectCount();
    int faults = ObjectsReleasedWithoutCom();
    CoInitialize();
    Object counter = CreateObject("Test.Counter");
    Object further = counter.AddRef();
    EXPECT_EQ(LiveObjectCount(), live + 1);
    counter.Release();
    EXPECT_TRUE(counter.IsEmpty());
    EXPECT_EQ(LiveObjectCount(), live + 1);  // the further reference keeps it
    CoUninitialize();
    further.Release();  // released after COM ended: the fault the counter exists for
    EXPECT_EQ(LiveObjectCount(), live);
    EXPECT_EQ(ObjectsReleasedWithoutCom(), faults + 1);
}

}  // namespace
