// The ad manager exists from the first frame whatever scene a run starts in.
#include "core/ads/ad_show_manager.h"
#include "core/services/persistent_service.h"

namespace rumbler {

void RegisterAdServices() {
    InstallAtStart<AdShowManager>("AdShowManager");
}

}  // namespace rumbler
