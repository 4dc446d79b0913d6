/*
 * Makes up the diary of an outing: unknown rewards are dropped, a time is drawn for each slot,
 * sentences are filled and shuffled, and the two are paired. Generate drives this; FillFormat gets
 * four words from GetWordToWordType, puts them in a pattern and wraps the text with SetNewline.
 * The steps share one random source, so adding, removing or moving a draw changes what a given
 * seed produces from there on.
 */
#include "game/cafe/result/CafeSalesReport.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "framework/ext/CompositeFormat.h"
#include "framework/ext/ExCollection.h"
#include "framework/ext/ExString.h"
#include "framework/ext/Unicode.h"
#include "game/cafe/result/CafeOutingKind.h"
#include "game/data/master/MasterCafeSalesResultFormatRepository.h"
#include "game/data/master/MasterCafeSalesResultWordRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterItemRepository.h"

namespace Tarvik {

namespace {

using FormatPtr = std::shared_ptr<MasterCafeSalesResultFormatEntity>;

// Null when either the reward row or its item is missing. Generate filters with it, which is what
// lets the later lookups go without a null check.
std::shared_ptr<MasterItemEntity> ItemOfReward(std::int64_t rewardId) {
    auto reward = MasterCafeStaffSalesRewardRepository::FindById(rewardId);
    return reward ? MasterItemRepository::FindById(reward->ItemId()) : nullptr;
}

// Uniform in [min, max); min when the range is empty.
int Draw(Vornex::IRandom& random, int min, int max) {
    return max > min ? random.Next(min, max) : min;
}

// Points into the given vector, so the result holds only while that vector is unchanged. An empty
// vector gives null and uses no draw.
const FormatPtr* Pick(const std::vector<FormatPtr>& formats, Vornex::IRandom& random) {
    if (formats.empty()) return nullptr;
    return &formats[static_cast<std::size_t>(Draw(random, 0, static_cast<int>(formats.size())))];
}

}  // namespace

std::string CafeSalesReport::GetWordToWordType(CafeSaleResultWordType type,
                                               const std::deque<std::int64_t>& itemIdList,
                                               Vornex::IRandom& random) {
    if (static_cast<int>(type) == 0) return {};
    if (CafeSaleResultWordTypeExtensions::IsItem(type)) {
        // The front is read, not removed: Item placeholders in one sentence thus name the same
        // reward. In a plain sentence the list is already empty and the placeholder becomes empty
        // text.
        if (itemIdList.empty()) return {};
        auto item = ItemOfReward(itemIdList.front());
        return item ? item->NameText() : std::string();
    }
    auto words = MasterCafeSalesResultWordRepository::FindAllByCategoryId(type);
    if (!words || words->empty()) return {};
    const auto& row =
        (*words)[static_cast<std::size_t>(Draw(random, 0, static_cast<int>(words->size())))];
    return row->Word().value_or("");
}

std::string CafeSalesReport::SetNewline(const std::string& text) {
    std::u16string units = Vornex::Unicode::ToUtf16(text);
    // The step of 17 is 16 units of text plus the break just inserted. A text of 40 units gets
    // breaks at 16 and 33 and so splits into 16, 16 and 8; one of exactly 16 gets none. Breaks
    // already in the text count as ordinary units.
    for (std::size_t at = 16; at < units.size(); at += 17) {
        // The break goes after a pair's low half, never between its halves.
        if (at > 0 && units[at - 1] >= 0xD800 && units[at - 1] <= 0xDBFF) ++at;
        if (at >= units.size()) break;
        units.insert(at, 1, u'\n');
    }
    return Vornex::Unicode::FromUtf16(units);
}

// Minute 125 of an outing begun at 13 gives "15：05  ".
std::string CafeSalesReport::TimeText(int startHour, int minute) {
    return Vornex::ExString::D2ToString(startHour + minute / 60) + "：" +
           Vornex::ExString::D2ToString(minute % 60) + "  ";
}

std::string CafeSalesReport::FillFormat(const MasterCafeSalesResultFormatEntity& format,
                                        const std::deque<std::int64_t>& itemIdList,
                                        Vornex::IRandom& random) {
    // A braced list is evaluated left to right, so words are drawn in the order 0 to 3. This
    // happens before the pattern is read, so the draws are the same however many placeholders it
    // uses.
    const std::string words[] = {
        GetWordToWordType(format.CafeSalesResultWordType0(), itemIdList, random),
        GetWordToWordType(format.CafeSalesResultWordType1(), itemIdList, random),
        GetWordToWordType(format.CafeSalesResultWordType2(), itemIdList, random),
        GetWordToWordType(format.CafeSalesResultWordType3(), itemIdList, random),
    };
    const std::string pattern = format.Format().value_or("");
    try {
        return SetNewline(
            Vornex::CompositeFormat::Format(pattern, words[0], words[1], words[2], words[3]));
    } catch (const std::exception& e) {
        // A broken master text is shown as written rather than ending the result.
        engine::Log::Warning("café report format " + std::to_string(format.Id()) +
                             " does not format: " + e.what());
        return SetNewline(pattern);
    }
}

CafeSalesReport CafeSalesReport::Generate(std::int64_t placeId,
                                          std::deque<std::int64_t>& itemIdList,
                                          Vornex::IRandom& random) {
    CafeSalesReport report;
    auto place = MasterCafeStaffSalesPlaceRepository::FindById(placeId);
    // The upper bound is exclusive: outings start at 10, 11, 12 or 13.
    report.startHour = Draw(random, 10, 14);
    const int hours = place ? CafeOutingKind::Hours(place->TypeId()) : 0;
    const int wards = place ? std::max(0, place->MaxWardCount()) : 0;

    // Rewards the tables do not know are left out of the report (and of the reward text).
    std::deque<std::int64_t> known;
    for (std::int64_t id : itemIdList) {
        if (ItemOfReward(id))
            known.push_back(id);
        else
            engine::Log::Warning("café result: no reward row or item for reward " +
                                 std::to_string(id));
    }
    itemIdList.clear();

    // One slot per told reward at least, so no reward loses its sentence or its time.
    const int slots = std::max(wards, static_cast<int>(known.size()));
    // Equal windows keep the times in ascending order without sorting. Three hours over 6 slots
    // give a width of 30, so slot 2 falls on minutes 30 to 59. With more slots than minutes the
    // width is 0 and each slot gets minute 0.
    const int width = slots > 0 ? hours * 60 / slots : 0;
    // Minute 0 belongs to the opening line, which is why sentence k takes minutes[k + 1] below.
    report.minutes.push_back(0);
    for (int i = 1; i <= slots; ++i)
        report.minutes.push_back(Draw(random, (i - 1) * width, i * width));

    std::vector<FormatPtr> rewardFormats, plainFormats;
    if (auto formats =
            MasterCafeSalesResultFormatRepository::FindAllByCafeStaffSalesPlaceId(placeId))
        for (auto& format : *formats)
            (format->IsGetReward() ? rewardFormats : plainFormats).push_back(format);

    std::vector<std::string> sentences;
    const int told = static_cast<int>(known.size());
    // The reward stays at the front until its sentence is filled, since FillFormat reads its name
    // from there; only then is it popped.
    while (!known.empty()) {
        const std::int64_t rewardId = known.front();
        std::string sentence;
        std::string itemLine = "\n";
        if (const FormatPtr* format = Pick(rewardFormats, random))
            sentence = FillFormat(**format, known, random);
        else
            itemLine.clear();  // no sentence to follow: the item alone
        // Recorded before the shuffle, so the ids keep their order whatever place the sentences
        // end up in.
        report.rewardIdListString += std::to_string(rewardId) + ",";
        auto reward = MasterCafeStaffSalesRewardRepository::FindById(rewardId);
        auto item = ItemOfReward(rewardId);
        itemLine += Vornex::ExString::Format("{0}×{1}", item->NameText(), reward->Quantity());
        sentence += "<color=#009944>" + itemLine + "</color>";
        sentences.push_back(std::move(sentence));
        known.pop_front();
    }
    // Plain sentences fill what the rewards leave: 5 wards and 2 rewards give 3. With as many
    // rewards as wards, or more, there are none.
    for (int n = wards - told; n > 0; --n) {
        const FormatPtr* format = Pick(plainFormats, random);
        if (!format) break;  // nothing to tell: the slots stay empty
        sentences.push_back(FillFormat(**format, known, random));
    }

    // Only the sentences are shuffled. The minutes stay in order, so the diary still runs forward
    // in time while the rewards turn up anywhere in it.
    Vornex::ExCollection::Shuffle(sentences, random);
    report.lines.push_back({TimeText(report.startHour, 0), kOpeningLine});
    // Without plain formats there are fewer sentences than slots; the last times then go unused.
    for (std::size_t k = 0; k < sentences.size() && k + 1 < report.minutes.size(); ++k)
        report.lines.push_back({TimeText(report.startHour, report.minutes[k + 1]), sentences[k]});
    return report;
}

}  // namespace Tarvik
