/*
 * Supplies what the notice list and page need from a notice: lists by kind, date text, read mark
 * and page address. The read mark lives in the local repository under the notice id, not in the
 * object, so copies of a NoticeData agree on it. WebSiteUrl and IsSitePage both take the host from
 * SiteHost, so they have to keep the same prefix.
 */
#include "game/home/NoticeData.h"

#include <cstdio>

#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/local/TempTables.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

std::vector<NoticeData> NoticeData::FindAllByNewsType(NewsType newsType) {
    std::vector<NoticeData> out;
    for (auto& row : TempNoticeRepository::FindAllOpenByNewsType(newsType)) out.emplace_back(row);
    return out;
}

std::string NoticeData::GetCreateDate() const {
    const auto& d = notice_->StartDate();
    char text[32];
    // Zero-padded, so month 3 becomes 03; with a four-digit year the text has 16 characters.
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", d.Year(), d.Month(), d.Day(),
                  d.Hour(), d.Minute());
    return text;
}

bool NoticeData::IsNew() const {
    auto row = LocalUserNoticeRepository::FindById(notice_->Id());
    return !row || !row->IsRead();
}

void NoticeData::SetRead() const {
    LocalUserNoticeRepository::SetRead(notice_->Id());
}

std::string NoticeData::SiteHost() {
    std::string_view site = AppConfig::WebsiteUrl;
    if (auto scheme = site.find("://"); scheme != std::string_view::npos)
        site.remove_prefix(scheme + 3);
    // Without a slash, find returns npos and the whole rest is taken as the host.
    return std::string(site.substr(0, site.find('/')));
}

std::string NoticeData::EscapePathSegment(std::string_view text) {
    if (text == "." || text == "..") {
        std::string dots;
        for (std::size_t i = 0; i < text.size(); ++i) dots += "%2E";
        return dots;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The byte is unsigned so that the shift gives 0 to 15: 0xE3 becomes %E3, from indices 14 and
    // 3.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '~' || c == '.';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string NoticeData::WebSiteUrl(const TempNoticeEntity& notice) {
    return "https://" + SiteHost() + "/news/" + EscapePathSegment(notice.Url().value_or(""));
}

bool NoticeData::IsSitePage(std::string_view url) {
    // The closing slash matters: without it, a longer host name starting with the same text would
    // match too.
    const std::string prefix = "https://" + SiteHost() + "/";
    return url.substr(0, prefix.size()) == prefix;
}

}  // namespace Tarvik
