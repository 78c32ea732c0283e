#pragma once
#include "engine/platform/Advertising.h"

namespace engine {

/// The desktop's default, and a phone without network: every load fails with a network
/// error, so no advert is ever ready and the game goes on unchanged.
class OfflineAdvertising final : public AdvertisingBackend {
public:
    void Initialize(std::function<void()> done) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadDone done) override;
    bool CanShow(const Advert& advert) const override;
    void Show(const std::shared_ptr<Advert>& advert, AdvertEvents& events) override;
    void Destroy(const std::shared_ptr<Advert>& advert) override;

    static AdError NoNetwork() { return {2, "No network connection: no advert to show"}; }
};

}  // namespace engine
