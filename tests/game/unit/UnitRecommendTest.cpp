#include <cstdint>
#include <vector>

#include "game/shell/ui/validation/ForbiddenWordList.h"
#include "game/shell/ui/validation/NameValidator.h"
#include "game/unit/UnitRecommend.h"
#include "game/unit/UnitRenamePartyNamePresenter.h"
#include "tests/game/unit/UnitTablesFixture.h"

namespace unit_test {
namespace {

class Recommend : public UnitTables {
protected:
    static std::vector<std::int64_t> Ids(const UnitRecommend::Proposal& proposal) {
        std::vector<std::int64_t> ids;
        for (auto& row : proposal) ids.push_back(row ? row->Id() : 0);
        return ids;
    }
};

TEST_F(Recommend, EachSlotPairTakesItsOwnCostBandBothBoundsIncluded) {
    AddMaster({.id = 1, .category = 11, .cost = 500});
    AddMaster({.id = 2, .category = 12, .cost = 501});
    AddMaster({.id = 3, .category = 13, .cost = 2000});
    AddMaster({.id = 4, .category = 14, .cost = 2001});
    AddMaster({.id = 5, .type = kFamiliar, .category = 21, .cost = 300});
    AddMaster({.id = 6, .type = kArtifact, .category = 22, .cost = 1000});
    AddMaster({.id = 7, .type = kFamiliar, .category = 23, .cost = 1001});
    for (int i = 1; i <= 7; ++i) AddOwned(100 + i, i, 1);
    // The middle band prefers the higher cost; the second slot of the low pairs finds its
    // band empty, and the fallback finds nothing left.
    EXPECT_EQ(Ids(UnitRecommend::Build()),
              (std::vector<std::int64_t>{101, 0, 103, 102, 104, 105, 0, 106, 0, 107}));
}

TEST_F(Recommend, TheLastSortStepIsPrimaryAndAPickRemovesItsWholeCategory) {
    // Same band: rarity first, then level, then plus.
    AddMaster({.id = 1, .rarity = 2, .category = 11, .cost = 100});
    AddMaster({.id = 2, .rarity = 3, .category = 12, .cost = 100});
    AddMaster({.id = 3, .rarity = 3, .category = 13, .cost = 100});
    AddMaster({.id = 4, .rarity = 3, .category = 13, .cost = 100});
    AddOwned(101, 1, 50);
    AddOwned(102, 2, 1);
    AddOwned(103, 3, 10, 1);
    AddOwned(104, 4, 10, 5);  // 103's category: it outranks 103, which then leaves with it
    const auto ids = Ids(UnitRecommend::Build());
    EXPECT_EQ(std::vector<std::int64_t>(ids.begin(), ids.begin() + 5),
              (std::vector<std::int64_t>{104, 102, 101, 0, 0}));
}

TEST_F(Recommend, TheFallbackTakesTheLowestMasterIdOfAnyCostAndAnEmptyPoolLeavesSlotsEmpty) {
    AddMaster({.id = 30, .category = 11, .cost = 3000});
    AddMaster({.id = 20, .category = 12, .cost = 3000});
    AddMaster({.id = 10, .category = 13, .cost = 0});  // cost 0 is in no band
    AddOwned(201, 30, 99);
    AddOwned(202, 20, 1);
    AddOwned(203, 10, 1);
    const auto proposal = UnitRecommend::Build();
    ASSERT_EQ(proposal.size(), 10u);
    // Slot 5's band (2001 and above) takes the strongest; slot 1 falls back to the other.
    EXPECT_EQ(Ids(proposal), (std::vector<std::int64_t>{202, 0, 0, 0, 201, 0, 0, 0, 0, 0}));
}

TEST(PartyName, DefaultNamesUseFullWidthNumbers) {
    EXPECT_EQ(UnitRenamePartyNamePresenter::DefaultName(0), "第１番隊");
    EXPECT_EQ(UnitRenamePartyNamePresenter::DefaultName(2), "第３番隊");
    EXPECT_EQ(UnitRenamePartyNamePresenter::DefaultName(8), "第９番隊");
    EXPECT_EQ(UnitRenamePartyNamePresenter::DefaultName(9), "第１０番隊");
    EXPECT_EQ(UnitRenamePartyNamePresenter::DefaultName(10), "第９９番隊");
    EXPECT_EQ(UnitRenamePartyNamePresenter::DefaultName(-1), "第９９番隊");
}

TEST(PartyName, TheListReadsTheSecondFieldAndSkipsBadLines) {
    // A short line, an empty word and every line ending; one bad line never blocks all names.
    auto list = ForbiddenWordList::Parse("1,Bad,x\r\nlonely\n2,\r3,悪口\n,\n4,最後");
    EXPECT_EQ(list.Words(), (std::vector<std::string>{"Bad", "悪口", "最後"}));
    EXPECT_TRUE(list.Contains("とてもBadな"));
    EXPECT_FALSE(list.Contains("bad"));  // case-sensitive
    EXPECT_TRUE(list.Contains("悪口雑言"));
    EXPECT_FALSE(list.Contains("よい名前"));
    EXPECT_FALSE(ForbiddenWordList::Parse("").Contains("x"));
}

TEST(PartyName, SingleByteAndSurrogateCharacters) {
    struct Case {
        const char* text;
        bool refused;
    };
    for (const Case& c :
         {Case{"第一部隊", false}, Case{"ＡＢＣ１２３", false}, Case{"部隊 一", true},
          Case{"部隊1", true}, Case{"ｱｲｳ", true}, Case{"A", true},
          Case{"\xEF\xA3\xB0", true} /* U+F8F0 */, Case{"\xC2\x80", true} /* U+0080 */,
          Case{"\xC2\x81", false}, Case{"\xFF", true} /* not UTF-8 */})
        EXPECT_EQ(NameValidator::ContainsOneByteChar(c.text), c.refused) << c.text;
    EXPECT_EQ(NameValidator::WithoutSurrogatePairs("隊\xF0\x9F\x98\x80長"), "隊長");
}

}  // namespace
}  // namespace unit_test
