#include "game/shell/constants/AppConfig.h"

#include "framework/ext/ExString.h"

namespace Tarvik {

const std::string& AppConfig::AppVersion() {
    static const std::string version =
        Vornex::ExString::Format("Ver:{0}.{1}.{2}", MajorVersion, MinorVersion, Revision);
    return version;
}

}  // namespace Tarvik
