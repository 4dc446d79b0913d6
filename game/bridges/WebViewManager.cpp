#include "game/bridges/WebViewManager.h"

#include "engine/sdk/Sdk.h"

namespace Tarvik {

void WebViewManager::Show(const std::string& url) {
    engine::Sdk::WebView().LoadUrl(url);
    engine::Sdk::WebView().SetVisibility(true);
}

void WebViewManager::Show(const std::string& url, Loaded onLoaded) {
    engine::Sdk::WebView().Init(std::move(onLoaded), false, "");
    Show(url);
}

bool WebViewManager::GetVisibility() {
    return engine::Sdk::WebView().GetVisibility();
}

void WebViewManager::Hide() {
    engine::Sdk::WebView().LoadUrl("about:blank");
    engine::Sdk::WebView().SetVisibility(false);
}

}  // namespace Tarvik
