#pragma once
#include <cstdint>
#include <string>

#include "engine/core/WorldSystem.h"
#include "engine/services/AdTypes.h"

namespace engine {
class World;
class ServicesSystem;
}  // namespace engine

namespace engine::detail {

/// The format as the service script and the presentation records name it ("rewardedInterstitial").
const char* FormatName(AdFormat format);

/// The primary network's state in one world.
class AdNetworkState : public WorldSystem {
  public:
    explicit AdNetworkState(World&) {}

    bool initialized = false;

    /// A fresh response for a filled load of `format`, naming the adapter that served it.
    ResponseInfo NextResponse(const ServicesSystem& services, AdFormat format);
    /// The key of the format's fill sequence.
    static std::string FillKey(AdFormat format);

  private:
    std::uint64_t responses_ = 0;
};

}  // namespace engine::detail
