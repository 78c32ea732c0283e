#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// What the advertising network says went wrong, with the text the game logs.
struct AdError {
    int code = 0;
    std::string message;
    /// "message (code N)".
    std::string ToString() const;
};

/// What the user earned by watching a rewarded advert, as the network configures it.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// A request for an advert. The game asks for none of the network's targeting, so it is
/// empty; a port may carry the network's own request settings here.
struct AdRequest {};

enum class AdFormat : uint8_t { Interstitial, Rewarded };

/// A loaded full-screen advert: the handle the game keeps from its load to its destruction.
/// Backends make them (and may derive their own kind); the game only reads it and attaches
/// its two event handlers, which run on the main thread in the UI phase of a frame.
class Advert {
public:
    Advert(AdFormat format, std::optional<std::string> responseInfo)
        : format_(format), responseInfo_(std::move(responseInfo)) {}
    virtual ~Advert() = default;
    AdFormat format() const { return format_; }
    /// The network's response information in its text form, or none.
    const std::optional<std::string>& responseInfo() const { return responseInfo_; }
    /// Destroyed adverts show nothing and report nothing more.
    bool destroyed() const { return destroyed_; }

    /// The user closed the advert.
    std::function<void()> onFullScreenContentClosed;
    /// Showing it failed, with the network's error.
    std::function<void(const AdError&)> onFullScreenContentFailed;

private:
    friend class AdvertService;
    AdFormat format_;
    std::optional<std::string> responseInfo_;
    bool destroyed_ = false;
    /// The reward handler given with Show (rewarded adverts).
    std::function<void(const AdReward&)> onReward_;
};

/// Where a backend reports what happens to an advert it shows. Any thread, any time: the
/// engine moves each report to the main thread.
class AdvertEvents {
public:
    virtual ~AdvertEvents() = default;
    virtual void Rewarded(const std::shared_ptr<Advert>& advert, const AdReward& reward) = 0;
    virtual void Closed(const std::shared_ptr<Advert>& advert) = 0;
    virtual void FailedToShow(const std::shared_ptr<Advert>& advert, const AdError& error) = 0;
};

/// The advertising SDK as a backend supplies it: offline, simulated, scripted for tests, or
/// a port's binding to the network's own SDK. Its completion callbacks may run on any thread
/// and even before the call returns; the engine's AdvertService hands them on to the game
/// on the main thread. Game code never calls a backend directly.
class AdvertisingBackend {
public:
    using LoadDone = std::function<void(std::shared_ptr<Advert>, std::optional<AdError>)>;
    virtual ~AdvertisingBackend() = default;
    /// Starts the SDK; may be called again by every scene that uses adverts.
    virtual void Initialize(std::function<void()> done) = 0;
    /// Loads an advert of `format` for the ad unit; `done` gets the advert or an error.
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadDone done) = 0;
    /// Whether the advert is ready to be shown (a shown advert is not ready again).
    virtual bool CanShow(const Advert& advert) const = 0;
    /// Shows the advert over everything; what happens next is reported to `events`.
    virtual void Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) = 0;
    /// Releases the advert; it will not be shown.
    virtual void Destroy(const std::shared_ptr<Advert>& advert) = 0;
};

}  // namespace engine
