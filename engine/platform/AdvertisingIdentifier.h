// The device's advertising identifier: asked for now, answered on a later frame (per runtime).
#pragma once

#include <functional>
#include <string>

namespace engine {

class Runtime;

class AdvertisingIdentifier {
public:
    // advertId (empty when the device gives none), tracking enabled, error text.
    using Answer = std::function<void(const std::string& advertId, bool trackingEnabled,
                                      const std::string& error)>;

    explicit AdvertisingIdentifier(Runtime&) {}

    // The answer comes through the main-thread queue, never inside this call.
    static void Request(Answer answer);
    // What the stand-in device answers; by default no identifier and the error below.
    static void SetDeviceAnswer(std::string advertId, bool trackingEnabled, std::string error);
    static constexpr const char* kUnavailable = "advertising identifier not available";

private:
    std::string advertId_;
    bool trackingEnabled_ = false;
    std::string error_ = kUnavailable;
};

}  // namespace engine
