/*
 * Keeps a body's settings in its own fields and passes changes on to the physics side. OnEnable
 * finds the scene's PhysicsWorld and announces the body; nothing here assigns body_, so each use
 * of it allows for null. Velocity, gravity and drag go straight to the Box2D body, while type,
 * mass, constraints and forces are stored first and then reported to the world. Without a world or
 * body the fields simply hold the values.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Lightest mass a body keeps, so a zero in a file cannot divide the solver by nothing.
static constexpr float kMinMass = 1e-4f;

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Awake() {
    // Registered fields are bound straight to the members, so loaded values have not passed the
    // limits in the setters. Written as a negation, the test also catches NaN, which a plain
    // `mass_ <= 0` would let through.
    if (!(mass_ > 0)) {
        scene().log().Error("Rigidbody2D on \"" + gameObject().name() + "\": mass must be above 0, got " +
                            std::to_string(mass_));
        mass_ = kMinMass;
    }
    if (linearDrag_ < 0 || angularDrag_ < 0) {
        scene().log().Error("Rigidbody2D on \"" + gameObject().name() + "\": drag must not be negative");
        linearDrag_ = std::max(linearDrag_, 0.0f);
        angularDrag_ = std::max(angularDrag_, 0.0f);
    }
}

void Rigidbody2D::OnEnable() {
    // Looked up again at each enable and allowed to be null. OnDisable keeps the pointer, so
    // setters called on a disabled body still notify the world.
    world_ = scene().System<PhysicsWorld>();
    if (world_) world_->BodyEnabled(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->BodyDisabled(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (world_) world_->BodyTypeChanged(*this);
}

Vector2 Rigidbody2D::velocity() const {
    // With a body the simulated value wins; velocity_ holds the last value set or loaded, not the
    // current motion.
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * math::kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // Box2D turns in radians: 180 degrees per second is passed as about 3.14.
    if (body_) body_->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D skips sleeping bodies when it applies gravity, so a resting body would ignore the new
    // scale until something woke it. Gravity moves dynamic bodies only.
    if (bodyType_ == BodyType::Dynamic) body_->SetAwake(true);
}

void Rigidbody2D::SetMass(float mass) {
    // SetMass(-5) stores 0.0001. The field is written before the call so the world can read the
    // new mass from it.
    mass_ = std::max(mass, kMinMass);
    if (world_) world_->BodyMassChanged(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeX(bool freeze) {
    // Each single-axis setter passes the other two flags as they stand, so the comparison and the
    // notice to the world stay in SetConstraints.
    SetConstraints(freeze, freezeY_, freezeRotation_);
}
void Rigidbody2D::SetFreezeY(bool freeze) {
    SetConstraints(freezeX_, freeze, freezeRotation_);
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freezeX_, freezeY_, freeze);
}

void Rigidbody2D::SetConstraints(bool freezeX, bool freezeY, bool freezeRotation) {
    if (freezeX == freezeX_ && freezeY == freezeY_ && freezeRotation == freezeRotation_) return;
    freezeX_ = freezeX;
    freezeY_ = freezeY;
    freezeRotation_ = freezeRotation;
    if (world_) world_->BodyConstraintsChanged(*this);
}

void Rigidbody2D::AddForce(Vector2 force) {
    // Forces add up: (1,0) and then (2,0) leave (3,0) pending. The sum is kept here and not given
    // to body_, so it also builds up while no body exists.
    force_ += force;
    if (world_) world_->BodyForceAdded(*this);
}

Vector2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::Register(Registry& registry) {
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType_,
               "\"dynamic\" falls and is pushed, \"kinematic\" moves only as told, \"static\" stays")
        .Field("velocity", &Rigidbody2D::velocity_, "starting velocity, units/s")
        .Field("angularVelocity", &Rigidbody2D::angularVelocity_,
               "starting spin, degrees/s counter-clockwise")
        .Field("gravityScale", &Rigidbody2D::gravityScale_, "multiplies the world's gravity on this body")
        .Field("mass", &Rigidbody2D::mass_, "mass units; the inertia follows the shapes")
        .Field("linearDrag", &Rigidbody2D::linearDrag_, "slows the body's motion, per second")
        .Field("angularDrag", &Rigidbody2D::angularDrag_, "slows the body's spin, per second")
        .Field("freezeX", &Rigidbody2D::freezeX_, "holds the body's x against gravity, forces and pushes")
        .Field("freezeY", &Rigidbody2D::freezeY_, "holds the body's y against gravity, forces and pushes")
        .Field("freezeRotation", &Rigidbody2D::freezeRotation_, "holds the body's rotation");
}

}  // namespace engine
