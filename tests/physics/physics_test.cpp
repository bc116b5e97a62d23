// Physics rules the levels rely on: elastic bounce, removal from a callback, collision events,
// static bodies moved by their objects, display following bodies, forces waking sleepers.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <box2d/box2d.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/Paths.h"
#include "engine/display/Display.h"
#include "engine/physics/Physics.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Drives the physics layer through real app frames: each test starts the shared physics object,
// puts display objects under the stage root, gives them bodies, steps the app, and reads the
// outcome from the object, the body wrapper or the raw Box2D body. Thirty display units make one
// metre, so Box2D positions are multiplied by 30 and probe points divided by it, and y grows
// downward. App, stage and physics are reached through global accessors, so the fixture resets the
// app around each test. Tests that need their own gravity set it after start(), because a new
// world begins with 9.8.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { App::reset(); }
    void TearDown() override { App::reset(); }
    // The expected values count 60 frames as one second, so a body at 60 units a second moves 60
    // units in frames(60).
    static void frames(int n) {
        for (int i = 0; i < n; ++i) app().step();
    }
    static Group* root() { return &stage().root(); }
};

}  // namespace

TEST_F(PhysicsTest, ScaleAndDefaults) {
    auto& p = physics();
    p.start();
    EXPECT_TRUE(p.isRunning());
    EXPECT_FLOAT_EQ(p.gravity().y, 9.8f);
    auto box = newRect(root(), 320, 200, 100, 100);
    auto b = p.addBody(box, BodyType::Dynamic);
    ASSERT_TRUE(b);
    // A side of 100 units is 3.33 m, so the area is about 11.1 m² and the mass about 11.1 kg.
    EXPECT_NEAR(b->mass(), (100 / 30.f) * (100 / 30.f), 1e-3);  // density 1 kg/m²
    b2Fixture* f = b->box2d()->GetFixtureList();
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.3f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.2f);
    EXPECT_FALSE(f->IsSensor());
    p.pause();
    EXPECT_FALSE(p.isRunning());
    frames(10);
    EXPECT_FLOAT_EQ(box->y, 200);  // paused: nothing moves
    // Starting after a pause resumes the same world: the box falls again without being given a new
    // body.
    p.start();
    frames(10);
    EXPECT_GT(box->y, 200);
}

TEST_F(PhysicsTest, DisplayFollowsBody) {
    auto& p = physics();
    p.start();
    // Without gravity the distance is simply speed times time: x goes from 100 to 160, and y from
    // 100 to 70, since a negative y speed points up.
    p.setGravity(0, 0);
    auto ball = newCircle(root(), 100, 100, 20);
    auto b = p.addBody(ball, BodyType::Dynamic, {.radius = 20});
    b->setLinearVelocity(60, -30);
    EXPECT_NEAR(b->getLinearVelocity().x, 60, 1e-3);
    frames(60);  // one second
    EXPECT_NEAR(ball->x, 160, 0.5);
    EXPECT_NEAR(ball->y, 70, 0.5);
    // The drift is stopped first so that only the turn is left to measure: 90 degrees a second for
    // 60 frames gives a rotation of 90.
    b->setLinearVelocity(0, 0);
    b->setAngularVelocity(90);  // degrees a second, clockwise
    frames(60);
    EXPECT_NEAR(ball->rotation, 90, 1);
}

