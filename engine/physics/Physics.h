#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Listeners.h"
#include "engine/core/Types.h"
#include "engine/display/Object.h"

class b2World;
class b2Body;

namespace eng {

// Box2D 2.4 behind a small API. Scale: 30 content units to the metre; densities in kg/m²,
// forces in newtons, gravity in m/s², velocities in content units per second.
//
// Every frame, in App::Phase::Physics:
//   1. bodies of removed objects (removeSelf, or objects no longer alive) are destroyed;
//   2. objects moved by code or transitions (their x, y or rotation differ from what physics
//      last wrote) carry their bodies along (SetTransform, and the body is woken);
//   3. one fixed step of 1/60 s (velocity iterations 8, position iterations 3), while running;
//   4. display objects follow their bodies (x, y, rotation);
//   5. the contacts collected during the step are dispatched: per-object listeners of both
//      objects, then the app-wide `collision` list. A body pair counts as one contact however
//      many fixtures touch (a traced outline has several), so began and ended come once a pair.
//   6. bodies removed in those callbacks (removeBody, removeSelf) are destroyed now, after the
//      step; no event is dispatched for them once they are removed.
// Box2D bodies are never destroyed inside the step. The world goes with stop() and with the app.

class Body;
using BodyPtr = std::shared_ptr<Body>;

enum class BodyType { Static, Dynamic, Kinematic };
enum class CollisionPhase { Began, Ended };

struct BodyOptions {
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool isSensor = false;
    // Shape: the object's box (default), a circle of this radius, a convex polygon (content
    // units, relative to the object's centre), or the opaque outline of its image.
    float radius = 0;
    std::vector<Vec2> polygon{};
    bool outline = false;
    // Image to trace for the outline (asset-relative); empty: the object's own image.
    std::string outlineImage{};
};

struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Began;
    ObjectPtr object1, object2;
    BodyPtr body1, body2;
    // Per-object listeners: the listening object and the other one (app-wide: object1, object2).
    ObjectPtr target, other;
    bool began() const { return phase == CollisionPhase::Began; }
    bool ended() const { return phase == CollisionPhase::Ended; }
    const char* phaseName() const { return began() ? "began" : "ended"; }
};
using CollisionFn = std::function<void(CollisionEvent&)>;

class Physics;

// Handle of one body. It stays safe to use after the body is gone (calls then do nothing and
// queries give zero/false); valid() tells.
class Body : public std::enable_shared_from_this<Body> {
public:
    bool valid() const { return body_ != nullptr && !removed_; }
    ObjectPtr object() const { return object_.lock(); }

    void setLinearVelocity(float vx, float vy);
    Vec2 getLinearVelocity() const;
    // Newtons at a content point; acts for one step and wakes the body.
    void applyForce(float fx, float fy, float px, float py);
    void applyForce(float fx, float fy);  // at the centre of mass
    // Newton-seconds at a content point.
    void applyLinearImpulse(float ix, float iy, float px, float py);
    void applyTorque(float t);
    void applyAngularImpulse(float i);
    // Degrees per second, clockwise.
    void setAngularVelocity(float degPerSec);
    float angularVelocity() const;
    void setGravityScale(float s);
    float gravityScale() const;
    void setFixedRotation(bool on);
    bool isFixedRotation() const;
    void setSleepingAllowed(bool on);
    bool isSleepingAllowed() const;
    void setAwake(bool on);
    bool isAwake() const;
    void setBullet(bool on);
    bool isBullet() const;
    void setSensor(bool on);
    bool isSensor() const;
    void setBodyType(BodyType t);
    BodyType bodyType() const;
    void setLinearDamping(float d);
    void setAngularDamping(float d);
    float mass() const;  // kg

    // A collision listener on this body's object (kept across removeBody/addBody).
    void addCollisionListener(CollisionFn fn);
    b2Body* box2d() const { return body_; }

private:
    friend class Physics;
    Physics* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::weak_ptr<DisplayObject> object_;
    DisplayObject* raw_ = nullptr;
    bool removed_ = false;                       // removeBody called; destroyed at the next safe point
    float lastX_ = 0, lastY_ = 0, lastRot_ = 0;  // what physics last wrote to the object
};

class Physics {
public:
    static constexpr float unitsPerMetre = 30;
    static constexpr float timeStep = 1.f / 60.f;

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // start makes the world (or resumes a paused one); stop destroys it with every body
    // (objects stay, bodyless); pause keeps it but steps no more.
    void start();
    void stop();
    void pause();
    bool isRunning() const { return running_ && !paused_; }
    bool isStarted() const { return world_ != nullptr; }

    void setGravity(float gx, float gy);
    Vec2 gravity() const { return gravity_; }

    // Makes a body for the object (replacing one it had). Makes the world when there is none.
    BodyPtr addBody(const ObjectPtr& obj, BodyType type, const BodyOptions& options = {});
    // Inside a collision callback the body is destroyed after the dispatch; else at once.
    bool removeBody(DisplayObject* obj);
    bool removeBody(const ObjectPtr& obj) { return removeBody(obj.get()); }
    BodyPtr body(const DisplayObject* obj) const;
    BodyPtr body(const ObjectPtr& obj) const { return body(obj.get()); }
    size_t bodyCount() const { return bodies_.size(); }

    // App-wide collision listeners.
    ListenerList<CollisionEvent> collision;
    // Per-object listeners, kept while the object lives, whether it has a body or not, until
    // removeCollisionListeners.
    void addCollisionListener(const ObjectPtr& obj, CollisionFn fn);
    void removeCollisionListeners(const ObjectPtr& obj);

    // The frame's work (see above); App::Phase::Physics.
    void update(double now);

    // Convex hull of the opaque pixels of a picture (alpha >= 128), in pixels about its centre.
    static std::vector<Vec2> traceOutline(const std::string& assetPath, int* imageW = nullptr, int* imageH = nullptr);

    b2World* world() const { return world_.get(); }

private:
    friend class Body;
    class Contacts;
    struct PairKey {
        Body* a;
        Body* b;
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Pending {
        CollisionPhase phase;
        BodyPtr a, b;
    };
    struct ObjectListeners {
        std::weak_ptr<DisplayObject> object;
        ListenerList<CollisionEvent> list;
    };
    ObjectListeners* listenersOf(const ObjectPtr& obj);

    void makeWorld();
    void destroyBody(Body& b);
    void sweep();
    void syncFromObjects();
    void syncToObjects();
    void dispatch();
    void beginContact(Body* a, Body* b);
    void endContact(Body* a, Body* b);
    BodyPtr shared(Body* b) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Contacts> contacts_;
    Vec2 gravity_{0, 9.8f};
    bool running_ = false, paused_ = false;
    bool dispatching_ = false, destroying_ = false;
    std::unordered_map<const DisplayObject*, BodyPtr> bodies_;
    std::vector<BodyPtr> order_;  // bodies in the order they were made
    std::map<PairKey, int> touching_;
    std::vector<Pending> pending_;
    std::unordered_map<const DisplayObject*, std::shared_ptr<ObjectListeners>> listeners_;
};

Physics& physics();

}  // namespace eng

// Usage:
//     eng::physics().start();
//     auto ball = eng::newCircle(view, 320, 100, 20);
//     auto body = eng::physics().addBody(ball, eng::BodyType::Dynamic, {.bounce = 0.8f, .radius = 20});
//     body->addCollisionListener([](eng::CollisionEvent& ev) { if (ev.began()) hit(ev.other); });
//     eng::physics().stop();  // with the level
