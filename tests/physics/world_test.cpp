// The physics world: units and push calibration, bodies following display objects,
// pre-collision listeners and what they may do, pause/stop, joints and handles.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/shapes.h"
#include "engine/engine_fixture.h"
#include "physics/world.h"

namespace {

using eng::physics::BodyDef;
using eng::physics::BodyType;
using eng::physics::Material;
using eng::physics::Shape;

// Drives one physics world frame by frame through the engine fixture and compares the resulting
// positions, velocities, masses and handle states with worked numbers. The fixture starts the
// world, the helpers attach bodies to display objects, and frames() then advances the world and
// writes body positions back to those objects. Lengths are in content units, 60 to the metre, with
// y growing downward, while masses and pushes are in SI units. Contact listeners run inside a
// step, so several tests check what may change there and what waits until the step is over.
constexpr double kZubRadius = 29;
const Material kZubMaterial{0.9, 0.5, 0.6};

class WorldTest : public testing_support::EngineTest {
protected:
    // Starting here lets a test body add objects and call frames() straight away.
    WorldTest() { world.start(); }
    // The rectangle and its body share one size and x, y is the centre, so a floor at y 600 with
    // height 20 has its top edge at 590.
    eng::Ref<eng::Rect> staticBox(double x, double y, double w, double h) {
        auto r = eng::newRect(nullptr, x, y, w, h);
        world.addBody(*r, BodyDef::box(BodyType::Static, w, h));
        return r;
    }
    eng::Ref<eng::Circle> zub(double x, double y) {
        auto c = eng::newCircle(nullptr, x, y, kZubRadius);
        world.addBody(*c, BodyDef::circle(BodyType::Dynamic, kZubRadius, kZubMaterial));
        return c;
    }
    eng::physics::World world;
};

TEST_F(WorldTest, ZubMassAndOneStepPushesGiveTheDocumentedVelocities) {
    world.setGravity(0, 0);
    auto z = zub(320, 480);
    auto body = world.bodyOf(*z);
    // 29 units = 0.4833 m; area 0.7339 m^2; density 0.9 -> 0.6605 kg.
    EXPECT_NEAR(body.mass(), 0.9 * eng::kPi * std::pow(29.0 / 60.0, 2), 1e-4);
    EXPECT_NEAR(body.mass(), 0.6605, 1e-3);

    // Velocity after one step is the push in N s divided by the mass, times 60 for content units.
    // A force counts for 1/30 s: -325 / 30 = -10.83 N s, over 0.6605 kg gives -16.4 m/s, or -984
    // units/s. An impulse is scaled by 0.2 instead: 50 x 0.2 = 10 N s gives 15.14 m/s, or 908
    // units/s.
    struct Case {
        const char* what;
        bool impulse;
        double amount;
        double expectedVy;  // content units per second after one step
    };
    const Case cases[] = {
        {"force of a 500 drag: 325 N for 1/30 s", false, -325, -325.0 / 30 / 0.66051 * 60},
        {"portal UP force 500", false, -500, -500.0 / 30 / 0.66051 * 60},
        {"blue impulse of a 500 drag: 50 x 0.2 N s", true, -50, -50 * 0.2 / 0.66051 * 60},
        {"boost arrow push 50", true, 50, 50 * 0.2 / 0.66051 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins at rest, otherwise the speed left by the previous push would add to
        // this one.
        body.setLinearVelocity(0, 0);
        if (c.impulse) body.applyLinearImpulse(0, c.amount, z->x, z->y);
        else body.applyForce(0, c.amount, z->x, z->y);
        frames(1);
        EXPECT_NEAR(body.linearVelocity().y, c.expectedVy, std::abs(c.expectedVy) * 2e-3);
        EXPECT_NEAR(body.linearVelocity().x, 0, 1e-6);
        frames(1);  // a force acts for one step only
        EXPECT_NEAR(body.linearVelocity().y, c.expectedVy, std::abs(c.expectedVy) * 2e-3);
    }
    EXPECT_NEAR(-325.0 / 30 / 0.66051 * 60, -984, 1);
    EXPECT_NEAR(50 * 0.2 / 0.66051 * 60, 908, 1);
}

TEST_F(WorldTest, ALaunchOfA500DragRisesAboutAsHighAsTheDrag) {
    // Zub carries the flight settings (damping 0.5 / 0.1) during the flight.
    auto z = zub(320, 900);
    auto body = world.bodyOf(*z);
    body.setLinearDamping(0.5);
    body.setAngularDamping(0.1);
    body.applyForce(0, -325, z->x, z->y);
    double top = z->y;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        top = std::min<double>(top, z->y);
    }
    const double rise = 900 - top;
    EXPECT_GT(rise, 500);
    EXPECT_LT(rise, 580);
}

TEST_F(WorldTest, DisplayObjectsFollowTheirBodiesAndCodeMovesTeleportBodies) {
    auto z = zub(100, 100);
    frames(60);
    // One second of free fall at 9.8 m/s^2 is about 4.9 m = 294 units (Euler steps land a bit lower).
    EXPECT_NEAR(z->y - 100, 294, 6);
    EXPECT_DOUBLE_EQ(z->x, 100);
    // Writing to the object between frames moves its body at the next frame. The velocity survives
    // the move: after about a second of falling it is near 598 units/s, so one frame later Zub is
    // some 10 units below y 50.
    z->x = 400;
    z->y = 50;
    frames(1);
    EXPECT_NEAR(world.bodyOf(*z).position().x, 400, 1e-3);
    EXPECT_NEAR(z->y, 50 + world.bodyOf(*z).linearVelocity().y / 60, 0.5);

    // A kinematic body moves its object at its velocity.
    auto k = eng::newRect(nullptr, 0, 0, 10, 10);
    auto kb = world.addBody(*k, BodyDef::box(BodyType::Kinematic, 10, 10));
    kb.setLinearVelocity(60, 0);
    // Angular velocity is in degrees per second, so 60 frames at 90 turn the object by 90 degrees.
    kb.setAngularVelocity(90);
    frames(60);
    EXPECT_NEAR(k->x, 60, 1e-3);
    EXPECT_NEAR(k->rotation, 90, 1e-3);
}

TEST_F(WorldTest, PreCollisionGivesOtherPointAndADisableThatLetsZubPass) {
    auto floor = staticBox(320, 600, 400, 20);  // top edge at 590
    auto z = zub(320, 500);
    int calls = 0;
    // Captured by reference, so the same listener can let Zub through first and hold it later.
    bool disable = true;
    world.addPreCollisionListener(*z, [&](eng::physics::PreCollisionEvent& e) {
        if (calls++ == 0) {
            // The first contact point lies on the floor's top edge below Zub's centre.
            EXPECT_NEAR(e.x, z->x, 1);
            EXPECT_NEAR(e.y, 590, 2);
        }
        EXPECT_EQ(e.other.get(), floor.get());
        EXPECT_EQ(e.self.get(), z.get());
        EXPECT_TRUE(e.otherBody.valid());
        if (disable) e.contact.disable();
    });
    frames(60);
    EXPECT_GT(calls, 0);
    // The floor's bottom edge is at 610, so with a radius of 29 Zub is clear of it once its centre
    // passes 639.
    EXPECT_GT(z->y, 640);  // fell through the floor

    disable = false;
    z->y = 500;
    // Moving the object keeps the body's speed, so the fall has to be cancelled before the second
    // drop.
    world.bodyOf(*z).setLinearVelocity(0, 0);
    frames(120);
    EXPECT_NEAR(z->y, 590 - 29, 1.5);  // rests on it
}

TEST_F(WorldTest, ListenersMayRemoveMakeSensorsAndCreateBodiesAndJointsDuringTheStep) {
    auto floor = staticBox(320, 600, 400, 20);
    auto orb = staticBox(320, 450, 30, 30);
    auto z = zub(320, 380);
    eng::Ref<eng::Rect> spawned;
    eng::physics::Joint weld;
    int orbContacts = 0, floorContacts = 0;
    world.addPreCollisionListener(*z, [&](eng::physics::PreCollisionEvent& e) {
        if (e.other.get() == orb.get()) {
            ++orbContacts;
            // Disabling lets Zub through this contact, and the sensor flag keeps the orb from
            // raising another one.
            e.contact.disable();
            e.otherBody.setSensor(true);
            EXPECT_TRUE(e.otherBody.isSensor());
            // The orb leaves in the middle of the step that is still reporting its contact; the
            // body count below shows that its body went too.
            orb->removeSelf();
            spawned = eng::newRect(nullptr, 100, 100, 10, 10);
            auto b = world.addBody(*spawned, BodyDef::box(BodyType::Dynamic, 10, 10));
            EXPECT_TRUE(b.valid());
            world.bodyOf(*z).applyLinearImpulse(0, 1, z->x, z->y);
        } else if (e.other.get() == floor.get() && !weld) {
            ++floorContacts;
            weld = world.newWeldJoint(*z, *floor, z->x, z->y);
            EXPECT_TRUE(weld.valid());
        }
    });
    frames(90);
    EXPECT_EQ(orbContacts, 1);  // sensor at once: no second callback in the same step or later
    EXPECT_EQ(floorContacts, 1);
    EXPECT_FALSE(orb);
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(world.bodyOf(*spawned).valid());
    EXPECT_GT(spawned->y, 100);  // the spawned body falls
    EXPECT_TRUE(weld.valid());
    EXPECT_EQ(world.jointCount(), 1u);
    EXPECT_EQ(world.bodyCount(), 3u);  // floor, Zub, spawned; the orb's body went with it

    // Removing Zub's body takes the weld with it.
    world.removeBody(*z);
    EXPECT_FALSE(weld.valid());
    EXPECT_EQ(world.jointCount(), 0u);
}

TEST_F(WorldTest, WorkAskedForInAStepRunsRightAfterItInCallOrder) {
    auto floor = staticBox(320, 600, 400, 20);
    auto z = zub(320, 560);
    std::vector<std::string> done;
    world.addPreCollisionListener(*z, [&](eng::physics::PreCollisionEvent& e) {
        // The list fills once the step is over, so contacts in later steps queue nothing more and
        // the exact comparison below holds.
        if (!done.empty()) return;
        e.contact.disable();
        world.afterStep([&] {
            EXPECT_FALSE(world.isLocked());
            done.push_back("first");
        });
        world.afterStep([&] { done.push_back("second"); });
        EXPECT_TRUE(done.empty()) << "nothing runs inside the step";
    });
    frames(30);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    world.afterStep([&] { done.push_back("outside a step"); });
    EXPECT_EQ(done.back(), "outside a step") << "at once when no step runs";
}

TEST_F(WorldTest, ARemovedObjectIsNeverTouchedAgainAndItsBodyGoesAtTheNextStep) {
    auto z = zub(100, 100);
    auto body = world.bodyOf(*z);
    frames(5);
    // The shared pointer keeps the object alive after removal, so its y can still be read to show
    // that nothing moves it.
    const std::shared_ptr<eng::Circle> kept = z.weak().lock();  // the removed object itself
    z->removeSelf();
    const double y = kept->y;
    frames(5);
    EXPECT_FALSE(body.valid());
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(kept->y, y);
    // An object that has been removed is refused a new body, and the handle returned is invalid.
    EXPECT_FALSE(world.addBody(*kept, BodyDef::circle(BodyType::Dynamic, 5)).valid());
}

TEST_F(WorldTest, PauseStopsMotionAndCallbacksStartResumesStopRemovesEverything) {
    auto floor = staticBox(320, 600, 400, 20);
    auto z = zub(320, 558);
    int calls = 0;
    world.addPreCollisionListener(*z, [&](eng::physics::PreCollisionEvent&) { ++calls; });
    frames(10);
    EXPECT_GT(calls, 0);
    world.pause();
    EXPECT_TRUE(world.isPaused());
    // Both values are sampled after the pause, so any callback or movement in the next 30 frames
    // would show.
    const int before = calls;
    const double y = z->y;
    frames(30);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(z->y, y);
    // Starting after a pause carries on with the same bodies and listeners, whereas stop() below
    // discards the bodies and invalidates their handles.
    world.start();
    frames(5);
    EXPECT_GT(calls, before);
    auto body = world.bodyOf(*z);
    world.stop();
    EXPECT_FALSE(body.valid());
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_FALSE(world.isRunning());
    frames(5);
    // Started again, the world takes new bodies.
    world.start();
    EXPECT_TRUE(world.addBody(*z, BodyDef::circle(BodyType::Dynamic, 29)).valid());
}

TEST_F(WorldTest, StaleHandlesNeverReachAReusedSlot) {
    auto a = eng::newRect(nullptr, 0, 0, 10, 10);
    auto b = eng::newRect(nullptr, 50, 0, 10, 10);
    auto ha = world.addBody(*a, BodyDef::box(BodyType::Dynamic, 10, 10));
    ha.remove();
    auto hb = world.addBody(*b, BodyDef::box(BodyType::Dynamic, 10, 10));
    EXPECT_FALSE(ha.valid());
    EXPECT_TRUE(hb.valid());
    ha.setLinearVelocity(100, 0);
    frames(1);
    EXPECT_NEAR(hb.linearVelocity().x, 0, 1e-9);
    EXPECT_FALSE(world.bodyOf(*a).valid());
    // Replacing a body invalidates the old handle.
    auto hb2 = world.addBody(*b, BodyDef::circle(BodyType::Dynamic, 5));
    EXPECT_FALSE(hb.valid());
    EXPECT_TRUE(hb2.valid());
    // A handle outliving its world reaches nothing (the sanitizer build catches a touch).
    eng::physics::Body orphan;
    {
        eng::physics::World gone;
        gone.start();
        orphan = gone.addBody(*a, BodyDef::box(BodyType::Dynamic, 10, 10));
        ASSERT_TRUE(orphan.valid());
    }
    EXPECT_FALSE(orphan.valid());
    EXPECT_FALSE(orphan.isWorldRunning());
    orphan.setLinearVelocity(100, 0);
    EXPECT_EQ(orphan.linearVelocity().x, 0);
    orphan.remove();
}

TEST_F(WorldTest, ShapesOfEveryKindMakeBodiesWithTheRightMass) {
    world.setGravity(0, 0);
    struct Case {
        const char* what;
        Shape shape;
        // In square content units, 3600 to the square metre.
        double areaUnits;
    };
    // An L of three 60x60 squares (concave), a 12-gon, an ellipse, a turned box.
    std::vector<eng::Vec2> twelve;
    // Corners on a circle of radius 60; the twelve triangles from the centre give 0.5 x 12 x 3600
    // x sin(30 degrees) = 10800 square units.
    for (int i = 0; i < 12; ++i)
        twelve.push_back({60 * std::cos(2 * eng::kPi * i / 12), 60 * std::sin(2 * eng::kPi * i / 12)});
    const Case cases[] = {
        {"concave L", Shape::polygon({{0, 0}, {120, 0}, {120, 60}, {60, 60}, {60, 120}, {0, 120}}), 3 * 3600},
        {"12-gon", Shape::polygon(twelve), 0.5 * 12 * 3600 * std::sin(2 * eng::kPi / 12)},
        {"ellipse", Shape::ellipse(120, 60), eng::kPi * 60 * 30},
        {"turned box", Shape::box(60, 30, {10, 10}, 30), 1800},
        {"circle", Shape::circle(30), eng::kPi * 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto obj = eng::newRect(nullptr, 0, 0, 1, 1);
        BodyDef def;
        def.fixtures.push_back({c.shape, Material{1, 0, 0}, false});
        auto body = world.addBody(*obj, def);
        // At density 1 the mass equals the area in square metres: the L has 10800 / 3600 = 3 kg. A
        // 16-gon inscribed in the ellipse covers about 97.4% of it, hence the 3% allowance.
        const double area = c.areaUnits / (60.0 * 60.0);
        // The ellipse is a 16-gon: its area is a little smaller than the true ellipse.
        EXPECT_NEAR(body.mass(), area, area * (c.shape.kind == Shape::Kind::Ellipse ? 0.03 : 1e-3));
    }
}

TEST_F(WorldTest, TheSameInputsGiveTheSamePositions) {
    auto run = [&] {
        eng::physics::World w;
        std::vector<eng::Ref<eng::Circle>> balls;
        auto ground = eng::newRect(nullptr, 320, 900, 640, 20);
        w.addBody(*ground, BodyDef::box(BodyType::Static, 640, 20));
        for (int i = 0; i < 20; ++i) {
            // Most neighbours start 23 apart across and 7 in height, a distance of 24.04 against a
            // diameter of 24, so they begin almost touching and the run depends on many contacts.
            auto c = eng::newCircle(nullptr, 100 + 23.0 * i, 100 + 7.0 * (i % 5), 12);
            w.addBody(*c, BodyDef::circle(BodyType::Dynamic, 12, {1, 0.3, 0.4}));
            balls.push_back(c);
        }
        // This local world is stepped directly with a fixed time, independent of the fixture's
        // frames.
        for (int i = 0; i < 300; ++i) w.step(eng::kFrameMs);
        std::vector<double> out;
        for (auto& b : balls) out.insert(out.end(), {b->x, b->y, b->rotation});
        ground->removeSelf();
        for (auto& b : balls) b->removeSelf();
        return out;
    };
    // Exact equality without a tolerance: one differing bit in any position or rotation fails the
    // test.
    EXPECT_EQ(run(), run());
}

}  // namespace

namespace {

TEST_F(WorldTest, AWeldMadeRightAfterCodeMovesAnObjectHoldsItWhereItWasPut) {
    auto perch = staticBox(320, 600, 200, 20);
    auto z = zub(100, 100);
    frames(10);  // falling
    // Perching: Zub is placed on the perch and welded there at once, in the same frame.
    z->x = 330;
    z->y = 590 - 30;
    z->rotation = 0;
    // No frame has run since the move, so the weld must take Zub's new place from the display
    // object; the old body position near y 109 would fix the wrong offset.
    auto weld = world.newWeldJoint(*z, *perch, z->x, z->y);
    ASSERT_TRUE(weld.valid());
    EXPECT_NEAR(world.bodyOf(*z).position().y, 560, 1e-3);
    frames(60);
    EXPECT_NEAR(z->x, 330, 0.5);
    // Zub's lower edge is at 589, one unit above the perch. The tolerance rules out 561, where it
    // would merely be resting, so the weld is what holds it.
    EXPECT_NEAR(z->y, 560, 0.5);
}


// A world built during a frame (a scene's load) pairs its bodies at the end of that frame,
// so its first step does not; the pairing is the one that step would have made, so the
// world moves exactly as one that paired in its first step. Code that moves an object or
// removes one between the build and the frame's end is taken into account first.
class WorldSettle : public testing_support::EngineTest {
protected:
    struct Pile {
        eng::physics::World world;
        std::shared_ptr<eng::Group> root = std::make_shared<eng::Group>();
        eng::Ref<eng::Circle> ball;
        void build() {
            // Boxes, a few loose ones on them, a ball dropped on the pile, a box moved after
            // its body was made and one removed: the pairs depend on all of them.
            std::vector<eng::Ref<eng::Rect>> boxes;
            for (int i = 0; i < 6; ++i) {
                boxes.push_back(eng::newRect(root.get(), 200 + 45 * i, 700 - 20 * (i % 3), 60, 40));
                world.addBody(*boxes.back(), BodyDef::box(BodyType::Static, 60, 40));
            }
            for (int i = 0; i < 4; ++i) {
                boxes.push_back(eng::newRect(root.get(), 230 + 50 * i, 600 - 45 * i, 40, 40));
                world.addBody(*boxes.back(), BodyDef::box(BodyType::Dynamic, 40, 40));
            }
            ball = eng::newCircle(root.get(), 300, 450, kZubRadius);
            world.addBody(*ball, BodyDef::circle(BodyType::Dynamic, kZubRadius, kZubMaterial));
            boxes[2]->x += 17;
            boxes[7]->removeSelf();
        }
        /// The ball's pose over 90 frames, stepped by the engine or by hand.
        std::vector<double> fall(eng::Engine& e, bool byEngine) {
            std::vector<double> path;
            for (int i = 0; i < 90; ++i) {
                if (byEngine) e.step();
                else world.step(eng::kFrameMs);
                path.insert(path.end(), {ball->x, ball->y, ball->rotation});
            }
            return path;
        }
    };
};

TEST_F(WorldSettle, AWorldBuiltInAFramePairsItsBodiesAtTheFrameEndAndMovesAsIfItHadNot) {
    // Stepped by hand, never started: Box2D pairs the bodies at the start of the first step.
    Pile byHand;
    byHand.build();
    EXPECT_EQ(byHand.world.box2d().GetContactCount(), 0);
    const std::vector<double> expected = byHand.fall(e(), false);

    // Started and built inside a frame: paired when that frame ends, before any step.
    Pile inFrame;
    const eng::ListenerId once = e().enterFrame.add([&] {
        inFrame.world.start();
        inFrame.build();
    });
    frames(1);
    e().enterFrame.remove(once);
    EXPECT_GT(inFrame.world.box2d().GetContactCount(), 0) << "paired at the end of the frame that built it";
    EXPECT_EQ(inFrame.fall(e(), true), expected);
}

/// The Box2D body of the world's first body (read straight from Box2D, which no handle
/// call moves first; Box2D lists the newest first).
const b2Body& firstBody(const eng::physics::World& w) {
    const b2Body* b = w.box2d().GetBodyList();
    while (b->GetNext()) b = b->GetNext();
    return *b;
}

TEST_F(WorldTest, CodeThatMovesOrTurnsAPerchMovesItsBodyBeforeTheNextStep) {
    struct Case {
        const char* what;
        std::function<void(eng::DisplayObject&)> change;
        float x, y, angle;  ///< the body's pose after the next step (metres, radians)
        bool alsoRemoveAnother;
    };
    const double degreesPerRadian = 180.0 / std::acos(-1.0);
    const Case cases[] = {
        {"left alone", [](eng::DisplayObject&) {}, 200.0f / 60, 300.0f / 60, 0, false},
        {"moved along x", [](eng::DisplayObject& o) { o.x = 260; }, 260.0f / 60, 300.0f / 60, 0, false},
        {"moved along y", [](eng::DisplayObject& o) { o.y = 150; }, 200.0f / 60, 150.0f / 60, 0, false},
        {"turned", [](eng::DisplayObject& o) { o.rotation = 30; }, 200.0f / 60, 300.0f / 60, float(30 / degreesPerRadian), false},
        {"moved by a tween", [](eng::DisplayObject& o) { eng::engine().tweens.to(o.ref(), {.to = {.x = 260}, .time = 1}); },
         260.0f / 60, 300.0f / 60, 0, false},
        {"moved while another object goes", [](eng::DisplayObject& o) { o.x = 90; }, 90.0f / 60, 300.0f / 60, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::physics::World w;
        w.start();
        auto perch = eng::newRect(nullptr, 200, 300, 100, 20);
        w.addBody(*perch, BodyDef::box(BodyType::Static, 100, 20));
        // Another object with a body here and in another world.
        auto other = eng::newRect(nullptr, 0, 0, 10, 10);
        w.addBody(*other, BodyDef::box(BodyType::Static, 10, 10));
        eng::physics::World elsewhere;
        elsewhere.start();
        elsewhere.addBody(*other, BodyDef::box(BodyType::Static, 10, 10));
        frames(1);
        c.change(*perch);
        if (c.alsoRemoveAnother) other->removeSelf();
        frames(1);
        const b2Body& b = firstBody(w);
        EXPECT_EQ(w.box2d().GetBodyCount(), c.alsoRemoveAnother ? 1 : 2);
        EXPECT_EQ(b.GetPosition().x, c.x);
        EXPECT_EQ(b.GetPosition().y, c.y);
        EXPECT_EQ(b.GetAngle(), c.angle);
        EXPECT_EQ(elsewhere.box2d().GetBodyCount(), c.alsoRemoveAnother ? 0 : 1);
        perch->removeSelf();
        if (other) other->removeSelf();
    }
}

TEST_F(WorldTest, AnyOneOfManyPerchesMovedOrTurnedMovesItsBodyAloneAndNothingElseDoes) {
    // Lists of every length up to two and a half times the walk's widest stride, and
    // each place in them, so every lane of the compare before the step is reached.
    struct Change {
        const char* what;
        void (*change)(eng::DisplayObject&);
        bool moves;
    };
    const Change changes[] = {
        {"moved along x", [](eng::DisplayObject& o) { o.x += 0.5; }, true},
        {"moved along y", [](eng::DisplayObject& o) { o.y -= 0.5; }, true},
        {"turned", [](eng::DisplayObject& o) { o.rotation = 45; }, true},
        {"scaled and faded", [](eng::DisplayObject& o) { o.xScale = 2; o.yScale = 0.5; o.alpha = 0.25; }, false},
        {"x of 0 made -0 (the others left alone)", [](eng::DisplayObject& o) { o.x = o.x == 0 ? -0.0 : o.x; }, false},
    };
    for (const int n : {1, 5, 8, 9, 16, 20}) {
        eng::physics::World w;
        w.start();
        std::vector<eng::Ref<eng::Rect>> perches;
        for (int i = 0; i < n; ++i) {
            perches.push_back(eng::newRect(nullptr, 30.0 * i, 200 + 7.25 * i, 20, 10));
            w.addBody(*perches.back(), BodyDef::box(BodyType::Static, 20, 10));
        }
        std::vector<const b2Body*> bodies;  // in the order made (Box2D lists the newest first)
        for (const b2Body* b = w.box2d().GetBodyList(); b; b = b->GetNext()) bodies.insert(bodies.begin(), b);
        ASSERT_EQ(bodies.size(), std::size_t(n));
        frames(1);
        for (int at = 0; at < n; ++at)
            for (const Change& c : changes) {
                SCOPED_TRACE(std::string(c.what) + ", perch " + std::to_string(at) + " of " + std::to_string(n));
                std::vector<b2Transform> before;
                for (const b2Body* b : bodies) before.push_back(b->GetTransform());
                c.change(*perches[at]);
                frames(1);
                for (int i = 0; i < n; ++i) {
                    const b2Transform& t = bodies[i]->GetTransform();
                    const bool moved = t.p.x != before[i].p.x || t.p.y != before[i].p.y || t.q.s != before[i].q.s;
                    EXPECT_EQ(moved, i == at && c.moves) << "body " << i;
                    EXPECT_EQ(t.p.x, float(perches[i]->x / 60)) << "body " << i;
                    EXPECT_EQ(t.p.y, float(perches[i]->y / 60)) << "body " << i;
                }
                // Back where it was, for the next change.
                perches[at]->x = 30.0 * at;
                perches[at]->y = 200 + 7.25 * at;
                perches[at]->rotation = 0;
                frames(1);
            }
        for (auto& p : perches) p->removeSelf();
    }
}

TEST_F(WorldTest, TheBodiesOfAnObjectThatWentGoBeforeTheNextStepInEveryWorld) {
    eng::physics::World second;
    second.start();
    auto ground = staticBox(320, 900, 600, 20);
    {
        // An object outside the display tree, gone when its last owner lets it go.
        auto loose = std::make_shared<eng::Circle>(kZubRadius);
        loose->x = 100;
        world.addBody(*loose, BodyDef::circle(BodyType::Dynamic, kZubRadius, kZubMaterial));
        second.addBody(*loose, BodyDef::circle(BodyType::Dynamic, kZubRadius, kZubMaterial));
        frames(3);
        EXPECT_EQ(world.box2d().GetBodyCount(), 2);
        EXPECT_EQ(second.box2d().GetBodyCount(), 1);
    }
    frames(1);
    EXPECT_EQ(world.box2d().GetBodyCount(), 1) << "the ground stays";
    EXPECT_EQ(second.box2d().GetBodyCount(), 0);
    EXPECT_EQ(world.bodyCount(), 1u);

    // A removed one, and a world gone before the object: nothing is told to it any more.
    auto z = zub(200, 100);
    {
        eng::physics::World brief;
        brief.start();
        brief.addBody(*z, BodyDef::circle(BodyType::Dynamic, kZubRadius, kZubMaterial));
        frames(1);
    }
    z->removeSelf();
    frames(1);
    EXPECT_EQ(world.box2d().GetBodyCount(), 1);
    EXPECT_TRUE(world.bodyOf(*ground).valid());
}
TEST_F(WorldTest, AWorldDestroyedByItsOwnListenerFinishesTheStepSafely) {
    const struct {
        const char* what;
        bool byEngine, afterStep;
    } cases[] = {
        {"stepped by the engine, in the listener", true, false},
        {"stepped by World::step, in the listener", false, false},
        {"stepped by the engine, in work after the step", true, true},
        {"stepped by World::step, in work after the step", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto owned = std::make_unique<eng::physics::World>();
        if (c.byEngine) owned->start();
        auto ground = eng::newRect(nullptr, 320, 300, 600, 20);
        owned->addBody(*ground, BodyDef::box(BodyType::Static, 600, 20));
        auto ball = eng::newCircle(nullptr, 320, 250, kZubRadius);
        owned->addBody(*ball, BodyDef::circle(BodyType::Dynamic, kZubRadius, kZubMaterial));
        int contacts = 0;
        owned->addPreCollisionListener(*ball, [&](eng::physics::PreCollisionEvent&) {
            ++contacts;
            if (c.afterStep)
                owned->afterStep([&] { owned.reset(); });
            else
                owned.reset();  // the world goes in the middle of its step
        });
        for (int i = 0; i < 120 && owned; ++i) {
            if (c.byEngine)
                frames(1);
            else
                owned->step(1000.0 / 60);
        }
        EXPECT_FALSE(owned);
        EXPECT_GE(contacts, 1);
        EXPECT_LE(contacts, c.afterStep ? 2 : 1) << "the step the world went in ends its contacts";
        frames(2);  // and the engine goes on without it
        ground->removeSelf();
        ball->removeSelf();
    }
}

}  // namespace
