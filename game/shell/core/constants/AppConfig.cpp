/*
 * Keeps the settings that can change at run time, two content addresses and the exam flag, in one
 * service object of the runtime. Each getter and setter goes through Addresses(), so a change is
 * seen by the next read.
 */
#include "game/shell/core/constants/AppConfig.h"

#include "engine/runtime/Runtime.h"
#include "framework/ext/ExString.h"

namespace Tarvik {

namespace {

// The settings of this runtime that the build's defaults start from.
struct ContentAddresses {
    explicit ContentAddresses(engine::Runtime&) {}
    std::string storage{AppConfig::DefaultStorageUrl};
    std::string cdn{AppConfig::DefaultCdnStorageUrl};
    bool isExam = false;
};

// Looked up on each call, not held in a static, so the settings follow the runtime that Get()
// returns.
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

void AppConfig::SetContentUrl(const std::string& url) {
    ContentAddresses& addresses = Addresses();
    addresses.storage = url;
    addresses.cdn = url;
}

bool AppConfig::IsExam() {
    return Addresses().isExam;
}

// Separate from AccessPoint::exam: this flag changes at run time, while the access point is fixed
// at compile time.
void AppConfig::SetIsExam(bool isExam) {
    Addresses().isExam = isExam;
}

const std::string& AppConfig::AppVersion() {
    static const std::string version =
        Vornex::ExString::Format("Ver:{0}.{1}.{2}", MajorVersion, MinorVersion, Revision);
    return version;
}

}  // namespace Tarvik
