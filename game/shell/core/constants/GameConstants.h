// Fixed values shared by many screens: the web pages the game links to and the press scales of
// animated buttons.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Tarvik {

class GameConstants {
public:
    GameConstants() = delete;

    // Page addresses; the web-site pages follow AppConfig::WebsiteUrl.
    class Link {
    public:
        Link() = delete;
        // Terms of use, privacy policy and trade-law pages on the legal-page host.
        static const std::string& Licence();
        static const std::string& PrivacyPolicy();
        static const std::string& Trade();
        static const std::string& Help();
        // The game's page on the social network.
        static const std::string& SocialAccount();
        static const std::string& Credit();
        static const std::string& Inquiry();
    };

    class Vector {
    public:
        Vector() = delete;
        // Scale of a pressed animated button, and after its release.
        static constexpr engine::Vector3 TapDownDefaultVector{0.9f, 0.9f, 1.0f};
        static constexpr engine::Vector3 TapUpDefaultVecor{1.0f, 1.0f, 1.0f};
    };
};

}  // namespace Tarvik
