#include "game/shell/ui/presenter/WebPageEntrance.h"

#include "engine/core/Log.h"
#include "game/shell/ui/presenter/FeatureServices.h"

namespace Tarvik {

void WebPageEntrance::OpenWithOneButton(const std::string& title, const std::string& url,
                                        const std::string& buttonTitle) {
    if (auto* entrance = FeatureServices::Find<WebPageEntrance>()) {
        entrance->Open(title, url, buttonTitle);
        return;
    }
    engine::Log::Error("a web page was asked for, but no folder provides the page pop-up");
}

}  // namespace Tarvik
