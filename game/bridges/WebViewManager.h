// The app's one embedded web view: made on first use, shown over a rectangle of a screen,
// hidden with a blank page. Only https pages of the game's own sites are loaded.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/component/Singleton.h"

namespace engine {
class Canvas;
class Node;
class RectTransform;
}  // namespace engine

namespace Tarvik {

// Inward distances of the view's edges from the screen's edges, in screen pixels.
struct WebViewMargin {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    WebViewMargin() = default;
    WebViewMargin(int left, int top, int right, int bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}
    bool operator==(const WebViewMargin&) const = default;
    std::string ToString() const;
};

class WebViewManager : public Vornex::Singleton<WebViewManager> {
    ENGINE_COMPONENT(WebViewManager)
public:
    using Loaded = std::function<void(const std::string& url)>;
    static constexpr const char* kWebViewObjectName = "WebViewObject";
    static constexpr const char* kBlankPage = "about:blank";

    // Makes the view when there is none. With the canvas that draws `targetRect` (it turns the
    // rectangle into screen pixels) and the rectangle, loads `url` and shows the view over the
    // rectangle; `onLoadedWebView` hears the URL once the page has loaded. Without either, or
    // for an address outside the game's sites, nothing is loaded or shown (false).
    static bool Show(const std::string& url, const engine::Canvas* targetCanvas,
                     const engine::RectTransform* targetRect, Loaded onLoadedWebView);
    // Over the whole screen.
    static bool Show(const std::string& url);
    static bool Show(const std::string& url, Loaded onLoadedWebView);
    // A blank page, the view invisible and the load callback dropped; nothing before a Show.
    static void Hide();
    static bool GetVisibility();
    // Whether the view was ever made.
    static bool Exists();
    // The system browser instead.
    static bool OpenUrl(const std::string& url);

    // The view's margins for the rectangle as `targetCanvas` puts it on screen.
    static WebViewMargin GetMagin(const engine::Canvas* targetCanvas,
                                  const engine::RectTransform& targetRect);
    // https, on a host of the game's own pages (the web site and the legal pages).
    static bool IsAllowedPage(std::string_view url);
    // The address without its query and fragment, for the log.
    static std::string WithoutQuery(std::string_view url);

    // The plugin's page-loaded event.
    void OnLoaded(const std::string& url);

private:
    static WebViewManager& Manager();
    void CreateIfNeeded();
    bool Load(const std::string& url, Loaded onLoaded);

    engine::Ref<engine::Node> webViewObject;
    Loaded onLoadedWebView;
};

}  // namespace Tarvik
