#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneSystem.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

class Scene;

/// The scene's way to the advertising SDK: `AdvertService::Of(scene())`. Every completion
/// and event the game receives runs on the main thread in the UI phase of a frame (where
/// button handlers run), never inside the call that asked for it: the earliest is the next
/// frame's. While an advert is on the screen game time stands still and the game's sound
/// holds, in whatever scene is running; that is no loss of focus.
///
/// The backend is chosen at start-up (offline unless the app or a test says otherwise) and
/// lives as long as the engine: adverts outlast scene loads, as on a phone.
class AdvertService final : public SceneSystem, private AdvertEvents {
public:
    using LoadDone = AdvertisingBackend::LoadDone;

    AdvertService(Scene& scene, std::shared_ptr<AdvertisingBackend> backend);
    ~AdvertService() override;
    /// The scene's service, or null when none is installed.
    static AdvertService* Of(Scene& scene);

    void Initialize(std::function<void()> done);
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, LoadDone done);
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request, LoadDone done);
    /// Releases the advert; nothing it does reaches the game any more.
    void Destroy(const std::shared_ptr<Advert>& advert);
    bool CanShow(const std::shared_ptr<Advert>& advert) const;
    /// Shows an interstitial. Ignored (false) for an empty or destroyed advert, or while
    /// another is on the screen.
    bool Show(const std::shared_ptr<Advert>& advert);
    /// Shows a rewarded advert; `onReward` runs once the user has earned the reward.
    bool Show(const std::shared_ptr<Advert>& advert, std::function<void(const AdReward&)> onReward);

    /// An advert is on the screen (from Show until its closed or failed event reaches the game).
    bool showing() const { return showing_ != nullptr; }
    const std::shared_ptr<Advert>& shown() const { return showing_; }

    /// Replaces the backend (the app's --ads choice, a test's scripted one).
    void Use(std::shared_ptr<AdvertisingBackend> backend);
    AdvertisingBackend& backend() { return *backend_; }

    /// Delivers what the SDK reported since the last frame.
    void OnUi() override;
    /// Before the widgets: what a button asks for this frame is answered in a later one.
    int Order() const override { return -10; }

private:
    void Rewarded(const std::shared_ptr<Advert>& advert, const AdReward& reward) override;
    void Closed(const std::shared_ptr<Advert>& advert) override;
    void FailedToShow(const std::shared_ptr<Advert>& advert, const AdError& error) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadDone done);
    bool StartShowing(const std::shared_ptr<Advert>& advert);
    /// The advert left the screen: time and sound run again.
    void StopShowing(const std::shared_ptr<Advert>& advert);

    Scene& scene_;
    std::shared_ptr<AdvertisingBackend> backend_;
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<Advert> showing_;
};

}  // namespace engine
