#include "game/scenes/AppAdd.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/platform/UrlOpener.h"
#include "game/BuildSettings.h"

namespace game {

std::string AppAdd::StoreAddress(const std::string& packageId) {
    return "market://details?id=" + packageId;
}

// On a desktop no app store takes the address: the opener refuses it, the refusal is
// logged, and the scene goes on.
void AppAdd::OpenURL() {
    (void)engine::UrlService::Open(scene(), StoreAddress(build::kSiblingApp1));
}

void AppAdd::OpenURL2() {
    (void)engine::UrlService::Open(scene(), StoreAddress(build::kSiblingApp2));
}

void AppAdd::Register(engine::Registry& registry) {
    registry.Register<AppAdd>("AppAdd")
        .Method("OpenURL", &AppAdd::OpenURL)
        .Method("OpenURL2", &AppAdd::OpenURL2);
}

}  // namespace game
