/*
 * Compares the cached casts of CastCache with dynamic_cast over four component classes and five
 * target types, including casts that must give null and one that must shift the pointer. A second
 * test asks the same kind of question through Get and GetAll on an object, then expects the
 * world's own cache to know some pairs.
 */
#include <gtest/gtest.h>

#include "engine/runtime/CastCache.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv::test {
namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Plain : Component {};
// An interface beside the component tree: its part lies away from the start.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// Listener is the second base, so a Listener pointer into this class differs in address from its
// Component pointer, and a cast has to add that offset.
struct RoundListener : Round, Listener {};

TEST(CastCache, AnswersAsDynamicCastDoesAndWorksEachPairOutOnce) {
    WorldFixture f;
    SceneObject& a = f.world.CreateObject("a");
    SceneObject& b = f.world.CreateObject("b");
    // Two of each, so an answer kept from the first must hold for the second.
    std::vector<Component*> all = {&a.Add<Plain>(),         &a.Add<Shape>(),        &a.Add<Round>(),
                                   &a.Add<RoundListener>(), &b.Add<Plain>(),        &b.Add<Shape>(),
                                   &b.Add<Round>(),         &b.Add<RoundListener>()};
    CastCache casts;
    for (Component* c : all) {
        SCOPED_TRACE(typeid(*c).name());
        EXPECT_EQ(casts.As<Component>(*c), c);
        EXPECT_EQ(casts.As<Shape>(*c), dynamic_cast<Shape*>(c));
        EXPECT_EQ(casts.As<Round>(*c), dynamic_cast<Round*>(c));
        EXPECT_EQ(casts.As<Listener>(*c), dynamic_cast<Listener*>(c));
        EXPECT_EQ(casts.As<Plain>(*c), dynamic_cast<Plain*>(c));
    }
    // The loop asks 8 objects for 5 types, 40 questions, yet only 20 pairs may be kept: one per
    // class and target, failed casts included.
    EXPECT_EQ(casts.PairsKnown(), 4u * 5u) << "four classes, five looked for";
    auto* listener = casts.As<Listener>(*all[7]);
    ASSERT_NE(listener, nullptr);
    listener->heard = 3;
    // Reading the value back through the full type shows that the cached pointer led to the real
    // Listener part.
    EXPECT_EQ(static_cast<RoundListener*>(all[7])->heard, 3);
}

TEST(CastCache, AnObjectFindsItsComponentsByClassThroughTheWorlds) {
    WorldFixture f;
    SceneObject& o = f.world.CreateObject("o");
    o.Add<Plain>();
    Round& round = o.Add<Round>();
    RoundListener& both = o.Add<RoundListener>();
    // Plain was added first but is no Shape, so the first match is the Round.
    EXPECT_EQ(o.Get<Shape>(), &round);
    EXPECT_EQ(o.Get<Listener>(), static_cast<Listener*>(&both));
    EXPECT_EQ(o.GetAll<Shape>(), (std::vector<Shape*>{&round, &both}));
    EXPECT_TRUE(o.GetAll<Listener>().size() == 1 && o.GetAll<Listener>()[0] == &both);
    EXPECT_GT(f.world.Casts().PairsKnown(), 0u);
}

}  // namespace
}  // namespace rv::test
