/*
 * Keeps the list of registered animators and steps each one by the scene's frame time, in the
 * order they were added.
 */
#include "engine/render/AnimationSystem.h"

#include "engine/core/Scene.h"
#include "engine/render/Animator.h"

namespace engine {

void AnimationSystem::Add(Animator& animator) {
    if (animator.system_) return;
    animator.system_ = this;
    animators_.push_back(&animator);
    ++count_;
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.system_ != this) return;
    for (auto& a : animators_)
        if (a == &animator) {
            // Nulled rather than erased, so a removal made while OnLate loops shifts no index;
            // OnLate drops the slot afterwards.
            a = nullptr;
            break;
        }
    animator.system_ = nullptr;
    dirty_ = true;
    --count_;
}

void AnimationSystem::OnLate() {
    float dt = scene_.time().deltaTime;
    for (size_t i = 0; i < animators_.size(); ++i)
        if (Animator* a = animators_[i]) a->Advance(dt);
    if (dirty_) {
        size_t n = 0;
        for (Animator* a : animators_)
            if (a) animators_[n++] = a;
        animators_.resize(n);
        dirty_ = false;
    }
}

}  // namespace engine
