/*
 * Keeps one device answer per runtime and hands it to callers through the main-thread queue, so a
 * caller's code never runs inside Request.
 */
#include "engine/platform/AdvertisingIdentifier.h"

#include "engine/runtime/Runtime.h"
#include "engine/rx/MainThreadQueue.h"

namespace engine {

void AdvertisingIdentifier::Request(Answer answer) {
    Runtime& runtime = Runtime::Get();
    AdvertisingIdentifier& self = runtime.Service<AdvertisingIdentifier>();
    // The values are copied now, so a SetDeviceAnswer made before the queue runs doesn't change an
    // answer already asked for.
    std::string id = self.advertId_;
    std::string error = self.error_;
    bool tracking = self.trackingEnabled_;
    runtime.MainQueue().Post([answer = std::move(answer), id, tracking, error] {
        if (answer) answer(id, tracking, error);
    });
}

void AdvertisingIdentifier::SetDeviceAnswer(std::string advertId, bool trackingEnabled,
                                            std::string error) {
    AdvertisingIdentifier& self = Runtime::Get().Service<AdvertisingIdentifier>();
    self.advertId_ = std::move(advertId);
    self.trackingEnabled_ = trackingEnabled;
    self.error_ = std::move(error);
}

}  // namespace engine
