#pragma once
// Conversions between our types and Box2D's, for the physics module's own sources.
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}
/// The collider a fixture stands for; null while the fixture is being taken down.
inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace engine
