#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Advertising.h"

namespace engine {

/// The advertising network under a test's control: whether loads succeed (at once or when
/// the test says), whether showing fails, when the user earns a reward and closes the
/// advert. It writes down each call the game makes.
class ScriptedAdvertising final : public AdvertisingBackend {
public:
    // --- What the network does. ---
    bool loadsSucceed = true;
    AdError loadError{3, "No fill"};
    /// The response information of the adverts it loads.
    std::optional<std::string> responseInfo = std::string("scripted response");
    /// Loads wait for AnswerLoads instead of completing at once.
    bool holdLoads = false;
    bool showFails = false;
    AdError showError{1, "The app is in the background"};

    // --- What the game did, in order: "Initialize", "Load interstitial UNIT",
    // "Load rewarded UNIT", "Show", "Destroy". ---
    std::vector<std::string> calls;
    int Count(const std::string& call) const;

    /// Completes the loads held so far, each as `loadsSucceed` says now.
    void AnswerLoads();
    int heldLoads() const { return int(held_.size()); }
    /// The advert on the screen, or null.
    const std::shared_ptr<Advert>& shown() const { return shown_; }
    /// The user earns the reward of the advert on the screen.
    void Reward(const AdReward& reward);
    /// The user closes the advert on the screen.
    void Close();

    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadDone done) override;
    bool CanShow(const Advert& advert) const override;
    void Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) override;
    void Destroy(const std::shared_ptr<Advert>& advert) override;

private:
    class Scripted;
    struct Held {
        AdFormat format;
        LoadDone done;
    };
    void Answer(AdFormat format, const LoadDone& done);
    std::vector<Held> held_;
    std::shared_ptr<Advert> shown_;
    AdvertEvents* events_ = nullptr;
};

}  // namespace engine
