/*
 * Checks the world matrix an object keeps against one multiplied afresh from its local matrices,
 * after each of a series of changes to a small tree. The fields are written directly as well as
 * through setters, so a kept matrix has to notice plain assignments too.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv::test {
namespace {

// The world matrix made from scratch: every local matrix up the chain.
glm::mat4 FromScratch(const SceneObject& o) {
    // The parent's matrix stands on the left, so a local offset is turned and scaled by everything
    // above it; an object without a parent ends the recursion.
    return o.Parent() ? FromScratch(*o.Parent()) * o.LocalMatrix() : o.LocalMatrix();
}

TEST(Placement, AKeptWorldMatrixFollowsEveryChangeAboveOrAtItsObject) {
    WorldFixture f;
    SceneObject& root = f.world.CreateObject("root");
    SceneObject& arm = root.CreateChild("arm");
    SceneObject& hand = arm.CreateChild("hand");
    SceneObject& other = f.world.CreateObject("other");
    other.localPosition = {0, 0, -7};
    arm.localPosition = {1, 2, 3};
    hand.localPosition = {0, 1, 0};
    struct Change {
        const char* what;
        void (*apply)(SceneObject& root, SceneObject& arm, SceneObject& hand, SceneObject& other);
    };
    // The changes pile up on the same objects, so their order matters. After the first, for
    // example, the hand stands at (1+4, 2+1, 3) = (5, 3, 3).
    const Change changes[] = {
        {"the root moved",
         [](SceneObject& r, SceneObject&, SceneObject&, SceneObject&) { r.localPosition.x += 4; }},
        {"the arm turned", [](SceneObject&, SceneObject& a, SceneObject&,
                              SceneObject&) { a.localRotation = glm::angleAxis(0.5f, glm::vec3(0, 0, 1)); }},
        {"the hand scaled",
         [](SceneObject&, SceneObject&, SceneObject& h, SceneObject&) { h.localScale.y = 2; }},
        {"placed through the world",
         [](SceneObject&, SceneObject&, SceneObject& h, SceneObject&) {
             h.SetPosition({5, 5, 5});
         }},
        {"a new parent, its local place kept",
         [](SceneObject&, SceneObject&, SceneObject& h, SceneObject& o) { h.SetParent(&o, false); }},
        {"nothing", [](SceneObject&, SceneObject&, SceneObject&, SceneObject&) {}},
    };
    // Has the later parent's matrix worked out before the hand is moved under it.
    other.WorldMatrix();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        hand.WorldMatrix();  // kept from here on
        c.apply(root, arm, hand, other);
        // The comparison is exact, without a tolerance for rounding.
        EXPECT_EQ(hand.WorldMatrix(), FromScratch(hand));
        EXPECT_EQ(hand.Position(), glm::vec3(FromScratch(hand)[3]));
        EXPECT_EQ(arm.WorldMatrix(), FromScratch(arm));
    }
}

}  // namespace
}  // namespace rv::test
