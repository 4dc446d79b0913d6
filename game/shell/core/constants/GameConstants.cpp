/*
 * Builds each linked page's address on the first call and keeps it in a function-local static, so
 * later calls return a reference to the same string. The pages have three sources: the legal host,
 * AppConfig::WebsiteUrl and one complete address. Changing WebsiteUrl moves help, credits and
 * inquiries only, and AppConfig::SetContentUrl moves none of them.
 */
#include "game/shell/core/constants/GameConstants.h"

#include "framework/ext/ExIO.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {
namespace {

// The legal pages and the social-network page are not on the game's web site.
constexpr const char* kLegalPageHost = "https://legal.tarvik-game.example/";
// Already a full page address, so SocialAccount() copies it without PathCombine.
constexpr const char* kSocialAccountPage = "https://social.example/tarvik_game";

}  // namespace

const std::string& GameConstants::Link::Licence() {
    static const std::string url =
        Vornex::ExIO::PathCombine(kLegalPageHost, "reg/license/index.html");
    return url;
}

const std::string& GameConstants::Link::PrivacyPolicy() {
    static const std::string url =
        Vornex::ExIO::PathCombine(kLegalPageHost, "reg/policy/index.html");
    return url;
}

const std::string& GameConstants::Link::Trade() {
    static const std::string url =
        Vornex::ExIO::PathCombine(kLegalPageHost, "reg/trade/index.html");
    return url;
}

const std::string& GameConstants::Link::Help() {
    // WebsiteUrl ends without a slash, unlike the legal host, and the page path starts without
    // one, so the separator has to come from PathCombine.
    static const std::string url =
        Vornex::ExIO::PathCombine(AppConfig::WebsiteUrl, "preregistration/koukai/help.html");
    return url;
}

const std::string& GameConstants::Link::SocialAccount() {
    static const std::string url = kSocialAccountPage;
    return url;
}

const std::string& GameConstants::Link::Credit() {
    static const std::string url =
        Vornex::ExIO::PathCombine(AppConfig::WebsiteUrl, "news/staff-credit/");
    return url;
}

const std::string& GameConstants::Link::Inquiry() {
    static const std::string url =
        Vornex::ExIO::PathCombine(AppConfig::WebsiteUrl, "news/support/");
    return url;
}

}  // namespace Tarvik