TEST_F(PhysicsTest, ElasticBounceReturnsToItsHeight) {
    auto& p = physics();
    p.start();
    // Gravity is given in m/s², so 10 means 300 units/s². The ball's centre falls from 300 to 870,
    // where it touches the floor's top at 890, in just under two seconds. Forty seconds therefore
    // leave room for about ten bounces.
    p.setGravity(0, 10);
    auto floor = newRect(root(), 320, 900, 600, 20);
    p.addBody(floor, BodyType::Static, {.friction = 0, .bounce = 1});
    auto ball = newCircle(root(), 320, 300, 20);
    p.addBody(ball, BodyType::Dynamic, {.friction = 0, .bounce = 1, .radius = 20});
    // Track the top of each bounce.
    std::vector<float> peaks;
    // With prevDy at 0 the first drop counts neither as a bounce nor as a peak, because both tests
    // below need an earlier movement in the opposite direction.
    float prevY = ball->y, prevDy = 0;
    int bounces = 0;
    for (int i = 0; i < 60 * 40; ++i) {
        app().step();
        float dy = ball->y - prevY;
        if (prevDy > 0 && dy < 0) ++bounces;                // turned upward: a bounce
        // The >= also takes a frame that stands still at the top as the turn. It cannot be counted
        // twice, since prevDy is then 0 and no longer negative.
        if (prevDy < 0 && dy >= 0) peaks.push_back(prevY);  // turned downward: a peak
        prevDy = dy;
        prevY = ball->y;
    }
    // The loop over the peaks would pass on an empty list, so the counts are asserted first.
    ASSERT_GE(bounces, 3);
    ASSERT_GE(peaks.size(), 3u);
    for (float peak : peaks) EXPECT_NEAR(peak, 300, 6) << "a bounce of 600 units comes back to its height";
}

TEST_F(PhysicsTest, ABoxBouncesOnAThinBarBackToItsHeight) {
    // Level 64: the trash (a 100 x 100 box) on the blue bar (250 x 10), both bounce 1, friction 0.
    auto& p = physics();
    p.start();
    p.setGravity(0, 10);
    auto bar = newRect(root(), 320, 700, 250, 10);
    p.addBody(bar, BodyType::Static, {.friction = 0, .bounce = 1});
    auto trash = newRect(root(), 320, 300, 100, 100);
    p.addBody(trash, BodyType::Dynamic, {.friction = 0, .bounce = 1});
    int bounces = 0;
    // The lowest y is recorded only after a first bounce. The starting height of 300 therefore
    // cannot satisfy the check, and with no bounce at all the huge initial value makes it fail.
    float minY = 1e9f;
    // Counting ended contacts adds one each time the box has left the bar again; a box that merely
    // came to rest on it would add nothing.
    p.addCollisionListener(trash, [&](CollisionEvent& e) { bounces += e.ended(); });
    for (int i = 0; i < 60 * 20; ++i) {
        app().step();
        if (bounces >= 1) minY = std::min(minY, trash->y);
    }
    EXPECT_GE(bounces, 4);
    EXPECT_NEAR(minY, 300, 6);
    // The box lands flat on the bar's centre, so any sideways push or tilt picked up in a landing
    // would show as a drift in x.
    EXPECT_NEAR(trash->x, 320, 1);
}

TEST_F(PhysicsTest, BounceOneStaysElasticAtLowSpeed) {
    // Below Box2D's default restitution threshold (1 m/s = 30 units/s) a bounce would be lost.
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    auto wall = newRect(root(), 400, 300, 20, 400);
    p.addBody(wall, BodyType::Static, {.friction = 0, .bounce = 1});
    auto ball = newCircle(root(), 360, 300, 10);
    auto b = p.addBody(ball, BodyType::Dynamic, {.friction = 0, .bounce = 1, .radius = 10});
    // Ten units a second is a third of a metre a second, well under the threshold. The ball's edge
    // at 370 has 20 units to go to the wall's face at 390, so two of the four seconds bring it
    // there and the rest is for the way back.
    b->setLinearVelocity(10, 0);
    frames(60 * 4);
    EXPECT_NEAR(b->getLinearVelocity().x, -10, 0.2);
    EXPECT_LT(ball->x, 360);
}

TEST_F(PhysicsTest, CollisionEventsNameBothObjects) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    auto wall = newRect(root(), 400, 300, 20, 400);
    wall->id = "wall";
    p.addBody(wall, BodyType::Static, {.friction = 0, .bounce = 1});
    auto ball = newCircle(root(), 300, 300, 10);
    ball->id = "ball";
    auto b = p.addBody(ball, BodyType::Dynamic, {.friction = 0, .bounce = 1, .radius = 10});
    b->setLinearVelocity(120, 0);

    std::vector<std::string> local, global;
    // A listener on a body sees the contact from its own side: target is the object it was added
    // to and other is the one it met. The listener on the whole world gets object1 and object2
    // instead.
    b->addCollisionListener([&](CollisionEvent& e) {
        local.push_back(std::string(e.phaseName()) + " " + e.target->id + " " + e.other->id);
    });
    p.collision.add([&](CollisionEvent& e) {
        std::string a = e.object1->id, c = e.object2->id;
        // The pair is put in alphabetical order so that the check does not depend on which object
        // is reported first.
        if (a > c) std::swap(a, c);
        global.push_back(std::string(e.phaseName()) + " " + a + " " + c);
    });
    // The ball touches after 80 units, about two thirds of a second, and flies off with nothing to
    // bring it back, so two seconds hold exactly one contact.
    frames(120);
    ASSERT_EQ(local.size(), 2u);
    EXPECT_EQ(local[0], "began ball wall");
    EXPECT_EQ(local[1], "ended ball wall");
    ASSERT_EQ(global.size(), 2u);
    EXPECT_EQ(global[0], "began ball wall");
    EXPECT_EQ(global[1], "ended ball wall");
}

