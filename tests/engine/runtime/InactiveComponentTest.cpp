#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv::test {
namespace {

using Journal = std::vector<std::string>;

// Every hook the world calls on its own, frame after frame or on the
// application's events, as opposed to those a switch calls once.
struct RecurringProbe : Probe {
    using Probe::Probe;
    void OnApplicationPaused(bool) override { Note("paused"); }
    void OnApplicationQuitting() override { Note("quitting"); }
};

struct Tree {
    SceneObject* grandparent;
    SceneObject* parent;
    SceneObject* object;
    Component* probe;
};

bool IsRecurring(const std::string& entry) {
    for (const char* hook : {":first", ":physics", ":frame", ":after", ":paused", ":quitting"})
        if (entry.ends_with(hook)) return true;
    return false;
}

// What the world calls on the probe over three frames, a pause and the quit.
Journal RecurringHooks(World& world, Journal& journal) {
    journal.clear();
    for (int i = 0; i < 3; ++i) world.Frame(0.02f);
    world.SetApplicationPaused(true);
    world.Quit();
    Journal recurring;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(recurring), IsRecurring);
    return recurring;
}

// A disabled component, or one on an object that is off itself or under a
// switched-off parent, gets none of the hooks the world calls every frame,
// whether it has already started or not; switched back on, it gets them all.
TEST(InactiveComponent, GetsNoRecurringHooksUntilActiveAgain) {
    struct Case {
        const char* what;
        bool startedFirst;  // runs a frame before the switch
        std::function<void(Tree&)> change;
        bool active;
    };
    const Case cases[] = {
        {"left on", true, [](Tree&) {}, true},
        {"disabled before its first frame", false, [](Tree& t) { t.probe->SetEnabled(false); }, false},
        {"disabled after it started", true, [](Tree& t) { t.probe->SetEnabled(false); }, false},
        {"its object switched off", true, [](Tree& t) { t.object->SetOn(false); }, false},
        {"its object off before its first frame", false, [](Tree& t) { t.object->SetOn(false); }, false},
        {"its parent switched off", true, [](Tree& t) { t.parent->SetOn(false); }, false},
        {"its grandparent switched off", true, [](Tree& t) { t.grandparent->SetOn(false); }, false},
        {"disabled, then enabled again", true,
         [](Tree& t) {
             t.probe->SetEnabled(false);
             t.probe->SetEnabled(true);
         },
         true},
        {"parent off, then on again", true,
         [](Tree& t) {
             t.parent->SetOn(false);
             t.parent->SetOn(true);
         },
         true},
    };
    for (const Case& c : cases) {
        Journal journal;
        WorldFixture f;
        f.world.GetTime().physicsStep = 0.02f;
        Tree tree{};
        tree.grandparent = &f.world.CreateObject("grandparent");
        tree.parent = &tree.grandparent->CreateChild("parent");
        tree.object = &tree.parent->CreateChild("object");
        tree.probe = &tree.object->Add<RecurringProbe>(&journal);
        if (c.startedFirst) f.world.Frame(0.02f);
        c.change(tree);
        const Journal hooks = RecurringHooks(f.world, journal);
        if (!c.active) {
            EXPECT_TRUE(hooks.empty()) << c.what << ": got " << testing::PrintToString(hooks);
            continue;
        }
        const std::pair<const char*, long> expected[] = {{"probe:physics", 3},
                                                         {"probe:frame", 3},
                                                         {"probe:after", 3},
                                                         {"probe:paused", 1},
                                                         {"probe:quitting", 1}};
        for (const auto& [hook, times] : expected)
            EXPECT_EQ(std::count(hooks.begin(), hooks.end(), hook), times) << c.what << ": " << hook;
    }
}

}  // namespace
}  // namespace rv::test
