#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyType.h"

class b2Body;

namespace engine {

class PhysicsWorld;
class Collider2D;
class Registry;

/// Makes its object a body of the physics world: the colliders on the object and on its
/// descendants (down to the next rigid body) move with it. After each physics step the body's
/// place is written into the transform; a transform written by game code moves the body.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    /// Changing the type keeps the body's contacts going (no end and new begin).
    void SetBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    /// Kinematic when true, dynamic when false.
    void SetKinematic(bool kinematic) { SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Units per second.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Multiplies the world's gravity for this body (0: it floats).
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Mass units; the inertia follows the shapes.
    float mass() const { return mass_; }
    void SetMass(float mass);
    /// Each step the velocity is divided by (1 + step × drag).
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    /// Frozen axes hold their place against gravity, forces and pushes.
    bool freezeX() const { return freezeX_; }
    bool freezeY() const { return freezeY_; }
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeX(bool freeze);
    void SetFreezeY(bool freeze);
    void SetFreezeRotation(bool freeze);
    void SetConstraints(bool freezeX, bool freezeY, bool freezeRotation);

    /// Adds a force (mass units × units/s²) acting through the centre during the next physics
    /// step only: that step changes the velocity by force × step ÷ mass. Forces on kinematic
    /// and static bodies do nothing.
    void AddForce(Vector2 force);
    /// The force waiting for the next step.
    Vector2 pendingForce() const { return force_; }
    /// World position of the body (the object's position), units.
    Vector2 position() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Register(Registry& registry);

private:
    friend class PhysicsWorld;

    BodyType bodyType_ = BodyType::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeX_ = false, freezeY_ = false, freezeRotation_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Vector2 force_;
    // Place last written to or read from the transform, to tell a game write from our own.
    Vector2 syncedPosition_;
    float syncedRotation_ = 0;
    Vector2 frozenAt_;
    int movingIndex_ = -1;
    int frozenIndex_ = -1;
    bool pending_ = false;
    bool wanted_ = false;
    bool forceQueued_ = false;
    bool massDirty_ = false;
};

}  // namespace engine