TEST_F(PhysicsTest, RemovalFromACallbackHappensAfterTheStep) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    std::vector<ObjectPtr> bricks;
    // The bricks cover y 180 to 220, 240 to 280 and 300 to 340. The ball, flying at 260 with
    // radius 10, covers 250 to 270 and so can meet only the middle one, bricks[1].
    for (int i = 0; i < 3; ++i) {
        auto brick = newRect(root(), 400, 200 + 60 * i, 40, 40);
        brick->id = "brick";
        p.addBody(brick, BodyType::Static, {.friction = 0, .bounce = 1});
        bricks.push_back(brick);
    }
    auto ball = newCircle(root(), 300, 260, 10);
    auto b = p.addBody(ball, BodyType::Dynamic, {.friction = 0, .bounce = 1, .radius = 10});
    b->setLinearVelocity(150, 0);
    int hits = 0;
    size_t bodiesInCallback = 0;
    b->addCollisionListener([&](CollisionEvent& e) {
        // Only the start of a contact counts; the end of the same contact would otherwise be taken
        // as a second hit and remove the brick again.
        if (!e.began() || e.other->id != "brick") return;
        ++hits;
        // Box2D locks its world while it steps and does not allow a body to be destroyed from a
        // contact callback. The layer's own count may drop at once, hence the LE below, but the
        // Box2D count has to stay at its earlier value until the step is over.
        size_t before = p.bodyCount();
        p.removeBody(e.other);  // the body goes after the step
        e.other->removeSelf();  // and so does the picture
        bodiesInCallback = p.bodyCount();
        EXPECT_LE(bodiesInCallback, before);
        EXPECT_TRUE(p.world()->GetBodyCount() == int(before)) << "no Box2D body destroyed inside the dispatch";
    });
    frames(120);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(p.bodyCount(), 3u);  // two bricks and the ball
    EXPECT_EQ(p.world()->GetBodyCount(), 3);
    // The vector still holds the brick object, so this shows that the body was detached from a
    // living object, not lost along with it.
    EXPECT_FALSE(p.body(bricks[1]));
    // The ball went on through where the brick was (it bounced off: the contact began before
    // the removal), and nothing crashed.
    frames(60);
}

TEST_F(PhysicsTest, RemoveSelfDropsTheBodyAtTheNextSafePoint) {
    auto& p = physics();
    p.start();
    auto box = newRect(root(), 100, 100, 20, 20);
    auto b = p.addBody(box, BodyType::Dynamic);
    EXPECT_TRUE(b->valid());
    // The local pointer keeps the object alive, so the body goes because its object left the
    // display, not because the object was destroyed. The body wrapper also outlives its Box2D body
    // and reports this through valid().
    box->removeSelf();
    frames(1);
    EXPECT_FALSE(b->valid());
    EXPECT_EQ(p.bodyCount(), 0u);
    EXPECT_EQ(p.world()->GetBodyCount(), 0);
    b->applyForce(1, 1);  // harmless on a gone body
    EXPECT_EQ(b->getLinearVelocity().x, 0);
}

