// The sales report of a finished café outing: timestamped diary lines made up on the device
// from the place's report formats and words, one line per slot, a sentence per won reward.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "framework/random/IRandom.h"
#include "game/shell/core/enums/CafeSaleResultWordType.h"

namespace Tarvik {

class MasterCafeSalesResultFormatEntity;

struct CafeSalesReportLine {
    std::string time;  // "13：05  "
    std::string text;  // the sentence, wrapped; a reward's item in a colour tag
};

class CafeSalesReport {
public:
    static constexpr const char* kOpeningLine = "営業を開始しました";

    // The report of an outing at placeId. itemIdList holds the won sales-reward ids in reply
    // order; it is consumed. Every draw comes from random, so a seeded source repeats a report.
    // Data that breaks the tables' rules (no slots, more rewards than slots, no formats or
    // words, unknown rewards) still gives a report: every known reward keeps its sentence.
    static CafeSalesReport Generate(std::int64_t placeId, std::deque<std::int64_t>& itemIdList,
                                    Vornex::IRandom& random);

    // The word for a placeholder of kind type: nothing for 0 and for a kind without words; the
    // item name of the reward at the front of the list for Item.
    static std::string GetWordToWordType(CafeSaleResultWordType type,
                                         const std::deque<std::int64_t>& itemIdList,
                                         Vornex::IRandom& random);
    // A line break at index 16 of the text, then 33, 50, … while the index lies inside it
    // (UTF-16 code units; a surrogate pair is never split).
    static std::string SetNewline(const std::string& text);
    // "{HH}：{mm}  " for minute m of an outing that started at startHour.
    static std::string TimeText(int startHour, int minute);

    std::vector<CafeSalesReportLine> lines;
    // Each told reward's id followed by ",", in reply order.
    std::string rewardIdListString;
    int startHour = 0;
    std::vector<int> minutes;  // as drawn, 0 first

private:
    static std::string FillFormat(const MasterCafeSalesResultFormatEntity& format,
                                  const std::deque<std::int64_t>& itemIdList,
                                  Vornex::IRandom& random);
};

}  // namespace Tarvik
