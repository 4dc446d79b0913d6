/*
 * Keeps the two content addresses in one service object of the engine runtime, which the setter
 * and both getters look up on each call, and formats the version text once.
 */
#include "game/shell/constants/AppConfig.h"

#include "engine/runtime/Runtime.h"
#include "framework/ext/ExString.h"

namespace Tarvik {

namespace {

struct ContentAddresses {
    explicit ContentAddresses(engine::Runtime&) {}
    // The braces are needed: std::string converts from a string_view only by explicit
    // construction.
    std::string storage{AppConfig::DefaultStorageUrl};
    std::string cdn{AppConfig::DefaultCdnStorageUrl};
};

ContentAddresses& Addresses() {
    return engine::Runtime::Get().Service<ContentAddresses>();
}

}  // namespace

const std::string& AppConfig::StorageUrl() {
    return Addresses().storage;
}

const std::string& AppConfig::CdnStorageUrl() {
    return Addresses().cdn;
}

// Assigns into the existing strings, so a reference a getter returned earlier shows the new
// address.
void AppConfig::SetContentUrl(const std::string& url) {
    ContentAddresses& addresses = Addresses();
    addresses.storage = url;
    addresses.cdn = url;
}

const std::string& AppConfig::AppVersion() {
    static const std::string version =
        Vornex::ExString::Format("Ver:{0}.{1}.{2}", MajorVersion, MinorVersion, Revision);
    return version;
}

}  // namespace Tarvik
