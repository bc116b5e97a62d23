#include "engine/physics/Physics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Paths.h"
#include "engine/display/Image.h"

namespace eng {

namespace {
constexpr float kScale = Physics::unitsPerMetre;
constexpr float kDeg = float(M_PI) / 180.f;

b2Vec2 toWorld(float x, float y) { return {x / kScale, y / kScale}; }

float cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain; counter-clockwise (in y-up terms), collinear points dropped.
std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    p.erase(std::unique(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x == b.x && a.y == b.y; }),
            p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// Drops hull points that Box2D would weld together (closer than its slop) and re-hulls.
std::vector<Vec2> cleanHull(std::vector<Vec2> pts) {
    const float minDist = 0.01f;  // metres
    std::vector<Vec2> h = convexHull(std::move(pts));
    std::vector<Vec2> out;
    for (auto& v : h)
        if (out.empty() || std::hypot(v.x - out.back().x, v.y - out.back().y) > minDist) out.push_back(v);
    while (out.size() > 1 && std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= minDist)
        out.pop_back();
    return convexHull(out);
}

float area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

// A convex polygon (metres) as pieces of at most b2_maxPolygonVertices, fanned from vertex 0.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& h) {
    std::vector<std::vector<Vec2>> out;
    size_t n = h.size();
    if (n < 3) return out;
    if (n <= size_t(b2_maxPolygonVertices)) {
        out.push_back(h);
        return out;
    }
    for (size_t i = 1; i < n - 1;) {
        size_t end = std::min(i + size_t(b2_maxPolygonVertices) - 2, n - 1);
        std::vector<Vec2> piece{h[0]};
        for (size_t j = i; j <= end; ++j) piece.push_back(h[j]);
        out.push_back(piece);
        i = end;
    }
    return out;
}
}  // namespace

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
    static Body* body(b2Fixture* f) { return reinterpret_cast<Body*>(f->GetBody()->GetUserData().pointer); }
    Physics& p_;
};

Physics& physics() { return app().service<Physics>(); }

Physics::Physics() {
    app().addPhaseHook(App::Phase::Physics, [this](double now) { update(now); });
}

Physics::~Physics() {
    for (auto& b : order_) {
        b->body_ = nullptr;
        b->removed_ = true;
        b->physics_ = nullptr;
    }
    world_.reset();
}

void Physics::makeWorld() {
    if (world_) return;
    world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
    contacts_ = std::make_unique<Contacts>(*this);
    world_->SetContactListener(contacts_.get());
}

void Physics::start() {
    makeWorld();
    running_ = true;
    paused_ = false;
}

void Physics::pause() { paused_ = true; }

void Physics::stop() {
    for (auto& b : order_) {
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
    if (it->second->object_.expired()) return nullptr;
    return it->second;
}

BodyPtr Physics::addBody(const ObjectPtr& obj, BodyType type, const BodyOptions& o) {
    if (!obj) return nullptr;
    if (auto it = bodies_.find(obj.get()); it != bodies_.end()) {
        BodyPtr old = it->second;
        destroyBody(*old);
    }
    makeWorld();

    auto b = std::make_shared<Body>();
    b->physics_ = this;
    b->object_ = obj;
    b->raw_ = obj.get();

    b2BodyDef def;
    def.type = type == BodyType::Static ? b2_staticBody : type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
    def.position = toWorld(obj->x, obj->y);
    def.angle = obj->rotation * kDeg;
    def.userData.pointer = reinterpret_cast<uintptr_t>(b.get());
    b->body_ = world_->CreateBody(&def);
    b->lastX_ = obj->x;
    b->lastY_ = obj->y;
    b->lastRot_ = obj->rotation;

    // The object's box in the body's frame (origin at the object's x, y, unrotated).
    Affine m = Affine::rotate(-obj->rotation) * Affine::translate(-obj->x, -obj->y) * obj->localTransform();
    Rect2 box = obj->localBox();
    Vec2 c = m.apply((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2);
    float w = box.width() * std::fabs(obj->xScale), h = box.height() * std::fabs(obj->yScale);

    b2FixtureDef fd;
    fd.density = o.density;
    fd.friction = o.friction;
    fd.restitution = o.bounce;
    fd.isSensor = o.isSensor;
    // Bounce 1 stays elastic at every speed: no restitution threshold for these fixtures
    // (Box2D mixes thresholds by their minimum).
    if (o.bounce >= 1) fd.restitutionThreshold = 0;

    auto addPolygons = [&](const std::vector<Vec2>& contentPts) {
        std::vector<Vec2> metres;
        for (auto& p : contentPts) metres.push_back({p.x / kScale, p.y / kScale});
        auto hull = cleanHull(metres);
        if (hull.size() < 3 || area(hull) < 1e-5f) return false;
        bool any = false;
        for (auto& piece : splitConvex(hull)) {
            auto ph = cleanHull(piece);
            if (ph.size() < 3 || area(ph) < 1e-6f) continue;
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < ph.size(); ++i) v[i] = {ph[i].x, ph[i].y};
            b2PolygonShape shape;
            shape.Set(v, int(ph.size()));
            fd.shape = &shape;
            b->body_->CreateFixture(&fd);
            any = true;
        }
        return any;
    };

    bool made = false;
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
            float sx = box.width() * obj->xScale / iw, sy = box.height() * obj->yScale / ih;
            std::vector<Vec2> pts;
            for (auto& p : hull) pts.push_back({c.x + p.x * sx, c.y + p.y * sy});
            made = addPolygons(pts);
        }
    }
    if (!made) {
        b2PolygonShape shape;
        shape.SetAsBox(std::max(w, 0.1f) / 2 / kScale, std::max(h, 0.1f) / 2 / kScale, toWorld(c.x, c.y), 0);
        fd.shape = &shape;
        b->body_->CreateFixture(&fd);
    }

    bodies_[obj.get()] = b;
    order_.push_back(b);
    return b;
}

