/*
 * Ties display objects to Box2D bodies and runs the simulation once a frame from a phase hook.
 * Object positions go into the world before the step and come back after it, with the last written
 * values kept so that outside moves show up. Contact callbacks only queue events during the step;
 * dispatch hands them to listeners afterwards, when bodies may be changed. Bodies are indexed by
 * object address in bodies_ and owned in creation order by order_, and destroyBody keeps these and
 * the contact counts in agreement.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/display/Image.h"
#include "engine/physics/Hull.h"
#include "engine/physics/Units.h"

namespace eng {

using namespace physicsunits;

// Forwards Box2D's contact callbacks as pairs of Body handles. While destroying_ is set they are
// dropped, because DestroyBody reports an end for each touching contact of the body.
class Physics::Contacts : public b2ContactListener {
public:
    explicit Contacts(Physics& p) : p_(p) {}
    void BeginContact(b2Contact* c) override {
        if (!p_.destroying_) p_.beginContact(body(c->GetFixtureA()), body(c->GetFixtureB()));
    }
    void EndContact(b2Contact* c) override {
        if (!p_.destroying_) p_.endContact(body(c->GetFixtureA()), body(c->GetFixtureB()));
    }

private:
    // The pointer was put in the user data by addBody. It holds as long as the b2Body does, since
    // order_ keeps the Body alive until destroyBody or stop.
    static Body* body(b2Fixture* f) { return reinterpret_cast<Body*>(f->GetBody()->GetUserData().pointer); }
    Physics& p_;
};

Physics& physics() { return app().service<Physics>(); }

Physics::Physics() {
    app().addPhaseHook(App::Phase::Physics, [this](double now) { update(now); });
}

// Handles held by the game may outlive the manager, so each is cut loose from it first.
Physics::~Physics() {
    for (auto& b : order_) {
        b->body_ = nullptr;
        b->removed_ = true;
        b->physics_ = nullptr;
    }
    // The world must go before contacts_, its listener. Members are destroyed in reverse order of
    // declaration, which would take the listener first.
    world_.reset();
}

void Physics::makeWorld() {
    if (world_) return;
    world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
    contacts_ = std::make_unique<Contacts>(*this);
    world_->SetContactListener(contacts_.get());
}

// addBody can make the world earlier; its bodies then stay still until this sets running_.
void Physics::start() {
    makeWorld();
    running_ = true;
    paused_ = false;
}

void Physics::pause() { paused_ = true; }

// Per-object listeners are kept, so they work again for bodies added to the next world. When
// called from a collision callback, the missing world makes dispatch skip the remaining events.
void Physics::stop() {
    for (auto& b : order_) {
        // Handles are emptied before the world frees the bodies they point to.
        b->body_ = nullptr;
        b->removed_ = true;
    }
    bodies_.clear();
    order_.clear();
    touching_.clear();
    pending_.clear();
    world_.reset();  // frees every Box2D body; no callbacks
    running_ = paused_ = false;
    gravity_ = {0, 9.8f};  // a new world starts with the default gravity
}

void Physics::setGravity(float gx, float gy) {
    gravity_ = {gx, gy};
    if (world_) world_->SetGravity(b2Vec2(gx, gy));  // wakes nobody, as in Box2D
}

BodyPtr Physics::shared(Body* b) const { return b ? b->shared_from_this() : nullptr; }

BodyPtr Physics::body(const DisplayObject* obj) const {
    auto it = bodies_.find(obj);
    if (it == bodies_.end() || !it->second->valid()) return nullptr;
    // The key is a bare address, which a new object may reuse before sweep has cleared the old
    // entry. The weak pointer tells them apart.
    if (it->second->object_.expired()) return nullptr;
    return it->second;
}

BodyPtr Physics::addBody(const ObjectPtr& obj, BodyType type, const BodyOptions& o) {
    if (!obj) return nullptr;
    if (auto it = bodies_.find(obj.get()); it != bodies_.end()) {
        // A reference of our own: destroyBody takes the body out of both containers, which could
        // otherwise free it in the middle of the call.
        BodyPtr old = it->second;
        destroyBody(*old);
    }
    makeWorld();

    auto b = std::make_shared<Body>();
    b->physics_ = this;
    b->object_ = obj;
    // Kept besides the weak pointer as the key into bodies_, which is still needed once the object
    // has died.
    b->raw_ = obj.get();

    b2BodyDef def;
    def.type = type == BodyType::Static ? b2_staticBody : type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    def.position = toWorld(obj->x, obj->y);
    def.angle = obj->rotation * kDeg;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b.get());
    b->body_ = world_->CreateBody(&def);
    // Start from the object's present state, or the first syncFromObjects would take it for a
    // move.
    b->lastX_ = obj->x;
    b->lastY_ = obj->y;
    b->lastRot_ = obj->rotation;

    // The object's box in the body's frame (origin at the object's x, y, unrotated).
    Affine m = Affine::rotate(-obj->rotation) * Affine::translate(-obj->x, -obj->y) * obj->localTransform();
    Rect2 box = obj->localBox();
    // The centre of the box relative to the body's origin; it isn't zero when the object's anchor
    // is off centre. Each shape below is placed around it.
    Vec2 c = m.apply((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    // Sizes drop the sign of the scale: a box 100 wide at xScale -2 is 200 wide.
    float w = box.width() * std::fabs(obj->xScale), h = box.height() * std::fabs(obj->yScale);

    b2FixtureDef fd;
    fd.density = o.density;
    fd.friction = o.friction;
    fd.restitution = o.bounce;
    fd.isSensor = o.isSensor;
    // Bounce 1 stays elastic at every speed: no restitution threshold for these fixtures
    // (Box2D mixes thresholds by their minimum).
    if (o.bounce >= 1) fd.restitutionThreshold = 0;

    // Adds the points as one or more fixtures and tells whether any was made. Conversion to metres
    // comes first because cleanHull measures its distances in metres.
    auto addPolygons = [&](const std::vector<Vec2>& contentPts) {
        std::vector<Vec2> metres;
        for (auto& p : contentPts) metres.push_back({p.x / kScale, p.y / kScale});
        auto hull = geometry::cleanHull(metres);
        if (hull.size() < 3 || geometry::area(hull) < 1e-5f) return false;
        bool any = false;
        for (auto& piece : geometry::splitConvex(hull)) {
            // A fan piece can be a thin sliver even when the whole polygon is sound, so each is
            // cleaned and checked again; a bad one is left out without failing the rest.
            auto ph = geometry::cleanHull(piece);
            if (ph.size() < 3 || geometry::area(ph) < 1e-6f) continue;
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < ph.size(); ++i) v[i] = {ph[i].x, ph[i].y};
            b2PolygonShape shape;
            shape.Set(v, int(ph.size()));
            fd.shape = &shape;
            // Box2D clones the shape, so a local one will do.
            b->body_->CreateFixture(&fd);
            any = true;
        }
        return any;
    };

    bool made = false;
    // The first option set wins: radius, then polygon, then outline. A polygon or outline that
    // yields no fixture falls through to the box, so the body still gets a shape.
    if (o.radius > 0) {
        b2CircleShape circle;
        circle.m_p = toWorld(c.x, c.y);
        circle.m_radius = o.radius / kScale;
        fd.shape = &circle;
        b->body_->CreateFixture(&fd);
        made = true;
    } else if (!o.polygon.empty()) {
        std::vector<Vec2> pts;
        for (auto& v : o.polygon) pts.push_back({c.x + v.x, c.y + v.y});
        made = addPolygons(pts);
    } else if (o.outline) {
        std::string path = o.outlineImage;
        if (path.empty())
            if (auto* img = dynamic_cast<Image*>(obj.get())) path = img->path();
        int iw = 0, ih = 0;
        auto hull = path.empty() ? std::vector<Vec2>{} : traceOutline(path, &iw, &ih);
        if (hull.size() >= 3 && iw > 0 && ih > 0) {
            // The scale keeps its sign here so that a flipped picture gets a mirrored outline: 64
            // pixels on a box 32 wide at xScale -1 gives -0.5. Hulling the points again puts the
            // winding right.
            float sx = box.width() * obj->xScale / iw, sy = box.height() * obj->yScale / ih;
            std::vector<Vec2> pts;
            for (auto& p : hull) pts.push_back({c.x + p.x * sx, c.y + p.y * sy});
            made = addPolygons(pts);
        }
    }
    if (!made) {
        b2PolygonShape shape;
        // SetAsBox takes half sizes in metres: 60 units wide becomes 60 / 2 / 30 = 1. The 0.1
        // minimum keeps an object without width or height from giving an empty polygon.
        shape.SetAsBox(std::max(w, 0.1f) / 2 / kScale, std::max(h, 0.1f) / 2 / kScale, toWorld(c.x, c.y), 0);
        fd.shape = &shape;
        b->body_->CreateFixture(&fd);
    }

    bodies_[obj.get()] = b;
    order_.push_back(b);
    return b;
}

// The caller must hold a BodyPtr to b, as the last line may drop the final stored reference. Must
// not run inside the world step, where Box2D is locked.
void Physics::destroyBody(Body& b) {
    if (b.body_ && world_) {
        // Counts left behind would be found by a later Body that happens to get the same address.
        for (auto it = touching_.begin(); it != touching_.end();)
            it = (it->first.a == &b || it->first.b == &b) ? touching_.erase(it) : std::next(it);
        destroying_ = true;  // no "ended" for the contacts that go with it
        world_->DestroyBody(b.body_);
        destroying_ = false;
    }
    b.body_ = nullptr;
    b.removed_ = true;
    auto it = bodies_.find(b.raw_);
    // The entry may belong to a newer body: a callback can remove this one and add another for the
    // same object before sweep gets here.
    if (it != bodies_.end() && it->second.get() == &b) bodies_.erase(it);
    std::erase_if(order_, [&](const BodyPtr& p) { return p.get() == &b; });
}

bool Physics::removeBody(DisplayObject* obj) {
    auto it = bodies_.find(obj);
    if (it == bodies_.end()) return false;
    BodyPtr b = it->second;
    if (dispatching_) {
        // The flag alone makes valid() false, so further events for the body are skipped. It stays
        // in order_, where sweep finds it, while the freed entry lets the object take a new body
        // at once.
        b->removed_ = true;  // destroyed after the dispatch
        bodies_.erase(it);
        return true;
    }
    destroyBody(*b);
    return true;
}

void Physics::sweep() {
    // A copy, as destroyBody erases from order_ during the loop; it also keeps each body alive
    // through its own destruction.
    auto bodies = order_;
    for (auto& b : bodies) {
        auto obj = b->object_.lock();
        if (!obj || obj->removed() || b->removed_) destroyBody(*b);
    }
    for (auto it = listeners_.begin(); it != listeners_.end();) {
        auto obj = it->second->object.lock();
        it = (!obj || obj->removed()) ? listeners_.erase(it) : std::next(it);
    }
}

void Physics::syncFromObjects() {
    for (auto& b : order_) {
        if (!b->valid()) continue;
        auto obj = b->object_.lock();
        if (!obj) continue;
        // Exact comparison works because syncToObjects stores the very values it wrote, so any
        // difference came from elsewhere.
        if (obj->x == b->lastX_ && obj->y == b->lastY_ && obj->rotation == b->lastRot_) continue;
        b->body_->SetTransform(toWorld(obj->x, obj->y), obj->rotation * kDeg);
        if (b->body_->GetType() != b2_staticBody) b->body_->SetAwake(true);
        b->lastX_ = obj->x;
        b->lastY_ = obj->y;
        b->lastRot_ = obj->rotation;
    }
}

void Physics::syncToObjects() {
    for (auto& b : order_) {
        // The step doesn't move static bodies, and leaving them out spares their objects a
        // rounding trip through metres.
        if (!b->valid() || b->body_->GetType() == b2_staticBody) continue;
        auto obj = b->object_.lock();
        if (!obj) continue;
        const b2Vec2& p = b->body_->GetPosition();
        obj->x = p.x * kScale;
        obj->y = p.y * kScale;
        obj->rotation = b->body_->GetAngle() / kDeg;
        b->lastX_ = obj->x;
        b->lastY_ = obj->y;
        b->lastRot_ = obj->rotation;
    }
}

void Physics::beginContact(Body* a, Body* b) {
    if (!a || !b) return;
    // Ordered by address, so that A touching B and B touching A share one count.
    PairKey key{std::min(a, b), std::max(a, b)};
    // Only the first fixture contact of a pair is news. A ball on two pieces counts 1, 2, then 1,
    // 0 as it leaves: "began" at the first 1, "ended" at 0. The queued handles keep both bodies
    // alive until dispatch.
    if (++touching_[key] == 1) pending_.push_back({CollisionPhase::Began, shared(a), shared(b)});
}

void Physics::endContact(Body* a, Body* b) {
    if (!a || !b) return;
    PairKey key{std::min(a, b), std::max(a, b)};
    auto it = touching_.find(key);
    if (it == touching_.end()) return;
    if (--it->second <= 0) {
        touching_.erase(it);
        pending_.push_back({CollisionPhase::Ended, shared(a), shared(b)});
    }
}

void Physics::dispatch() {
    if (pending_.empty()) return;
    // Taken out of the queue first: a callback that causes new contact events adds them to the
    // fresh one, for the next dispatch, instead of disturbing this loop.
    auto events = std::move(pending_);
    pending_.clear();
    dispatching_ = true;
    // Asked again before each round of listeners, since the one before may have removed a body or
    // an object, or stopped physics.
    auto alive = [&](const Pending& p, ObjectPtr& o1, ObjectPtr& o2) {
        if (!world_ || !p.a->valid() || !p.b->valid()) return false;
        o1 = p.a->object();
        o2 = p.b->object();
        return o1 && o2 && !o1->removed() && !o2->removed();
    };
    for (auto& p : events) {
        ObjectPtr o1, o2;
        if (!alive(p, o1, o2)) continue;
        CollisionEvent ev;
        ev.phase = p.phase;
        ev.object1 = o1;
        ev.object2 = o2;
        ev.body1 = p.a;
        ev.body2 = p.b;
        for (int side = 0; side < 2; ++side) {
            if (!alive(p, o1, o2)) break;
            const ObjectPtr& self = side == 0 ? o1 : o2;
            auto it = listeners_.find(self.get());
            // The second test rejects a list left by a dead object whose address has been reused.
            if (it == listeners_.end() || it->second->object.lock() != self) continue;
            auto lst = it->second;  // a listener may remove the list's entry
            ev.target = self;
            ev.other = side == 0 ? o2 : o1;
            lst->list.dispatch(ev);
        }
        if (!alive(p, o1, o2)) continue;
        ev.target = nullptr;
        ev.other = nullptr;
        collision.dispatch(ev);
    }
    dispatching_ = false;
}

// The order matters: dead bodies leave before the step, outside moves enter it, and listeners see
// objects already in their new places. While paused only the step is left out, so moved objects
// still carry their bodies along.
void Physics::update(double) {
    sweep();
    if (!world_) return;
    syncFromObjects();
    if (running_ && !paused_) world_->Step(timeStep, 8, 3);
    syncToObjects();
    dispatch();
    sweep();  // bodies removed in the callbacks, after the step
}

Physics::ObjectListeners* Physics::listenersOf(const ObjectPtr& obj) {
    auto& slot = listeners_[obj.get()];
    // An entry whose owner differs is a leftover from an earlier object at this address; it is
    // replaced so that its listeners don't pass to the new one.
    if (!slot || slot->object.lock() != obj) {
        slot = std::make_shared<ObjectListeners>();
        slot->object = obj;
    }
    return slot.get();
}

void Physics::addCollisionListener(const ObjectPtr& obj, CollisionFn fn) {
    if (obj) listenersOf(obj)->list.add(std::move(fn));
}

void Physics::removeCollisionListeners(const ObjectPtr& obj) {
    if (!obj) return;
    if (auto it = listeners_.find(obj.get()); it != listeners_.end()) {
        // Cleared as well as erased, because a dispatch in progress may hold its own reference to
        // this list.
        it->second->list.clear();
        listeners_.erase(it);
    }
}

}  // namespace eng
