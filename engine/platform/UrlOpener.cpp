#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
constexpr std::string_view kStorePage = "market://details?id=";

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsIdentifierChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

bool SdlUrlOpener::Open(const std::string& url) {
#if !defined(__ANDROID__)
    // On a desktop the system would hand the address to a helper program that finds no app
    // store and may show an error of its own; refuse it here instead.
    if (UrlService::IsStoreAddress(url)) return false;
#endif
    return SDL_OpenURL(url.c_str()) == 0;
}

bool UrlService::IsStoreAddress(const std::string& url) {
    if (url.rfind(kStorePage, 0) != 0) return false;
    std::string_view id = std::string_view(url).substr(kStorePage.size());
    int parts = 0;
    bool partStart = true;
    for (char c : id) {
        if (partStart) {
            if (!IsLetter(c)) return false;
            partStart = false;
            ++parts;
        } else if (c == '.') {
            partStart = true;
        } else if (!IsIdentifierChar(c)) {
            return false;
        }
    }
    return parts >= 2 && !partStart;
}

bool UrlService::Open(const std::string& url) {
    // A browser or the app store is the only thing an address may reach: no file:, no
    // other schemes, and a store address only in its one exact form.
    bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    bool store = IsStoreAddress(url);
    if (!web && !store) {
        scene_.log().Error("not a web or app-store address, not opened: \"" + url + "\"");
        return false;
    }
    if (!opener_->Open(url)) {
        if (store)
            scene_.log().Info("no app store here takes \"" + url + "\"; not opened");
        else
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
