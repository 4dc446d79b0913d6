/*
 * Loads checked pages into one plugin-backed web view and places it on the screen. A Show makes
 * the holder node if needed, passes the address through Load and IsAllowedPage, then sets the
 * margins and makes the view visible. Load disables the view, and OnLoaded enables it again when
 * the plugin reports the page. The caller's callback is kept between those two steps, and Hide
 * drops it. Hide, Exists and GetVisibility go through ExistingInstance, while a Show goes through
 * Manager.
 */
#include "game/bridges/WebViewManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ext/ExApplication.h"
#include "game/shell/core/constants/GameConstants.h"

namespace Tarvik {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "scheme://authority" and the authority of an address; empty when it has no such form.
struct Origin {
    std::string scheme;
    std::string authority;
};

Origin OriginOf(std::string_view url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string_view::npos) return {};
    const std::size_t start = colon + 3;
    const std::size_t end = url.find_first_of("/?#\\", start);
    return {Lower(url.substr(0, colon)),
            Lower(url.substr(start, end == std::string_view::npos ? url.npos : end - start))};
}

}  // namespace

std::string WebViewMargin::ToString() const {
    return "[Margin: Left=" + std::to_string(Left) + ", Top=" + std::to_string(Top) +
           ", Right=" + std::to_string(Right) + ", Bottom=" + std::to_string(Bottom) + "]";
}

WebViewManager& WebViewManager::Manager() {
    return *Instance();
}

void WebViewManager::CreateIfNeeded() {
    // The node reference doubles as the sign that the plugin was initialised, so Init is not
    // repeated while the node lives. The node is kept across scene changes for the same reason.
    if (webViewObject) return;
    engine::Node* node = engine::Node::Create(kWebViewObjectName);
    engine::DontDestroyOnLoad(node);
    webViewObject = engine::Ref<engine::Node>(node);
    // The plugin outlives any one manager: the event finds the live one.
    engine::Sdk::WebView().Init(
        [](const std::string& url) {
            if (WebViewManager* manager = ExistingInstance()) manager->OnLoaded(url);
        },
        false, "");
}

bool WebViewManager::Load(const std::string& url, Loaded onLoaded) {
    // The check comes before anything is touched: a refused address leaves the current page and
    // its callback as they were.
    if (!IsAllowedPage(url)) {
        engine::Log::Warning("web view: not a page of the game's sites: " + WithoutQuery(url));
        return false;
    }
    engine::Sdk::WebView().SetEnabled(false);
    engine::Sdk::WebView().LoadUrl(url);
    onLoadedWebView = std::move(onLoaded);
    return true;
}

bool WebViewManager::Show(const std::string& url, const engine::Canvas* targetCanvas,
                          const engine::RectTransform* targetRect, Loaded onLoadedWebView) {
    WebViewManager& self = Manager();
    // The view is made before the arguments are checked, so Exists() can be true even after a Show
    // that returned false.
    self.CreateIfNeeded();
    if (!targetCanvas || !targetRect) return false;
    if (!self.Load(url, std::move(onLoadedWebView))) return false;
    const WebViewMargin margin = GetMagin(targetCanvas, *targetRect);
    engine::Sdk::WebView().SetMargins(margin.Left, margin.Top, margin.Right, margin.Bottom);
    engine::Sdk::WebView().SetVisibility(true);
    return true;
}

bool WebViewManager::Show(const std::string& url) {
    return Show(url, Loaded());
}

bool WebViewManager::Show(const std::string& url, Loaded onLoadedWebView) {
    WebViewManager& self = Manager();
    self.CreateIfNeeded();
    if (!self.Load(url, std::move(onLoadedWebView))) return false;
    engine::Sdk::WebView().SetMargins(0, 0, 0, 0);
    engine::Sdk::WebView().SetVisibility(true);
    return true;
}

void WebViewManager::Hide() {
    WebViewManager* self = ExistingInstance();
    if (!self || !self->webViewObject) return;
    // A page still loading must not call into the screen that asked for it.
    self->onLoadedWebView = nullptr;
    // Sent to the plugin directly, because Load would refuse the blank page: it has no "://" and
    // so no origin.
    engine::Sdk::WebView().LoadUrl(kBlankPage);
    engine::Sdk::WebView().SetVisibility(false);
}

bool WebViewManager::GetVisibility() {
    return Exists() && engine::Sdk::WebView().GetVisibility();
}

bool WebViewManager::Exists() {
    WebViewManager* self = ExistingInstance();
    return self && self->webViewObject;
}

bool WebViewManager::OpenUrl(const std::string& url) {
    return Vornex::ExApplication::OpenURL(url);
}

void WebViewManager::OnLoaded(const std::string& url) {
    // The blank page of a hide is no page of a caller's.
    if (url != kBlankPage && onLoadedWebView) {
        // Runs a copy, because the callback may call Hide or Show, which replace the stored
        // function while it is still executing.
        Loaded callback = onLoadedWebView;
        callback(url);
    }
    // Reached for the blank page too, so a hide does not leave the view disabled.
    engine::Sdk::WebView().SetEnabled(true);
}

WebViewMargin WebViewManager::GetMagin(const engine::Canvas* targetCanvas,
                                       const engine::RectTransform& targetRect) {
    const engine::Camera* camera = targetCanvas ? targetCanvas->EventCamera() : nullptr;
    const auto corners = targetRect.GetWorldCorners();
    const engine::Vector2 topLeft =
        engine::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    const engine::Vector2 bottomRight =
        engine::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // Corner 1 is the top left and corner 3 the bottom right, with screen y counted upwards, so
    // only Top and Right are subtracted from the screen size. On a 1080 by 1920 screen, corners at
    // (100, 1800) and (980, 200) give Left 100, Top 120, Right 100, Bottom 200.
    return WebViewMargin(static_cast<int>(topLeft.x), height - static_cast<int>(topLeft.y),
                         width - static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y));
}

bool WebViewManager::IsAllowedPage(std::string_view url) {
    const Origin page = OriginOf(url);
    if (page.scheme != "https" || page.authority.empty()) return false;
    // An address with credentials or a port is no plain page of the sites.
    if (page.authority.find_first_of("@:") != std::string::npos) return false;
    // The whole authority must be equal, so a subdomain of a listed host does not match. A
    // configured site that is not https itself allows nothing.
    for (const std::string* site : {&GameConstants::Link::Help(), &GameConstants::Link::Licence()})
        if (const Origin own = OriginOf(*site);
            own.scheme == "https" && own.authority == page.authority)
            return true;
    return false;
}

std::string WebViewManager::WithoutQuery(std::string_view url) {
    // With neither mark present the search gives npos, and the whole address is kept.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

}  // namespace Tarvik