TEST_F(PhysicsTest, BodiesComeAndGoAtRunTime) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 10);
    auto trash = newRect(root(), 120, 300, 100, 100);
    int events = 0;
    // The listener is added before the object has a body. It belongs to the object, which is why
    // it can outlast the removal and the new body below.
    p.addCollisionListener(trash, [&](CollisionEvent&) { ++events; });
    p.addBody(trash, BodyType::Dynamic, {.friction = 0, .bounce = 1});
    frames(10);
    float y = trash->y;
    EXPECT_GT(y, 300);
    EXPECT_TRUE(p.removeBody(trash));
    EXPECT_FALSE(p.body(trash));
    frames(10);
    EXPECT_FLOAT_EQ(trash->y, y);  // hangs still without its body
    auto b = p.addBody(trash, BodyType::Dynamic, {.friction = 0, .bounce = 1});
    // The box was already falling when its first body was removed; the new body must not inherit
    // that speed.
    EXPECT_NEAR(b->getLinearVelocity().y, 0, 1e-6);  // from rest
    // The listener on the object survives the new body.
    auto floor = newRect(root(), 120, 500, 300, 20);
    p.addBody(floor, BodyType::Static, {.friction = 0, .bounce = 1});
    // The box's underside is about 135 units above the floor's top, a fall of roughly 0.95
    // seconds, so sixty frames are just enough for the first contact.
    frames(60);
    EXPECT_GE(events, 1);
}

TEST_F(PhysicsTest, MovingAStaticObjectMovesItsBody) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    auto bar = newRect(root(), 320, 100, 250, 10);
    auto b = p.addBody(bar, BodyType::Static, {.friction = 0, .bounce = 1});
    // Only the display object is changed here. The next frame must carry its position into the
    // body, and must not write the body's old position back over it.
    bar->x = 150;
    bar->y = 600;
    frames(1);
    EXPECT_NEAR(b->box2d()->GetPosition().x * 30, 150, 1e-3);
    EXPECT_NEAR(b->box2d()->GetPosition().y * 30, 600, 1e-3);
    EXPECT_FLOAT_EQ(bar->x, 150);
    // A ball now meets the bar where it was moved to.
    auto ball = newCircle(root(), 150, 500, 10);
    auto bb = p.addBody(ball, BodyType::Dynamic, {.friction = 0, .bounce = 1, .radius = 10});
    bb->setLinearVelocity(0, 200);
    bool hit = false;
    // The flag latches, so the later end of the contact cannot clear it.
    bb->addCollisionListener([&](CollisionEvent& e) { hit = hit || (e.began() && e.other == bar); });
    frames(60);
    EXPECT_TRUE(hit);
    // The ball has 85 units to cover at 200 a second, so it meets the bar in under half a second;
    // a negative y speed afterwards means it was sent back up.
    EXPECT_LT(bb->getLinearVelocity().y, 0);
}

TEST_F(PhysicsTest, ObjectsMovedByCodeCarryDynamicBodiesAndFindContacts) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    auto enemy = newRect(root(), 300, 0, 70, 46);
    // Sensors report overlaps without pushing, so the two can pass through each other and give
    // both a began and an ended event.
    auto eb = p.addBody(enemy, BodyType::Dynamic, {.isSensor = true});
    auto bullet = newRect(root(), 300, 600, 10, 25);
    auto bb = p.addBody(bullet, BodyType::Dynamic, {.isSensor = true});
    std::vector<std::string> phases;
    p.collision.add([&](CollisionEvent& e) {
        if ((e.object1 == enemy && e.object2 == bullet) || (e.object1 == bullet && e.object2 == enemy))
            phases.push_back(e.phaseName());
    });
    // Box2D puts a body to sleep after about half a second at rest and does not update contacts
    // between two sleeping bodies. Moves made by code must therefore wake them, or the crossing
    // below would go unseen.
    frames(60);  // both asleep by now, were it not for the moves
    // Flights by code: the enemy down, the bullet up, each frame.
    for (int i = 0; i < 120; ++i) {
        // The gap closes by 13 units a frame from 600, and the half heights add up to 35.5. The
        // rectangles overlap from about the 44th frame to the 48th, well inside the 120, and meet
        // only once.
        enemy->y += 5;
        bullet->y -= 8;
        app().step();
        EXPECT_FLOAT_EQ(enemy->y, 5.f * (i + 1)) << "physics does not fight the flight";
    }
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0], "began");
    EXPECT_EQ(phases[1], "ended");
    // Sleeping is a setting of the single body: switching it off for the enemy leaves the bullet's
    // as it was.
    eb->setSleepingAllowed(false);
    EXPECT_FALSE(eb->isSleepingAllowed());
    EXPECT_TRUE(bb->isSleepingAllowed());
}

