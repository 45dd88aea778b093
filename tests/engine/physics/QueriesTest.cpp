/*
 * Checks physics queries (rays, sphere sweeps and contact tests) against small scenes whose
 * answers can be worked out by hand, then checks that colliders keep up with the objects that
 * carry them. A test places shapes in a fixture's world, asks f.physics what is there, and
 * compares objects, distances and normals. In the collider tests a changed position, size or layer
 * is followed by a sync or a step before the next query, while switching an object or collider on
 * or off is queried straight away. The last test uses a world without physics and reads the log
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Log.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/HeadlessWorld.h"

namespace rv::test {
namespace {

// Differs from 0, the layer Box() gives by default, so a mask can tell the two walls apart.
constexpr int kNpcLayer = 13;

// Two walls across the -Z axis: an NPC-layer one at 10 m and a default-layer one at 20 m.
struct TwoWalls : PhysicsFixture {
    TwoWalls() {
        // Both boxes are 2 m deep, so their near faces lie at z = -9 and z = -19. The distances of
        // 9 and 19 in the tests come from there.
        Box("npc", {0, 0, -10}, {4, 4, 2}, kNpcLayer);
        Box("wall", {0, 0, -20}, {4, 4, 2}, 0);
    }
};

TEST(Casts, HonourTheLayerMaskAndReturnTheNearestHit) {
    struct Case {
        LayerMask mask;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // ~LayerBit(kNpcLayer) leaves out the nearer box, so the query has to go on to the wall behind
    // it. LayerBit(5) matches neither box.
    const Case cases[] = {
        {kAllLayers, "npc", 9.0f},
        {LayerBit(kNpcLayer), "npc", 9.0f},
        {~LayerBit(kNpcLayer), "wall", 19.0f},
        {LayerBit(0), "wall", 19.0f},
        {LayerBit(5), nullptr, 0.0f},
    };
    TwoWalls f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        // The direction is 3 long, yet the distance expected below is 9, not 3: it is measured in
        // metres along the ray, not in multiples of the direction.
        auto ray = f.physics.RayTest({0, 0, 0}, {0, 0, -3}, 100.0f, c.mask);
        auto sphere = f.physics.SphereSweep({0, 0, 0}, 0.5f, {0, 0, -1}, 100.0f, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(ray);
            EXPECT_FALSE(sphere);
            continue;
        }
        ASSERT_TRUE(ray);
        ASSERT_TRUE(sphere);
        EXPECT_EQ(ray->object->name, c.expected);
        EXPECT_EQ(ray->collider->Object().name, c.expected);
        EXPECT_NEAR(ray->distance, c.distance, 1e-3f);
        EXPECT_NEAR(ray->point.z, -c.distance, 1e-3f);
        EXPECT_NEAR(ray->normal.z, 1.0f, 1e-4f);
        EXPECT_EQ(sphere->object->name, c.expected);
        EXPECT_NEAR(sphere->distance, c.distance - 0.5f, 1e-2f);  // the sphere's centre stops a radius short
        EXPECT_NEAR(sphere->normal.z, 1.0f, 1e-3f);
    }
}

TEST(Casts, StopAtTheirReachAndRejectUnusableInput) {
    TwoWalls f;
    // The near face is 9 m away, so a reach of 8.9 m ends just before it.
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}, 8.9f));
    EXPECT_TRUE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));  // unlimited reach by default
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // From here on each query has one unusable argument: a zero direction, a NaN in the origin or
    // direction, a negative reach, or a radius that is zero or negative. Each must come back as an
    // empty result.
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, 0}, 100.0f));
    EXPECT_FALSE(f.physics.RayTest({nan, 0, 0}, {0, 0, -1}, 100.0f));
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}, -1.0f));
    EXPECT_FALSE(f.physics.SphereSweep({0, 0, 0}, 0.0f, {0, 0, -1}, 100.0f));
    EXPECT_FALSE(f.physics.SphereSweep({0, 0, 0}, 1.0f, {0, nan, -1}, 100.0f));
    EXPECT_TRUE(f.physics.ContactTest({0, 0, 0}, -2.0f).empty());
}

TEST(Casts, MeetEveryShapeAtItsSurface) {
    PhysicsFixture f;
    SceneObject& ball = f.world.CreateObject("ball");
    ball.localPosition = {0, 0, -10};
    ball.Add<SphereCollider>(1.0f);
    SceneObject& pole = f.world.CreateObject("pole");
    pole.localPosition = {5, 0, -10};
    // Radius 0.5 and full height 4, so the round ends are centred at y = -1.5 and y = 1.5.
    pole.Add<CapsuleCollider>(0.5f, 4.0f);  // upright, ends at y = -2 and 2
    SceneObject& crate = f.Box("crate", {-5, 0, -10}, {2, 2, 2});
    // Turned by 45 degrees, the crate shows an upright edge to a ray along -Z. Half the diagonal
    // of a 2 m square is 1.414, so the edge is met at 10 - 1.414 = 8.586 m.
    crate.localRotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-2, 0, -2}, {2, 0, -2}, {0, 0, 2}};
    // In this order the right-hand normal of the triangle points down, along -Y. The ray from
    // above is still expected to hit and to report +Y, the side it came from.
    mesh->indices = {0, 1, 2};
    SceneObject& plate = f.world.CreateObject("plate");
    plate.localPosition = {10, -1, -10};
    plate.Add<MeshCollider>(mesh);

    struct Case {
        glm::vec3 origin, direction;
        const char* expected;
        float distance;
        glm::vec3 normal;
    };
    const float diagonal = std::sqrt(2.0f);
    // The second case meets the ball off centre: at y = 0.6 its surface is sqrt(1 - 0.36) = 0.8 in
    // front of the centre, hence 9.2 m. The pole's round top works the same way: 0.4 above the
    // centre of a 0.5 radius leaves sqrt(0.25 - 0.16) = 0.3, hence 9.7 m.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, -1}, "ball", 9.0f, {0, 0, 1}},
        {{0, 0.6f, 0}, {0, 0, -1}, "ball", 10.0f - 0.8f, {0, 0.6f, 0.8f}},
        {{5, 0, 0}, {0, 0, -1}, "pole", 9.5f, {0, 0, 1}},           // the side
        {{5, 5, -10}, {0, -1, 0}, "pole", 3.0f, {0, 1, 0}},         // the top end
        {{5, 1.9f, 0}, {0, 0, -1}, "pole", 9.7f, {0, 0.8f, 0.6f}},  // the round top, 0.4 m above its centre
        {{-5, 0, 0},
         {0, 0, -1},
         "crate",
         10.0f - diagonal,
         {diagonal / 2, 0, diagonal / 2}},  // a corner first
        {{10, 5, -10}, {0, -1, 0}, "plate", 6.0f, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto hit = f.physics.RayTest(c.origin, c.direction);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        if (std::string(c.expected) != "crate") {  // a corner has no single normal
            EXPECT_NEAR(glm::distance(hit->normal, glm::normalize(c.normal)), 0.0f, 1e-3f);
        }
        // Ties the three results together: the point must lie on the ray at the reported distance.
        EXPECT_NEAR(glm::distance(hit->point, c.origin + glm::normalize(c.direction) * c.distance), 0.0f,
                    1e-3f);
    }
    // A ray that starts inside a collider does not meet it, whatever its shape.
    EXPECT_EQ(f.physics.RayTest({0, 0, -10}, {0, 0, 1}, 100.0f), std::nullopt);
    // Starts at the centre of the pole's upper round end and leaves through the top.
    EXPECT_EQ(f.physics.RayTest({5, 1.5f, -10}, {0, 1, 0}, 100.0f), std::nullopt);
    EXPECT_EQ(f.physics.RayTest({-5, 0, -10}, {0, 0, 1}, 100.0f), std::nullopt);
}

TEST(Casts, SeeTriggersOnlyWhenAsked) {
    PhysicsFixture f;
    // The volume stands in front of the wall, its near face at z = -4, so the name that comes back
    // tells whether the trigger was counted.
    f.Box("volume", {0, 0, -5}, {4, 4, 2}).Get<BoxCollider>()->isTrigger = true;
    f.Box("wall", {0, 0, -20}, {4, 4, 2});
    EXPECT_EQ(f.physics.RayTest({0, 0, 0}, {0, 0, -1})->object->name, "wall");
    EXPECT_EQ(
        f.physics.RayTest({0, 0, 0}, {0, 0, -1}, 100.0f, kAllLayers, TriggerHits::Collide)->object->name,
        "volume");
    // The sphere lies wholly inside the volume, so only the trigger setting can keep the result
    // empty.
    EXPECT_TRUE(f.physics.ContactTest({0, 0, -5}, 0.5f).empty());
    EXPECT_EQ(f.physics.ContactTest({0, 0, -5}, 0.5f, kAllLayers, TriggerHits::Collide).size(), 1u);
}

TEST(Casts, SphereSweepSkipsWhatItStartsInside) {
    PhysicsFixture f;
    // The sweep starts at the centre of this box. Reporting it would hide the box ahead, which is
    // the one a moving sphere can still run into.
    f.Box("around", {0, 0, 0}, {2, 2, 2});
    f.Box("ahead", {0, 0, -10}, {2, 2, 2});
    auto hit = f.physics.SphereSweep({0, 0, 0}, 0.5f, {0, 0, -1}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "ahead");
}

TEST(ContactTest, FindsEveryColliderInReachOnTheMaskOnce) {
    PhysicsFixture f;
    f.Box("a", {2, 0, 0}, {1, 1, 1}, kNpcLayer);
    f.Box("b", {-2, 0, 0}, {1, 1, 1}, 0);
    f.Box("far", {20, 0, 0}, {1, 1, 1}, kNpcLayer);
    SceneObject& ball = f.world.CreateObject("ball");
    ball.localPosition = {0, 2, 0};
    ball.layer = kNpcLayer;
    ball.Add<SphereCollider>(0.5f);

    // Keeps the order of the results, so the comparisons below fix the order as well as the set,
    // and a collider reported twice would fail them.
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->Object().name);
        return out;
    };
    // The nearest points of a, b and ball are each 1.5 m from the origin, and far begins at 19.5
    // m. Radius 3 therefore takes in the first three, and radius 1 at the end takes in none.
    EXPECT_EQ(names(f.physics.ContactTest({0, 0, 0}, 3.0f)), (std::vector<std::string>{"a", "b", "ball"}));
    EXPECT_EQ(names(f.physics.ContactTest({0, 0, 0}, 3.0f, LayerBit(kNpcLayer))),
              (std::vector<std::string>{"a", "ball"}));
    EXPECT_TRUE(f.physics.ContactTest({0, 0, 0}, 1.0f).empty());
}

TEST(Colliders, FollowTheirObjectsTheirScaleAndTheirSwitch) {
    PhysicsFixture f;
    SceneObject& box = f.Box("box", {0, 0, -10}, {2, 2, 2});
    ASSERT_TRUE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));

    // Moved by a component: seen after the next sync (a step, a new frame, or asked for).
    box.localPosition = {10, 0, -10};
    // Brings the collider to its new place without running a frame; the later moves go through
    // StepFrames instead.
    f.physics.SyncTransforms();
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));
    EXPECT_TRUE(f.physics.RayTest({10, 0, 0}, {0, 0, -1}));

    // Children follow their parents, scaled.
    SceneObject& parent = f.world.CreateObject("parent");
    parent.localPosition = {0, 0, -30};
    parent.localScale = glm::vec3(3.0f);
    SceneObject& child = parent.CreateChild("child");
    // The parent's scale of 3 makes this 2 m box 6 m wide in the world. Centred at z = -30, it has
    // its near face at z = -27, hence the 27 m below.
    child.Add<BoxCollider>(glm::vec3(2.0f));
    f.StepFrames(1);
    auto hit = f.physics.RayTest({0, 0, 0}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &child);
    EXPECT_NEAR(hit->distance, 27.0f, 1e-3f);

    // There is no step between a switch and the query after it: turning the parent off must take
    // the child's collider out at once, and the collider's own switch must act just as directly.
    parent.SetOn(false);
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));
    parent.SetOn(true);
    child.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));
    child.Get<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));

    // A changed size or layer is picked up too.
    child.Get<BoxCollider>()->size = glm::vec3(4.0f);
    child.layer = 3;
    f.StepFrames(1);
    // The mask holds layer 3 alone, so a hit proves that the new layer has arrived.
    hit = f.physics.RayTest({0, 0, 0}, {0, 0, -1}, 100.0f, LayerBit(3));
    ASSERT_TRUE(hit);
    // Size 4 times scale 3 is 12 m, so the near face is 6 m in front of z = -30.
    EXPECT_NEAR(hit->distance, 24.0f, 1e-3f);

    // The child and its collider go with the parent. The one collider left is the first box, moved
    // to x = 10 and so out of the ray's way.
    parent.Destroy();
    f.StepFrames(1);
    EXPECT_FALSE(f.physics.RayTest({0, 0, 0}, {0, 0, -1}));
    EXPECT_EQ(f.physics.ColliderCount(), 1u);
}

TEST(Colliders, FollowEveryWayTheirPlacementChanges) {
    // A box under a parent under a grandparent, 10 m down -Z; every case
    // moves it by one means and looks for it where it should now be.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture and work only on
        // the four objects passed in.
        void (*move)(SceneObject& grandparent, SceneObject& parent, SceneObject& box, SceneObject& elsewhere);
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"the grandparent's field",
         [](SceneObject& g, SceneObject&, SceneObject&, SceneObject&) { g.localPosition.x = 5; },
         {5, 0, -10}},
        {"the parent turned",
         [](SceneObject&, SceneObject& p, SceneObject&, SceneObject&) {
             // A quarter turn about +Y carries -Z to -X, so the box goes from (0, 0, -10) to (-10,
             // 0, 0) although its own fields stay as they were.
             p.localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
         },
         {-10, 0, 0}},
        {"a new parent, its local place kept",
         [](SceneObject&, SceneObject&, SceneObject& b, SceneObject& e) {
             // The kept local (0, 0, -10) now counts from elsewhere at z = -30, which makes -40 in
             // the world.
             b.SetParent(&e, /*keepWorld=*/false);
         },
         {0, 0, -40}},
        {"moved away and back",
         [](SceneObject&, SceneObject&, SceneObject& b, SceneObject&) {
             // Two writes that cancel out before the next step: the box must still be met where it
             // was.
             b.localPosition.y = 50;
             b.localPosition.y = 0;
         },
         {0, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsFixture f;
        // Placed before the box, so its placement is older than the box's.
        SceneObject& elsewhere = f.world.CreateObject("elsewhere");
        elsewhere.localPosition = {0, 0, -30};
        SceneObject& marker = elsewhere.CreateChild("marker");
        marker.localPosition = {0, 100, 0};
        marker.Add<BoxCollider>(glm::vec3(1.0f));
        SceneObject& grandparent = f.world.CreateObject("grandparent");
        SceneObject& parent = grandparent.CreateChild("parent");
        SceneObject& box = parent.CreateChild("box");
        box.localPosition = {0, 0, -10};
        box.Add<BoxCollider>(glm::vec3(2.0f));
        // A still neighbour under the same parent, synced in the same walks.
        SceneObject& still = parent.CreateChild("still");
        still.localPosition = {0, 100, 0};
        still.Add<BoxCollider>(glm::vec3(1.0f));
        // Settles the colliders at their first places, so that the move below changes placements
        // that were already synced.
        f.StepFrames(2);
        c.move(grandparent, parent, box, elsewhere);
        f.StepFrames(1);
        // Cast down from 20 m above: the 2 m box has its top at y = 1, so the hit is 19 m away.
        // The boxes at y = 100 are above the start of the ray and cannot be met.
        auto hit = f.physics.RayTest(c.expected + glm::vec3(0, 20, 0), {0, -1, 0});
        ASSERT_TRUE(hit) << "nothing where it should be";
        EXPECT_EQ(hit->object, &box);
        EXPECT_NEAR(hit->distance, 19.0f, 1e-3f);
        // And again after its root moves in a later frame.
        box.Root()->localPosition.z -= 3;
        f.StepFrames(1);
        // The root is elsewhere after the new-parent case and grandparent in the others. Neither
        // is turned, so the box shifts by exactly -3 in z.
        hit = f.physics.RayTest(c.expected + glm::vec3(0, 20, -3), {0, -1, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &box);
    }
}

TEST(Colliders, WithoutAPhysicsWorldSayWhyOnce) {
    // A bare HeadlessWorld, because PhysicsFixture would call PhysicsWorld::Ensure and the
    // collider would have a world to join.
    test::HeadlessWorld headless({.seed = 1, .scene = "Empty"});
    World& world = headless.world;
    LogCapture log;
    SceneObject& o = world.CreateObject("crate");
    o.Add<BoxCollider>();
    // Switching off and on gives the collider another occasion to complain; the count must still
    // be 1.
    o.SetOn(false);
    o.SetOn(true);
    EXPECT_EQ(log.Count("BoxCollider on 'crate' does not collide"), 1);
}

}  // namespace
}  // namespace rv::test
