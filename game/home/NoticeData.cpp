#include "game/home/NoticeData.h"

#include "game/data/local/TempTables.h"

namespace Tarvik {

std::vector<NoticeData> NoticeData::FindAllByNewsType(NewsType newsType) {
    std::vector<NoticeData> out;
    for (auto& row : TempNoticeRepository::FindAllOpenByNewsType(newsType)) out.emplace_back(row);
    return out;
}

}  // namespace Tarvik
