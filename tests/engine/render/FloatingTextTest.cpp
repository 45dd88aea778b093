/*
 * Follows one spawned text as it rises, stays opaque, fades and finally removes its object,
 * stepping by fractions of the component's own lifetime.
 */
#include <gtest/gtest.h>

#include "engine/render/FloatingText.h"
#include "engine/render/WorldSpaceLabel.h"
#include "tests/engine/runtime/RuntimeTestSupport.h"

namespace rv {
namespace {

TEST(FloatingText, RisesFadesAndRemovesItselfAfterItsLifetime) {
    test::WorldFixture f;
    SceneObject& number = FloatingText::Spawn(f.world, {0, 2, 0}, "17");
    // The Ref turns false once the object is gone, which a plain pointer could not show.
    Ref<SceneObject> ref(&number);
    auto* label = number.Get<WorldSpaceLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "17");
    const float lifetime = number.Get<FloatingText>()->lifetime;
    f.Step(lifetime * 0.3f);
    ASSERT_TRUE(ref);
    EXPECT_GT(ref->localPosition.y, 2.0f);
    EXPECT_EQ(label->opacity, 1.0f);
    f.Step(lifetime * 0.5f);
    ASSERT_TRUE(ref);
    EXPECT_LT(label->opacity, 1.0f);
    // The steps now total 1.1 lifetimes.
    f.Step(lifetime * 0.3f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace rv