void Physics::destroyBody(Body& b) {
    if (b.body_ && world_) {
        for (auto it = touching_.begin(); it != touching_.end();)
            it = (it->first.a == &b || it->first.b == &b) ? touching_.erase(it) : std::next(it);
        destroying_ = true;  // no "ended" for the contacts that go with it
        world_->DestroyBody(b.body_);
        destroying_ = false;
    }
    b.body_ = nullptr;
    b.removed_ = true;
    auto it = bodies_.find(b.raw_);
    if (it != bodies_.end() && it->second.get() == &b) bodies_.erase(it);
    std::erase_if(order_, [&](const BodyPtr& p) { return p.get() == &b; });
}

bool Physics::removeBody(DisplayObject* obj) {
    auto it = bodies_.find(obj);
    if (it == bodies_.end()) return false;
    BodyPtr b = it->second;
    if (dispatching_) {
        b->removed_ = true;  // destroyed after the dispatch
        bodies_.erase(it);
        return true;
    }
    destroyBody(*b);
    return true;
}

void Physics::sweep() {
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
    PairKey key{std::min(a, b), std::max(a, b)};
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
    auto events = std::move(pending_);
    pending_.clear();
    dispatching_ = true;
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

void Physics::update(double) {
    sweep();
    if (!world_) return;
    syncFromObjects();
    if (running_ && !paused_) world_->Step(timeStep, 8, 3);
    syncToObjects();
    dispatch();
    sweep();  // bodies removed in the callbacks, after the step
}

ListenerId Physics::addCollisionListener(const ObjectPtr& obj, CollisionFn fn) {
    if (!obj) return 0;
    auto& slot = listeners_[obj.get()];
    if (!slot || slot->object.lock() != obj) {
        slot = std::make_shared<ObjectListeners>();
        slot->object = obj;
    }
    return slot->list.add(std::move(fn));
}

bool Physics::removeCollisionListener(const ObjectPtr& obj, ListenerId id) {
    if (!obj) return false;
    auto it = listeners_.find(obj.get());
    return it != listeners_.end() && it->second->list.remove(id);
}

void Physics::removeCollisionListeners(const ObjectPtr& obj) {
    if (!obj) return;
    if (auto it = listeners_.find(obj.get()); it != listeners_.end()) {
        it->second->list.clear();
        listeners_.erase(it);
    }
}

std::vector<Vec2> Physics::traceOutline(const std::string& assetPath, int* imageW, int* imageH) {
    struct Traced {
        std::vector<Vec2> hull;
        int w = 0, h = 0;
    };
    static std::map<std::string, Traced> cache;  // pure data, safe across App resets
    std::string full = Paths::asset(assetPath);
    auto it = cache.find(full);
    if (it == cache.end()) {
        Traced t;
        if (SDL_Surface* s = IMG_Load(full.c_str())) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)) {
                t.w = rgba->w;
                t.h = rgba->h;
                std::vector<Vec2> pts;
                SDL_LockSurface(rgba);
                for (int y = 0; y < rgba->h; ++y) {
                    auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                    int lo = -1, hi = -1;
                    for (int x = 0; x < rgba->w; ++x)
                        if (row[x * 4 + 3] >= 128) {
                            if (lo < 0) lo = x;
                            hi = x;
                        }
                    if (lo < 0) continue;
                    float cx = rgba->w / 2.f, cy = rgba->h / 2.f;
                    pts.push_back({lo - cx, y - cy});
                    pts.push_back({lo - cx, y + 1 - cy});
                    pts.push_back({hi + 1 - cx, y - cy});
                    pts.push_back({hi + 1 - cx, y + 1 - cy});
                }
                SDL_UnlockSurface(rgba);
                t.hull = convexHull(pts);
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(s);
        }
        it = cache.emplace(full, std::move(t)).first;
    }
    if (imageW) *imageW = it->second.w;
    if (imageH) *imageH = it->second.h;
    return it->second.hull;
}

