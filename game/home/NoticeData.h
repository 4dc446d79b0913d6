// The notice screen's view object of one notice: its date text, its new mark and its page.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/core/enums/NewsType.h"

namespace Tarvik {

class TempNoticeEntity;

class NoticeData {
public:
    explicit NoticeData(std::shared_ptr<const TempNoticeEntity> notice)
        : notice_(std::move(notice)) {}
    const std::shared_ptr<const TempNoticeEntity>& Notice() const { return notice_; }

    // The open notices of that kind (their end after the server's now); never null.
    static std::vector<NoticeData> FindAllByNewsType(NewsType newsType);

    // The start as "yyyy/MM/dd HH:mm".
    std::string GetCreateDate() const;
    // No device row, or a row not read yet.
    bool IsNew() const;
    void SetRead() const;
    std::string WebSiteUrl() const { return WebSiteUrl(*notice_); }

    // The notice's page: the server's url as one escaped path segment under the site's news
    // address, over https, so a reply cannot point the page at another host or path.
    static std::string WebSiteUrl(const TempNoticeEntity& notice);
    // Every byte outside letters, digits and - _ . ~ as %XX; a "." or ".." segment in full.
    static std::string EscapePathSegment(std::string_view text);
    // An https page of the configured site: the only pages the in-game web view shows.
    static bool IsSitePage(std::string_view url);
    // The site's host, from its configured address.
    static std::string SiteHost();

private:
    std::shared_ptr<const TempNoticeEntity> notice_;
};

}  // namespace Tarvik