TEST_F(PhysicsTest, ForcesWakeASleepingBodyAndGravityAloneDoesNot) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    auto trash = newRect(root(), 120, 300, 100, 100);
    auto b = p.addBody(trash, BodyType::Dynamic, {.friction = 0, .bounce = 1});
    frames(60);
    EXPECT_FALSE(b->isAwake());
    p.setGravity(0, 10);
    frames(30);
    EXPECT_FLOAT_EQ(trash->y, 300);  // asleep: a change of gravity alone moves nothing
    // The force acts at the object's centre, so it gives speed without spin.
    b->applyForce(0, 10, trash->x, trash->y);
    EXPECT_TRUE(b->isAwake());
    // The body is awake now and would feel gravity, so gravity is taken away before the step; the
    // speed measured next comes from the force alone.
    p.setGravity(0, 0);
    frames(1);
    // 10 N on 11.1 kg for one step: about 0.45 units a second.
    EXPECT_NEAR(b->getLinearVelocity().y, 10 / b->mass() / 60 * 30, 1e-3);
    frames(5);
    EXPECT_NEAR(b->getLinearVelocity().y, 10 / b->mass() / 60 * 30, 1e-3) << "a force acts for one step";
    p.setGravity(0, 10);
    frames(30);
    // The same gravity that left the sleeping box in place now moves it: half a second at 300
    // units/s² is about 37 units.
    EXPECT_GT(trash->y, 310);
}

TEST_F(PhysicsTest, BodyProperties) {
    auto& p = physics();
    p.start();
    auto fly = newCircle(root(), 100, 100, 18);
    // The radius given to the body, 18.75, differs from the picture's 18, so the check on the
    // shape shows that the option wins over the drawn size.
    auto b = p.addBody(fly, BodyType::Dynamic, {.density = 0, .bounce = 0, .radius = 18.75f});
    // The world still has its default gravity, so without a scale of 0 the circle would fall
    // during the frames below.
    b->setGravityScale(0);
    b->setFixedRotation(true);
    b->setBullet(true);
    EXPECT_FLOAT_EQ(b->gravityScale(), 0);
    EXPECT_TRUE(b->isFixedRotation());
    EXPECT_TRUE(b->isBullet());
    EXPECT_NEAR(b->box2d()->GetFixtureList()->GetShape()->m_radius * 30, 18.75, 1e-4);
    frames(30);
    EXPECT_FLOAT_EQ(fly->y, 100);  // gravity scale 0
    b->setBodyType(BodyType::Kinematic);
    EXPECT_EQ(b->bodyType(), BodyType::Kinematic);
    // A kinematic body moves by its velocity alone: 30 units a second for half a second takes x
    // from 100 to 115.
    b->setLinearVelocity(30, 0);
    frames(30);
    EXPECT_NEAR(fly->x, 115, 0.5);
    b->setBodyType(BodyType::Static);
    EXPECT_EQ(b->bodyType(), BodyType::Static);
    b->setSensor(true);
    EXPECT_TRUE(b->isSensor());
    // Box2D ignores an impulse on a static body; the call only has to return.
    b->applyLinearImpulse(1, 0, fly->x, fly->y);
}

