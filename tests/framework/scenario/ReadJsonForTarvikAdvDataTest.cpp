/*
 * Feeds hand-written JSON tables, catalog entries and preferences to ReadJsonForTarvikAdvData and
 * checks the rows, the chosen scenario and the error texts. Each test first edits the data of a
 * ScenarioStage and then constructs a reader, which does its work in the constructor, so a later
 * edit shows only in a new reader. The tests never call the stage's Build, so no scene exists
 * here. Assets are addressed by index: 0 to 2 are the character, background and layer tables, and
 * 4 to 6 are the files of chapter1 to chapter3.
 */
#include <gtest/gtest.h>

#include "framework/scenario/ReadJsonForTarvikAdvData.h"
#include "tests/framework/scenario/ScenarioFixture.h"

namespace {

using namespace tarvik_test;
using sc::AdvDataError;
using sc::ReadJsonForTarvikAdvData;

class ScenarioReader : public ::testing::Test {
protected:
    ScenarioStage stage;
    ReadJsonForTarvikAdvData Read() {
        return ReadJsonForTarvikAdvData(stage.assets, stage.Prefs(), *stage.catalog);
    }
};

// Quoted and bare values end in the same text, and booleans come out capitalised. Command
// arguments depend on this, as the arg1 and arg2 checks further down show.
TEST(ScenarioTextForm, NumbersAndBooleansReadAsTheirTexts) {
    struct Case {
        const char* json;
        const char* text;
    } cases[] = {{"0.5", "0.5"},   {"\"0.5\"", "0.5"}, {"12", "12"},     {"-3", "-3"},
                 {"true", "True"}, {"false", "False"}, {"1.25", "1.25"}, {"\"\"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadJsonForTarvikAdvData::TextForm(engine::Json::Parse(c.json)), c.text)
            << c.json;
}

TEST_F(ScenarioReader, TablesKeepTheirRowsAndStripPng) {
    // The rows vary the types on purpose: a doubled extension is stripped twice to "x", an id may
    // be a string, and a numeric path 123 is padded to 000123. A path that is no number, such as
    // "abc", gives 000000.
    stage.assets[0].text = R"({"data":[
      {"id":1,"characterName":"a","nameText":"A","fileNamePath":"x.png.png"},
      {"id":"2","characterName":"b","nameText":"B","fileNamePath":123},
      {"id":3,"characterName":"c","nameText":"C","fileNamePath":"abc"}]})";
    auto r = Read();
    ASSERT_EQ(r.CharacterDataList().size(), 3u);
    EXPECT_EQ(r.CharacterDataList()[0].fileNamePath, "x");
    EXPECT_EQ(r.CharacterDataList()[1].id, 2);
    EXPECT_EQ(r.CharacterDataList()[1].StoryTemplateName(), "chr_story_000123");
    EXPECT_EQ(r.CharacterDataList()[2].StoryTemplateName(), "chr_story_000000");
    EXPECT_EQ(r.BackgroundDataList()[0].fileNamePath, "bg_room");
    // This row of the fixture gives its type as the number 0 instead of a name.
    EXPECT_EQ(r.CharacterLayerDataList()[1].layerObjectType, sc::LayerObjectType::Character);
    EXPECT_EQ(r.CharacterLayerDataList()[0].Position().x, -300);
}

TEST_F(ScenarioReader, AlbumEntryReadsOnlyItsScenarioRowsInOrder) {
    stage.Album({{"Text", "Input", {}, "one", "hero", "", 1},
                 {"Text", "Input", {}, "other", "hero", "", 5},
                 {"Text", "Input", {}, "two", "hero", "", 1}});
    auto r = Read();
    ASSERT_EQ(r.CommandDataList().size(), 2u);
    EXPECT_EQ(r.CommandDataList()[0].text, "one");
    EXPECT_EQ(r.CommandDataList()[1].text, "two");
    // sourceRow is the position in the file, counted from 0 and including skipped rows, so the
    // second command kept has 2 and not 1.
    EXPECT_EQ(r.CommandDataList()[1].sourceRow, 2);
    ASSERT_TRUE(r.MasterScenario());
    EXPECT_EQ(r.MasterScenario()->id, 1);
}

TEST_F(ScenarioReader, CommandIdsReadEmptyAsZero) {
    // Sets up only the catalog and the preferences; the table it writes is replaced next, because
    // ScenarioFile numbers the ids itself and cannot produce an empty one.
    stage.Album({});
    stage.assets[4].text = R"({"data":[
      {"id":"","rootScenarioDataId":1,"commandName":"Text","waitType":"Input","arg1":"","arg2":"",
       "arg3":"","arg4":"","arg5":"","arg6":"","text":"t","sound":"","target":""},
      {"id":"12","rootScenarioDataId":"1","commandName":"Text","waitType":"Input","arg1":0.5,
       "arg2":true,"arg3":"","arg4":"","arg5":"","arg6":"","text":"t","sound":"","target":""}]})";
    auto r = Read();
    ASSERT_EQ(r.CommandDataList().size(), 2u);
    EXPECT_EQ(r.CommandDataList()[0].id, 0);
    EXPECT_EQ(r.CommandDataList()[1].id, 12);
    EXPECT_EQ(r.CommandDataList()[1].arg1, "0.5");
    EXPECT_EQ(r.CommandDataList()[1].arg2, "True");
}