// ---- Body ----

void Body::setLinearVelocity(float vx, float vy) {
    if (valid()) body_->SetLinearVelocity(toWorld(vx, vy));
}
Vec2 Body::getLinearVelocity() const {
    if (!valid()) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * kScale, v.y * kScale};
}
void Body::applyForce(float fx, float fy, float px, float py) {
    if (valid()) body_->ApplyForce(b2Vec2(fx, fy), toWorld(px, py), true);
}
void Body::applyForce(float fx, float fy) {
    if (valid()) body_->ApplyForceToCenter(b2Vec2(fx, fy), true);
}
void Body::applyLinearImpulse(float ix, float iy, float px, float py) {
    if (valid()) body_->ApplyLinearImpulse(b2Vec2(ix, iy), toWorld(px, py), true);
}
void Body::applyTorque(float t) {
    if (valid()) body_->ApplyTorque(t, true);
}
void Body::applyAngularImpulse(float i) {
    if (valid()) body_->ApplyAngularImpulse(i, true);
}
void Body::setAngularVelocity(float d) {
    if (valid()) body_->SetAngularVelocity(d * kDeg);
}
float Body::angularVelocity() const { return valid() ? body_->GetAngularVelocity() / kDeg : 0.f; }
void Body::setGravityScale(float s) {
    if (valid()) body_->SetGravityScale(s);
}
float Body::gravityScale() const { return valid() ? body_->GetGravityScale() : 0.f; }
void Body::setFixedRotation(bool on) {
    if (valid()) body_->SetFixedRotation(on);
}
bool Body::isFixedRotation() const { return valid() && body_->IsFixedRotation(); }
void Body::setSleepingAllowed(bool on) {
    if (valid()) body_->SetSleepingAllowed(on);
}
bool Body::isSleepingAllowed() const { return valid() && body_->IsSleepingAllowed(); }
void Body::setAwake(bool on) {
    if (valid()) body_->SetAwake(on);
}
bool Body::isAwake() const { return valid() && body_->IsAwake(); }
void Body::setBullet(bool on) {
    if (valid()) body_->SetBullet(on);
}
bool Body::isBullet() const { return valid() && body_->IsBullet(); }
void Body::setSensor(bool on) {
    if (!valid()) return;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
}
bool Body::isSensor() const { return valid() && body_->GetFixtureList() && body_->GetFixtureList()->IsSensor(); }
void Body::setBodyType(BodyType t) {
    if (!valid()) return;
    body_->SetType(t == BodyType::Static ? b2_staticBody : t == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
}
BodyType Body::bodyType() const {
    if (!valid()) return BodyType::Static;
    switch (body_->GetType()) {
        case b2_dynamicBody: return BodyType::Dynamic;
        case b2_kinematicBody: return BodyType::Kinematic;
        default: return BodyType::Static;
    }
}
void Body::setLinearDamping(float d) {
    if (valid()) body_->SetLinearDamping(d);
}
void Body::setAngularDamping(float d) {
    if (valid()) body_->SetAngularDamping(d);
}
float Body::mass() const { return valid() ? body_->GetMass() : 0.f; }

ListenerId Body::addCollisionListener(CollisionFn fn) {
    auto obj = object();
    if (!physics_ || !obj) return 0;
    return physics_->addCollisionListener(obj, std::move(fn));
}

}  // namespace eng