TEST_F(PhysicsTest, PolygonWithManyVerticesAndAnchorOffsets) {
    auto& p = physics();
    p.start();
    auto obj = newRect(root(), 200, 200, 60, 60);
    std::vector<Vec2> poly;
    for (int i = 0; i < 16; ++i)
        poly.push_back({30 * std::cos(i * float(M_PI) / 8), 30 * std::sin(i * float(M_PI) / 8)});
    // The points are offsets from the object's position, on a circle of radius 30 in steps of 22.5
    // degrees.
    auto b = p.addBody(obj, BodyType::Static, {.polygon = poly});
    int n = 0;
    for (b2Fixture* f = b->box2d()->GetFixtureList(); f; f = f->GetNext()) ++n;
    EXPECT_GE(n, 2);  // Box2D polygons hold 8 vertices at most
    // The outline may be split over several fixtures, so a point is inside the body if any one of
    // them contains it.
    auto at = [&](const BodyPtr& body, float x, float y) {
        for (b2Fixture* f = body->box2d()->GetFixtureList(); f; f = f->GetNext())
            if (f->TestPoint(b2Vec2(x / 30, y / 30))) return true;
        return false;
    };
    EXPECT_TRUE(at(b, 200, 200));
    EXPECT_TRUE(at(b, 228, 200));
    // The point is 25 units off on both axes, about 35 from the centre: beyond the radius of 30,
    // yet within the 60 x 60 rectangle that a body made from the drawn size would fill.
    EXPECT_FALSE(at(b, 225, 225));  // outside the circle, inside the box

    // Top-left anchor: the box lies right of and below x, y.
    auto tl = newRect(root(), 400, 400, 100, 50);
    // The anchor is set before the body is added, so the shape is built with it: x 400 to 500 and
    // y 400 to 450, instead of being centred on 400, 400.
    tl->anchorX = 0;
    tl->anchorY = 0;
    auto tb = p.addBody(tl, BodyType::Static);
    EXPECT_TRUE(at(tb, 450, 425));
    EXPECT_FALSE(at(tb, 395, 395));
}

TEST_F(PhysicsTest, OutlineFollowsTheOpaquePixels) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    fs::path dir = fs::temp_directory_path() / ("tavrello-physics-" + std::to_string(::getpid()));
    fs::create_directories(dir / "graphics");
    // A 40 x 40 picture whose opaque part is the triangle below the diagonal.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Rows are stepped by pitch, since SDL may pad a row beyond its 160 bytes of pixels.
            Uint8* q = px + y * s->pitch + x * 4;
            q[0] = 255;
            q[1] = q[2] = 0;
            // Rows run downward, so x <= y is the bottom-left half, diagonal included.
            q[3] = x <= y ? 255 : 0;
        }
    ASSERT_EQ(IMG_SavePNG(s, (dir / "graphics/tri.png").c_str()), 0);
    SDL_FreeSurface(s);
    // The asset folder is a global setting, so it is saved here and put back at the end for
    // whatever runs next in this process.
    std::string old = Paths::assetDir();
    Paths::setAssetDir(dir.string());

    auto& p = physics();
    p.start();
    // The picture covers 160 to 240 on both axes, two units to a pixel. Point 170, 230 is pixel 5,
    // 35 and opaque; 230, 170 is pixel 35, 5 and clear; 200, 205 lies just below the diagonal. An
    // outline left at the picture's own size would miss the first point.
    auto img = newImage(root(), "graphics/tri.png", 200, 200, 80, 80);  // drawn at twice its size
    auto b = p.addBody(img, BodyType::Static, {.outline = true});
    auto at = [&](float x, float y) {
        for (b2Fixture* f = b->box2d()->GetFixtureList(); f; f = f->GetNext())
            if (f->TestPoint(b2Vec2(x / 30, y / 30))) return true;
        return false;
    };
    EXPECT_TRUE(at(170, 230));   // bottom-left: opaque
    EXPECT_FALSE(at(230, 170));  // top-right: transparent
    EXPECT_TRUE(at(200, 205));
    Paths::setAssetDir(old);
    fs::remove_all(dir);
}

TEST_F(PhysicsTest, StopDestroysTheWorldAndItsBodies) {
    auto& p = physics();
    p.start();
    p.setGravity(0, 0);
    auto box = newRect(root(), 100, 100, 20, 20);
    auto b = p.addBody(box, BodyType::Dynamic);
    p.stop();
    EXPECT_FALSE(p.isStarted());
    EXPECT_FALSE(b->valid());
    EXPECT_FALSE(p.body(box));
    // Stepping the app with no world must work and leave the object where it was.
    frames(5);
    EXPECT_FLOAT_EQ(box->y, 100);
    p.start();
    EXPECT_FLOAT_EQ(p.gravity().y, 9.8f);  // a new world has the default gravity
    // The object lost its body with the old world and has to be given a new one to fall again.
    auto b2 = p.addBody(box, BodyType::Dynamic);
    frames(5);
    EXPECT_GT(box->y, 100);
    // The world goes with the app.
    App::reset();
    EXPECT_FALSE(b2->valid());
}
