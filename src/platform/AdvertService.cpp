// The process-wide Adverts facade.
#include "platform/AdvertService.h"

namespace prowl {
namespace {

// Holds the one service in a function-local static, constructed on first use.
std::unique_ptr<AdvertService>& Installed() {
    static std::unique_ptr<AdvertService> service;
    return service;
}

}  // namespace

// The previous service is destroyed along with its listener, so references taken from Service()
// end here.
void Adverts::Install(std::unique_ptr<AdvertService> service) {
    Installed() = service ? std::move(service) : std::make_unique<NoAdverts>();
}

AdvertService& Adverts::Service() {
    auto& service = Installed();
    if (!service) service = std::make_unique<NoAdverts>();
    return *service;
}

}  // namespace prowl
