#include "game/bridges/WebViewManager.h"

#include "engine/sdk/Sdk.h"

namespace Tarvik {

void WebViewManager::Show(const std::string& url) {
    engine::Sdk::WebView().LoadUrl(url);
    engine::Sdk::WebView().SetVisibility(true);
}

void WebViewManager::Hide() {
    engine::Sdk::WebView().LoadUrl("about:blank");
    engine::Sdk::WebView().SetVisibility(false);
}

}  // namespace Tarvik
