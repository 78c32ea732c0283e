#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class Scene;

/// Opens a web address in the device's browser, or an app-store address in the device's
/// store. The window's opener hands it to the system through SDL; headless runs and tests use
/// the recording one, which opens nothing. No shell is ever involved.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// True when the system took the address.
    virtual bool Open(const std::string& url) = 0;
};

/// The desktop's and phone's opener: SDL_OpenURL. A desktop has no app store to take a
/// "market://" address, so there it refuses those itself instead of asking the system.
class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

/// Keeps every address asked for, in order, and opens nothing. With `accepts` false it
/// answers as a system that has no handler for the address.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return accepts;
    }
    std::vector<std::string> opened;
    bool accepts = true;
};

/// The scene's way to the URL opener: `UrlService::Open(scene(), address)`. Only http and
/// https addresses and app-store pages ("market://details?id=" and a package identifier)
/// are passed on; anything else is refused and logged. A store page that the system does
/// not take (a desktop) is logged as information and ignored.
class UrlService final : public SceneSystem {
public:
    UrlService(Scene& scene, std::shared_ptr<UrlOpener> opener) : scene_(scene), opener_(std::move(opener)) {}
    UrlOpener& opener() { return *opener_; }
    bool Open(const std::string& url);
    static bool Open(Scene& scene, const std::string& url);
    /// "market://details?id=" followed by a package identifier: letters, digits and
    /// underscores in two or more parts joined by dots, each part starting with a letter.
    static bool IsStoreAddress(const std::string& url);

private:
    Scene& scene_;
    std::shared_ptr<UrlOpener> opener_;
};

}  // namespace engine
