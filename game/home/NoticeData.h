// The notice screen's view object of one notice.
#pragma once

#include <memory>
#include <vector>

#include "game/shell/enums/NewsType.h"

namespace Tarvik {

class TempNoticeEntity;

// A least version: it keeps the row; the notice screen's own work adds its texts.
class NoticeData {
public:
    explicit NoticeData(std::shared_ptr<const TempNoticeEntity> notice)
        : notice_(std::move(notice)) {}
    const std::shared_ptr<const TempNoticeEntity>& Notice() const { return notice_; }

    // The open notices of that kind (their end after the server's now); never null.
    static std::vector<NoticeData> FindAllByNewsType(NewsType newsType);

private:
    std::shared_ptr<const TempNoticeEntity> notice_;
};

}  // namespace Tarvik
