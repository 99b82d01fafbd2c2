// The monkey's own rules: they hold for what a user may do and catch what the program must not do.
#include <gtest/gtest.h>

#include "monkey/invariants.h"
#include "monkey/monkey_host.h"
#include "net/edits.h"
#include "net/modelreader.h"

namespace quorla::monkey {
namespace {

Net read(std::string_view text) {
    Net net;
    EXPECT_FALSE(read_model(text, net, [](std::string_view) { return std::nullopt; }));
    return net;
}

TEST(MonkeyInvariants, AResetBeforeTheFirstEventMayBringBackAStartMarkingAboveALoweredCapacity) {
    // Place a of room 5 and no tokens; the token tool adds two to its start marking (the run's
    // marking stays), then the capacity is lowered to 1 and Reset pressed before any event.
    Net net = read("p a 5 f x1 y1\nt t k(1) x3 y1\nv a k(1) 0\n");
    Engine engine(net);
    engine.initsim(false);
    RunInvariants rules;
    rules.check(net, engine);
    ASSERT_TRUE(addmar(net, 1).ok());
    ASSERT_TRUE(addmar(net, 1).ok());
    net.pla[1].kapazitaet = 1;
    net.changed();
    rules.check(net, engine);
    engine.initsim(false);
    ASSERT_EQ(net.pla[1].markierung, 2u);
    EXPECT_NO_THROW(rules.check(net, engine));
    // A place that fills beyond its room during the run is still caught.
    engine.timestep(false);
    rules.check(net, engine);
    net.pla[1].reserviert = 1;
    EXPECT_THROW(rules.check(net, engine), Fault);
}

TEST(MonkeyInvariants, TheClockMayStandLowerAtTheNextEventShownOnlyAfterARunThatWasNotShown) {
    Net net = read("p a 5 f x1 y1\n");
    Engine engine(net);
    RunInvariants rules;
    engine.event = 27, engine.time = 58;
    rules.check_event(engine);
    engine.event = 28, engine.time = 57;
    EXPECT_THROW(rules.check_event(engine), Fault);  // one run, shown event by event
    // Reset, then a fast run to event 27 of the new run, then one event shown.
    engine.event = 27, engine.time = 58;
    rules.check_event(engine);
    engine.event = 27, engine.time = 25;
    rules.between_events(engine);
    engine.event = 28;
    EXPECT_NO_THROW(rules.check_event(engine));
    rules.between_events(engine);  // nothing moved since
    engine.event = 29, engine.time = 24;
    EXPECT_THROW(rules.check_event(engine), Fault);
}

}  // namespace
}  // namespace quorla::monkey
