/*
 * Holds the angle between vectors and the damped smoothing, whose 3D form treats each axis
 * separately.
 */
#include "engine/core/Math.h"

namespace engine {

float Vector2::Angle(Vector2 a, Vector2 b) {
    float denom = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    // A zero-length vector has no direction; returning 0 avoids the division.
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would give NaN.
    float c = math::Clamp(Dot(a, b) / denom, -1, 1);
    return std::acos(c) * math::kRad2Deg;
}

namespace math {

float SmoothTowards(float current, float target, float& velocity, float smoothTime, float deltaTime,
                    float maxSpeed) {
    // The spring's closed form, approximated by a rational function that is exact enough
    // for frame-sized steps and never overshoots the target.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the speed by shortening the distance to cover; the working target moves along with
    // it, while `original` keeps the real one.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the result has reached or passed the real target: from 0 towards 10, a result of
    // 10.2 becomes 10 with velocity 0.
    if ((original - current > 0.0f) == (result > original)) {
        result = original;
        // A zero time step would make this 0 / 0.
        velocity = deltaTime > 0 ? (result - original) / deltaTime : 0;
    }
    return result;
}

Vector3 SmoothTowards(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return {SmoothTowards(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothTowards(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothTowards(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace math
}  // namespace engine
