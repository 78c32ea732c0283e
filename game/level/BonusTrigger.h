#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
class Registry;
}  // namespace engine

namespace game {

class SaveManager;

/// The entrance to the bonus stage, a trigger zone in a level. Key-operated, it sends the
/// hero to the bonus stage once the level's key is taken and he has reached the zone (in
/// either order); timed, the hero must stay in the zone for 2 s, after which the level music
/// stops, the trigger's sound plays and the bonus stage loads 3 s later. Before it loads, the
/// trigger writes its checkpoint number and the score (timed: also lives, weapon and rings)
/// into the save record, so the level restarts there afterwards. Shots fired into the zone
/// vanish.
class BonusTrigger : public engine::Component {
public:
    /// Seconds the hero still has to stay in the zone (timed trigger).
    float duration = kStayTime;
    /// Hidden at start, shown once the trigger opens (a way in, a sign).
    engine::ObjectRef platform;
    /// The timed loading has begun.
    bool loadScene = false;
    /// The scene's save holder, on "Canvas".
    engine::Ref<SaveManager> save;
    /// The level music, switched off by a timed trigger when it opens; empty: the object
    /// named "SoundManager".
    engine::ObjectRef soundManager;
    /// The trigger's own audio source: off at start, on (its sound plays) when a timed trigger
    /// opens.
    engine::Ref<engine::AudioSource> source;
    /// Written to the save record: the start position the level restarts at afterwards.
    int32_t checkPointNo = 0;
    /// True: key-operated; false: timed.
    bool keyTrigger = false;
    /// Key-operated: false while the hero has reached the zone and the loading waits.
    bool canLoad = true;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Seconds the hero stays in a timed zone before it opens.
    static constexpr float kStayTime = 2;
    /// Seconds from a timed trigger's opening to the bonus stage.
    static constexpr float kTimedLoadDelay = 3;
    /// Seconds from the key's pick-up (with the zone reached) to the bonus stage.
    static constexpr float kKeyLoadDelay = 0.5f;

    static void Register(engine::Registry& registry);

private:
    engine::Routine LoadScene();
    engine::Routine LoadSceneKey();
    void ShowPlatform();
};

}  // namespace game