TEST_F(ScenarioReader, AStageReadsAllItsScenariosFromTheFirstOnesFile) {
    // Stage 7 has an opening in chapter2 and an ending keyed to chapter3: both come from chapter2.
    stage.catalog->Add(20, 7, 1, "chapter2");
    stage.catalog->Add(21, 7, 2, "chapter3");
    stage.catalog->stage = 7;
    stage.assets[5].text = ScenarioFile({{"Text", "Input", {}, "opening", "", "", 20},
                                         {"Text", "Input", {}, "ending", "", "", 21}});
    // A decoy: this row also belongs to scenario 21 and would be read if the ending's own key
    // chose the file.
    stage.assets[6].text = ScenarioFile({{"Text", "Input", {}, "elsewhere", "", "", 21}});
    stage.Prefs().SetBool("FromAlbum", false);
    stage.Prefs().SetInt("NextScenarioTypeId", 2);
    auto r = Read();
    ASSERT_EQ(r.CommandDataList().size(), 1u);
    EXPECT_EQ(r.CommandDataList()[0].text, "ending");
    stage.Prefs().DeleteKey("NextScenarioTypeId");  // absent: the opening
    EXPECT_EQ(Read().CommandDataList()[0].text, "opening");
}

TEST_F(ScenarioReader, NoCandidateReadsNothing) {
    stage.Prefs().SetBool("FromAlbum", true);
    // The catalog is empty, so the id matches nothing. That is no error: the reader stays empty
    // and gives a reason that names the id.
    stage.Prefs().SetLong("ScenarioId", 99);
    auto byId = Read();
    EXPECT_TRUE(byId.CommandDataList().empty());
    EXPECT_FALSE(byId.MasterScenario());
    EXPECT_NE(byId.NothingReadReason().find("99"), std::string::npos);
    stage.Prefs().SetBool("FromAlbum", false);
    stage.catalog->stage = 3;
    EXPECT_TRUE(Read().CommandDataList().empty());
}

TEST_F(ScenarioReader, FormatFaultsNameTheFileAndRow) {
    // Holds every column except id and target, so that each case can supply, omit or spoil those
    // two.
    const std::string row =
        R"("rootScenarioDataId":1,"commandName":"Text","waitType":"Input","arg1":"","arg2":"",)"
        R"("arg3":"","arg4":"","arg5":"","arg6":"","text":"","sound":"")";
    struct Case {
        int asset;
        std::string text;
        std::string expected;
    } cases[] = {
        {4, "[]", "top level is not an object"},
        {4, "{\"rows\":[]}", "\"data\" is absent"},
        {4, "{\"data\":[1]}", "row 0: the row is not an object"},
        {4, "{\"data\":[{\"id\":1," + row + "}]}", "row 0: \"target\" is missing"},
        {4, "{\"data\":[{\"id\":1," + row + ",\"target\":null}]}", "\"target\" is missing"},
        {4, "{\"data\":[{\"id\":\"x\"," + row + ",\"target\":\"\"}]}", "\"id\" is not an integer"},
        {4, "{\"data\":[", "does not parse"},
        {2, R"({"data":[{"id":1,"layerName":"L","type":"Floor","x":0,"y":0,"zOrder":0}]})",
         "\"type\" is no layer type"},
        {0, R"({"data":[{"id":1,"characterName":"a","nameText":"A"}]})", "\"fileNamePath\""},
    };
    for (const auto& c : cases) {
        // A fresh stage for each case keeps one fault from reaching the next. Album has to run
        // before the text is replaced, since it writes asset 4 itself.
        ScenarioStage s;
        s.Album({});
        s.assets[c.asset].text = c.text;
        try {
            ReadJsonForTarvikAdvData(s.assets, s.Prefs(), *s.catalog);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AdvDataError& e) {
            // The message must name the asset, for example chapter1ScenarioData for index 4, as
            // well as the fault.
            EXPECT_NE(std::string(e.what()).find(s.assets[c.asset].name), std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST_F(ScenarioReader, AKeyThatNamesNoFileOrAMissingTypeIsAnError) {
    // No asset belongs to chapter9; the scenario files for chapters stop at chapter3.
    stage.catalog->Add(1, 10, 1, "chapter9");
    stage.Prefs().SetBool("FromAlbum", true);
    stage.Prefs().SetLong("ScenarioId", 1);
    EXPECT_THROW(Read(), AdvDataError);
    ScenarioStage other;
    other.Album({{"Text", "Input", {}, "t"}}, 1);
    // Overrides the type that Album stored. The catalog knows scenario 1 only with type 1, so
    // asking for type 2 throws, unlike an unknown id, which just reads nothing.
    other.Prefs().SetInt("NextScenarioTypeId", 2);
    EXPECT_THROW(ReadJsonForTarvikAdvData(other.assets, other.Prefs(), *other.catalog),
                 AdvDataError);
}

}  // namespace
