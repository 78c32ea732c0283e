#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool UrlService::Open(const std::string& url) {
    // A browser is the only thing an address may reach: no file:, no custom schemes.
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) {
        scene_.log().Error("not a web address, not opened: \"" + url + "\"");
        return false;
    }
    if (!opener_->Open(url)) {
        scene_.log().Error("the system could not open \"" + url + "\"");
        return false;
    }
    return true;
}

bool UrlService::Open(Scene& scene, const std::string& url) {
    UrlService* service = scene.System<UrlService>();
    if (!service) {
        scene.log().Error("no URL opener installed; \"" + url + "\" not opened");
        return false;
    }
    return service->Open(url);
}

}  // namespace engine
