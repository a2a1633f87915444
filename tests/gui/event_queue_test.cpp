#include "platform/gui/event_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::gui::EventQueue;

TEST(EventQueueTest, AnEventRunsAtOnceWhenNoHandlerRuns) {
    EventQueue queue;
    std::vector<std::string> log;
    queue.Raise([&] { log.push_back("a"); });
    queue.Raise([&] { log.push_back("b"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(queue.HandlerRunning());
}

TEST(EventQueueTest, EventsRaisedWhileAHandlerRunsFollowItInOrder) {
    EventQueue queue;
    std::vector<std::string> log;
    queue.Raise([&] {
        log.push_back("first starts");
        queue.Raise([&] {
            log.push_back("second");
            queue.Raise([&] { log.push_back("fourth"); });
        });
        queue.Raise([&] { log.push_back("third"); });
        EXPECT_TRUE(queue.HandlerRunning());
        log.push_back("first ends");
    });
    EXPECT_EQ(
        log, (std::vector<std::string>{"first starts", "first ends", "second", "third", "fourth"}));
}

// The start of an operation is dropped only while the running handler processes its messages;
// raised by the handler itself otherwise (a menu choice from its pop-up menu), it follows it.
TEST(EventQueueTest, AnOperationStartedDuringMessageProcessingIsDropped) {
    using platform::gui::EventKind;
    EventQueue queue;
    std::vector<std::string> log;
    queue.Raise([&] {
        {
            const EventQueue::MessageProcessing processing(queue);
            queue.Raise([&] { log.push_back("dropped click"); }, nullptr,
                        EventKind::StartsOperation);
            queue.Raise([&] { log.push_back("tab"); });
        }
        queue.Raise([&] { log.push_back("menu choice"); }, nullptr, EventKind::StartsOperation);
        log.push_back("handler ends");
    });
    queue.Raise([&] { log.push_back("later click"); }, nullptr, EventKind::StartsOperation);
    EXPECT_EQ(log, (std::vector<std::string>{"handler ends", "tab", "menu choice", "later click"}));
}

// Inside the running handler's message processing, an event that touches only the boxes runs at
// once; anywhere else in the handler it waits like any other. The queued-up input is dropped
// after each handler, the waiting ones included, and not after what ran at once.
TEST(EventQueueTest, BoxEventsRunAtOnceInsideMessageProcessingAndInputIsDroppedAfterEachHandler) {
    using platform::gui::EventKind;
    std::vector<std::string> log;
    EventQueue queue([&log] { log.push_back("input dropped"); });
    queue.Raise([&] {
        queue.Raise([&] { log.push_back("focus by the handler"); }, nullptr, EventKind::AtOnce);
        {
            const EventQueue::MessageProcessing processing(queue);
            queue.Raise([&] { log.push_back("focus"); }, nullptr, EventKind::AtOnce);
            queue.Raise([&] { log.push_back("tab"); });
            queue.Raise([&] { log.push_back("double-click"); }, nullptr, EventKind::AtOnce);
        }
        log.push_back("handler ends");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"focus", "double-click", "handler ends",
                                             "input dropped", "focus by the handler",
                                             "input dropped", "tab", "input dropped"}));
}

TEST(EventQueueTest, AKeyedEventWaitsOnlyOnce) {
    EventQueue queue;
    int ticks = 0;
    int clicks = 0;
    const int timer = 0;
    queue.Raise([&] {
        for (int i = 0; i < 3; ++i) {
            queue.Raise([&] { ++ticks; }, &timer);
            queue.Raise([&] { ++clicks; });
        }
    });
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clicks, 3);
    queue.Raise([&] { ++ticks; }, &timer);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
