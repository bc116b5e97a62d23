// The body handle: every call is safe on a body that is gone.
#include <box2d/box2d.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Units.h"

namespace eng {

using namespace physicsunits;

// The velocity goes through the same content-to-metre conversion as a position, since the scale is
// the same per second. Box2D ignores the call on a static body.
void Body::setLinearVelocity(float vx, float vy) {
    if (valid()) body_->SetLinearVelocity(toWorld(vx, vy));
}
Vec2 Body::getLinearVelocity() const {
    if (!valid()) return {};
    b2Vec2 v = body_->GetLinearVelocity();
    // Back from metres to content units: 2 m/s reads as 60 units per second at 30 units to the
    // metre.
    return {v.x * kScale, v.y * kScale};
}
void Body::applyForce(float fx, float fy, float px, float py) {
    // Only the point is converted; the force is already in newtons. A point away from the centre
    // of mass also turns the body.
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
    // Box2D works in radians: 180 degrees per second goes in as about 3.14.
    if (valid()) body_->SetAngularVelocity(d * kDeg);
}
float Body::angularVelocity() const { return valid() ? body_->GetAngularVelocity() / kDeg : 0.f; }
void Body::setGravityScale(float s) {
    if (valid()) body_->SetGravityScale(s);
}
float Body::gravityScale() const { return valid() ? body_->GetGravityScale() : 0.f; }
void Body::setFixedRotation(bool on) {
    // A change of this flag makes Box2D zero the angular velocity and work out the mass data
    // again.
    if (valid()) body_->SetFixedRotation(on);
}
bool Body::isFixedRotation() const { return valid() && body_->IsFixedRotation(); }
void Body::setSleepingAllowed(bool on) {
    // Turning sleep off also wakes the body.
    if (valid()) body_->SetSleepingAllowed(on);
}
bool Body::isSleepingAllowed() const { return valid() && body_->IsSleepingAllowed(); }
void Body::setAwake(bool on) {
    // Putting a body to sleep zeroes its velocities and the forces gathered on it, so waking it
    // later doesn't resume the motion.
    if (valid()) body_->SetAwake(on);
}
bool Body::isAwake() const { return valid() && body_->IsAwake(); }
void Body::setBullet(bool on) {
    if (valid()) body_->SetBullet(on);
}
bool Body::isBullet() const { return valid() && body_->IsBullet(); }
void Body::setSensor(bool on) {
    if (!valid()) return;
    // The flag belongs to the fixture, and a split polygon has several, so each must change. That
    // lets isSensor look at the first one alone.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetSensor(on);
}
bool Body::isSensor() const { return valid() && body_->GetFixtureList() && body_->GetFixtureList()->IsSensor(); }
void Body::setBodyType(BodyType t) {
    if (!valid()) return;
    // Box2D drops the body's contacts on a change of type, so an "ended" may be queued here,
    // outside the step, and goes out with the next dispatch.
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

// Checks the manager and the object rather than valid(): listeners are stored by object, so one
// can be added through a handle whose body is already gone.
void Body::addCollisionListener(CollisionFn fn) {
    auto obj = object();
    if (physics_ && obj) physics_->addCollisionListener(obj, std::move(fn));
}

}  // namespace eng
