/*
 * Tests a particle effect's life in simulated time: a burst on Play, a steady stream after it,
 * then particles ageing, fading and dying. The fixture prepares one effect with easy numbers, a
 * burst of 5, 10 particles a second and a lifetime of 1 s, and the tests step the world and count
 * what is left. Other tests cover starting on enable, the particle cap and replay from a seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/World.h"
#include "tests/support/HeadlessWorld.h"

namespace rv {
namespace {

// HeadlessWorld is a base class, so its world exists before the object and effect members are
// created in it.
struct ParticleTest : ::testing::Test, test::HeadlessWorld {
    ParticleTest() : HeadlessWorld({.seed = 3, .frameSeconds = 0.02f, .scene = nullptr}) {}
    SceneObject& object = world.CreateObject("glow");
    ParticleSystem& effect = Make(object);

    static ParticleSystem& Make(SceneObject& o) {
        o.GetWorld().BeginBatch();  // set up before it plays on enable
        auto& p = o.Add<ParticleSystem>();
        // The batch holds back enabling until EndBatch; without it, Add would enable the component
        // before this false is set.
        p.playOnEnable = false;
        p.emissionRate = 10.0f;
        p.burstCount = 5;
        p.startLifetime = 1.0f;
        o.GetWorld().EndBatch();
        return p;
    }
};

TEST_F(ParticleTest, PlayBurstsThenEmitsAtItsRate) {
    EXPECT_FALSE(effect.IsPlaying());
    world.Frame(0.02f);
    effect.Play();
    EXPECT_EQ(effect.Particles().size(), 5u);
    // 0.56 s at 10 a second makes 5.6, so five whole particles join the five of the burst.
    Step(0.56f);
    // The burst has under half its life left; five more came at ten a second.
    EXPECT_EQ(effect.Particles().size(), 10u);
    // At 1.06 s the stream has made ten. The burst died at 1 s, and the first streamed particle,
    // born at about 0.1 s, lives until about 1.1 s.
    Step(0.5f);
    EXPECT_EQ(effect.Particles().size(), 10u);  // the burst died as the stream went on
    EXPECT_TRUE(effect.IsPlaying());
}

TEST_F(ParticleTest, StoppedEffectsLetTheirParticlesDieOut) {
    world.Frame(0.02f);
    effect.Play();
    Step(0.3f);
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    Step(1.0f);
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    // With true, the living particles go at once, unlike the plain Stop above, which only ends the
    // emission.
    effect.Stop(true);
    EXPECT_TRUE(effect.Particles().empty());
    effect.Play();
    object.SetOn(false);  // a switched-off effect is gone
    EXPECT_TRUE(effect.Particles().empty());
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleTest, AOneOffEffectEndsAfterItsDuration) {
    effect.looping = false;
    effect.duration = 0.2f;
    // Without a burst, all particles come from the stream. The last is born by 0.2 s and dies by
    // about 1.2 s, so the effect has stopped playing at 1 s and has nothing alive at 2 s.
    effect.burstCount = 0;
    world.Frame(0.02f);
    effect.Play();
    Step(1.0f);
    EXPECT_FALSE(effect.IsPlaying());
    Step(1.0f);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleTest, ParticlesMoveFadeAndStayWithinTheirCap) {
    object.localPosition = {0, 2, 0};
    effect.startColor = {1, 0.8f, 0, 1};
    effect.endColor = {1, 0.8f, 0, 0};
    effect.startSize = 0.2f;
    effect.endSize = 0.6f;
    effect.coneAngle = 0.0f;
    effect.startSpeed = 3.0f;
    // With no stream, only the burst is alive and its particles share one age. After 0.5 s of a 1
    // s life they have risen 3 * 0.5 = 1.5, alpha is halfway from 1 to 0, and size is halfway from
    // 0.2 to 0.6.
    effect.emissionRate = 0.0f;
    world.Frame(0.02f);
    effect.Play();
    Step(0.5f);
    for (const Particle& p : effect.Particles()) {
        EXPECT_NEAR(p.position.y, 2.0f + 1.5f, 1e-3f);  // straight up the object's up axis
        EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
        EXPECT_NEAR(p.size, 0.4f, 1e-3f);
    }
    effect.maxParticles = 8;
    // The five burst particles count towards the cap, so only three of the hundred fit.
    effect.Emit(100);
    EXPECT_EQ(effect.Particles().size(), 8u);
    // Even an endless rate has to finish the step and respect the cap.
    effect.emissionRate = std::numeric_limits<float>::infinity();
    Step(0.1f);
    EXPECT_LE(effect.Particles().size(), 8u);
}

TEST_F(ParticleTest, PlayOnEnableStartsWhenTheObjectIsSwitchedOn) {
    SceneObject& drop = world.CreateObject("drop");
    drop.SetOn(false);
    // The object is off, so adding the component does not enable it, and burstCount can be set
    // before it plays.
    auto& glow = drop.Add<ParticleSystem>();
    glow.burstCount = 3;
    EXPECT_FALSE(glow.IsPlaying());
    drop.SetOn(true);
    EXPECT_TRUE(glow.IsPlaying());
    EXPECT_EQ(glow.Particles().size(), 3u);
}

TEST(ParticleReplay, ASeededWorldReplaysTheSameParticles) {
    auto run = [] {
        World world(99);
        auto& p = world.CreateObject("fx").Add<ParticleSystem>();
        p.radius = 1.0f;
        p.Emit(20);
        std::vector<float> xs;
        // Each number mixes a position and a velocity, so both the starting place and the
        // direction have to replay exactly.
        for (const Particle& q : p.Particles()) xs.push_back(q.position.x + q.velocity.z);
        return xs;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace rv
