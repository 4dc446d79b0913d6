// A scenario stage built in code: the engine's node with every manager, the labels, the tap
// surface, a recording host and a catalog of master scenarios, over the test runtime.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/IAdvHost.h"
#include "framework/scenario/SceneTransitionTweenAnim.h"
#include "framework/scenario/TarvikAdvAnimationManager.h"
#include "framework/scenario/TarvikAdvAudioManager.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvDataManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"
#include "framework/scenario/TarvikAdvImageEffectManager.h"
#include "framework/scenario/TarvikAdvInitializer.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvMessageReciever.h"
#include "framework/scenario/TarvikAdvMessageSender.h"
#include "framework/scenario/TarvikAdvMessageWindowManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvScreenEffectManager.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "framework/screens/LevelManager.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {

namespace sc = Vornex::Scenario;

// One command row: command, wait, the six arguments, text, target, sound.
struct AdvRow {
    std::string command;
    std::string wait = "NoWait";
    // Up to six values; those left out are written as empty strings and those beyond the sixth are
    // ignored.
    std::vector<std::string> args = {};
    std::string text = "";
    std::string target = "";
    std::string sound = "";
    // Written as rootScenarioDataId. The default matches the scenario id that Album registers; any
    // other value makes a row that an album entry skips.
    int scenario = 1;
};

// Writes the rows as the {"data":[...]} text that the reader parses. Ids count from 1 in row
// order, while the reader's row positions count from 0, so the first row has id 1 and position 0.
inline std::string ScenarioFile(const std::vector<AdvRow>& rows) {
    engine::JsonList list;
    int id = 0;
    for (const auto& r : rows) {
        engine::JsonDict row{{"id", ++id},
                             {"rootScenarioDataId", r.scenario},
                             {"commandName", r.command},
                             {"waitType", r.wait},
                             {"text", r.text},
                             {"sound", r.sound},
                             {"target", r.target}};
        // All six keys are written for every row: args of {"a"} gives arg1 "a" and arg2 to arg6
        // empty.
        for (int i = 0; i < 6; ++i)
            row.Set("arg" + std::to_string(i + 1),
                    i < static_cast<int>(r.args.size()) ? r.args[i] : std::string());
        list.emplace_back(std::move(row));
    }
    return engine::Json::Write(engine::JsonValue(engine::JsonDict{{"data", std::move(list)}}));
}

// The paths come with and without the extension, and the last row has empty texts. Tests use the
// names hero and rival in their rows.
inline const char* kCharacters = R"({"data":[
  {"id":1,"characterName":"hero","nameText":"ハルト","fileNamePath":"1001.png"},
  {"id":2,"characterName":"rival","nameText":"ミオ","fileNamePath":"1002"},
  {"id":3,"characterName":"","nameText":"","fileNamePath":""}]})";
inline const char* kBackgrounds = R"({"data":[
  {"id":1,"backgroundName":"room","fileNamePath":"bg_room.png"},
  {"id":2,"backgroundName":"street","fileNamePath":"bg_street"}]})";
// One type is given by name and one by number, and the reader tests check both this and the x of
// the first row, so changing a value here affects them.
inline const char* kLayers = R"({"data":[
  {"id":1,"layerName":"Left","type":"Character","x":-300,"y":0,"zOrder":0},
  {"id":2,"layerName":"Right","type":0,"x":300,"y":0,"zOrder":1}]})";

// Stands in for the game around the scenario: each sound, question and hand-over is appended to
// calls as a short text and nothing is played. The order of calls is the order of events, and
// tests match the exact texts, prefixes included.
class RecordingHost : public sc::IAdvHost {
public:
    std::vector<std::string> calls;
    // Returned by PlayerMusicVolume and not changed by SetMusicVolume, so the player's own setting
    // stays apart from the volume a scenario asks for.
    float playerMusic = 0.7f;
    bool answerYes = true;
    int handBacks = 0;
    std::map<std::int64_t, std::string> summaries;

    void PlayInterfaceSound(sc::AdvInterfaceSound s) override {
        // Every value other than Ok is recorded as a close.
        calls.push_back(s == sc::AdvInterfaceSound::Ok ? "ui ok" : "ui close");
    }
    void PlaySE(const std::string& c) override { calls.push_back("se " + c); }
    void PlayBGM(const std::string& c) override { calls.push_back("bgm " + c); }
    void PlayVoice(const std::string& c) override { calls.push_back("voice " + c); }
    void StopBGM() override { calls.push_back("stop bgm"); }
    void StopAllSE() override { calls.push_back("stop se"); }
    void StopAllVoice() override { calls.push_back("stop voice"); }
    // std::to_string writes six decimals, so 0.25 is recorded as "music 0.250000".
    void SetMusicVolume(float v) override { calls.push_back("music " + std::to_string(v)); }
    float PlayerMusicVolume() const override { return playerMusic; }
    void TrackEvent(sc::AdvTrackedEvent e, const sc::AdvScenarioInfo& s) override {
        calls.push_back(
            std::string(e == sc::AdvTrackedEvent::BackLogOpened ? "track log " : "track skip ") +
            s.name);
    }
    std::string ScenarioSummary(std::int64_t id) const override {
        // An id without an entry gives an empty summary.
        auto it = summaries.find(id);
        return it == summaries.end() ? std::string() : it->second;
    }
    engine::Task AskYesNo(std::string title, std::string message,
                          std::shared_ptr<bool> yes) override {
        calls.push_back("ask " + title + "|" + message);
        *yes = answerYes;
        return {};
    }
    void OnScenarioStarting() override { calls.push_back("starting"); }
    engine::Task HandBack() override {
        ++handBacks;
        calls.push_back("hand back");
        return {};
    }
    // Counts whole-text matches only: "se door" does not count "se door2".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

// A catalog in memory. rows and releaseIds run in parallel, where index i of both describes one
// scenario, so entries must go in through Add: a row pushed directly would have no release id to
// look up.
class Catalog : public sc::IAdvScenarioCatalog {
public:
    std::vector<sc::AdvScenarioInfo> rows;  // with their release ids below
    std::vector<std::int64_t> releaseIds;
    // Empty until a test sets it, which stands for no last battle stage.
    std::optional<std::int64_t> stage;

    void Add(std::int64_t id, std::int64_t releaseId, int type, std::string key,
             std::string name = "", std::string summary = "") {
        rows.push_back({id, type, std::move(key), std::move(name), std::move(summary)});
        releaseIds.push_back(releaseId);
    }
    // With a duplicate id the entry added first wins.
    std::optional<sc::AdvScenarioInfo> FindById(std::int64_t id) const override {
        for (const auto& r : rows)
            if (r.id == id) return r;
        return std::nullopt;
    }
    // Results keep the order of the Add calls. That order matters, because the reader takes the
    // file of a stage from the first scenario found.
    std::vector<sc::AdvScenarioInfo> FindAllByReleaseId(std::int64_t releaseId) const override {
        std::vector<sc::AdvScenarioInfo> found;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (releaseIds[i] == releaseId) found.push_back(rows[i]);
        return found;
    }
    std::optional<std::int64_t> LastBattleStageId() const override { return stage; }
};

// Holds the data and, after Build, the scene of one test. Fill the assets, catalog and preferences
// first, then call Build, then step frames; Start does all three for an album entry. Reader tests
// use the data alone and skip Build.
class ScenarioStage {
public:
    // The first member, so the runtime exists before anything else in the stage and is destroyed
    // after it.
    TestRuntime rt;
    LogCapture log;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<Catalog> catalog = std::make_shared<Catalog>();
    sc::AdvTextAssets assets;
    // These pointers stay null until Build and are not deleted by this class. Tap, Line and Ended
    // use them unchecked, so they need Build first.
    engine::Node* root = nullptr;
    // The member shares its name with the namespace; engine::Node still resolves, since a name
    // before :: is looked up only among namespaces and types.
    sc::TarvikAdvEngine* engine = nullptr;
    engine::Text* message = nullptr;
    engine::Text* name = nullptr;
    engine::Node* nextMarker = nullptr;
    engine::Node* layerRoot = nullptr;
    engine::Node* backLogView = nullptr;
    engine::Node* backLogRoot = nullptr;
    engine::Node* choices = nullptr;
    engine::Node* skipRoot = nullptr;
    sc::TarvikAdvInputManager* input = nullptr;

    ScenarioStage() {
        const char* names[] = {"advCharacterData",      "advBackgroundData",
                               "advCharacterLayerData", "tutorialScenarioData",
                               "chapter1ScenarioData",  "chapter2ScenarioData",
                               "chapter3ScenarioData",  "episodeScenarioData",
                               "eventScenarioData",     "extraScenarioData"};
        // The order is fixed, because tests and Album pick assets by index: three tables, then the
        // scenario files. Each starts as a valid empty table, so a test fills in only what it
        // needs.
        for (int i = 0; i < 10; ++i) assets[i] = {names[i], R"({"data":[]})"};
        assets[0].text = kCharacters;
        assets[1].text = kBackgrounds;
        assets[2].text = kLayers;
    }

    Vornex::LevelPrefs prefs;
    Vornex::LevelPrefs& Prefs() { return prefs; }

    // An album entry of scenario 1 (chapter1) with these rows.
    void Album(const std::vector<AdvRow>& rows, int type = 1) {
        // The entry gets release id 10. A second call adds another entry with id 1, and FindById
        // keeps returning the first one, with its type.
        catalog->Add(1, 10, type, "chapter1", "第一話", "あらすじ一");
        assets[4].text = ScenarioFile(rows);
        Prefs().SetBool("FromAlbum", true);
        Prefs().SetLong("ScenarioId", 1);
        // The stored type equals the catalog's, so the entry is found; a test that wants a
        // mismatch overwrites it afterwards.
        Prefs().SetInt("NextScenarioTypeId", type);
    }

    // Builds the scene; the first row runs 0.2 s later.
    void Build() {
        root = engine::Node::Create("Story");
        engine::Node* e = engine::Node::Create(sc::TarvikAdvEngine::kNodeName, root);
        e->SetActive(false);  // every part set before the engine's first frame
        auto* data = e->AddComponent<sc::TarvikAdvDataManager>();
        (void)data;
        auto* player = e->AddComponent<sc::TarvikAdvScenarioPlayer>();
        e->AddComponent<sc::TarvikAdvMessageSender>();
        e->AddComponent<sc::TarvikAdvMessageReciever>();
        e->AddComponent<sc::TarvikAdvGraphicManager>();
        e->AddComponent<sc::TarvikAdvAnimationManager>();
        auto* backLog = e->AddComponent<sc::TarvikAdvBackLogManager>();
        auto* selection = e->AddComponent<sc::TarvikAdvSelectionManager>();
        e->AddComponent<sc::TarvikAdvScreenEffectManager>();
        e->AddComponent<sc::TarvikAdvImageEffectManager>();
        e->AddComponent<sc::TarvikAdvMessageWindowManager>();
        e->AddComponent<sc::TarvikAdvAudioManager>();
        auto* fade = e->AddComponent<sc::SceneTransitionTweenAnim>();
        auto* init = e->AddComponent<sc::TarvikAdvInitializer>();
        engine = e->AddComponent<sc::TarvikAdvEngine>();
        // The stage keeps its own share of the host, so a test can read the recorded calls while
        // the engine uses it.
        engine->SetHost(host);
        engine->transitionAnim = fade;

        message = engine::Node::Create("MessageLabel", root)->AddComponent<engine::Text>();
        name = engine::Node::Create("NameLabel", root)->AddComponent<engine::Text>();
        nextMarker = engine::Node::Create("NextObject", root);
        player->targetLabel = message;
        player->nameLabel = name;
        player->nextObject = nextMarker;

        layerRoot = engine::Node::Create("LayerRoot", root);
        init->layerRootRectTransform = layerRoot;
        // The assets are handed over here, so edits to their texts belong before Build.
        init->textAssets = assets;
        init->catalog = catalog;
        // The initializer gets a pointer to the stage's preferences, not a copy.
        init->prefs = &prefs;

        backLogView = engine::Node::Create("BackLog", root);
        // A child of the view, so it is hidden and shown together with it.
        backLogRoot = engine::Node::Create("Contents", backLogView);
        backLogView->SetActive(false);
        backLog->backLogContentsRootObject = backLogRoot;
        choices = engine::Node::Create("Choices", root);
        choices->SetActive(false);
        selection->selectionParent = choices;
        skipRoot = engine::Node::Create("SkipRoot", root);
        engine->disableAtEndObjectList.emplace_back(skipRoot);

        // The tap surface is a node of its own beside the engine's, so it is linked to the engine
        // by hand.
        input = engine::Node::Create("TapSurface", root)->AddComponent<sc::TarvikAdvInputManager>();
        input->engine = engine;
        // Comes last, because the parts may start working once the node is active; any further
        // wiring belongs above this line.
        e->SetActive(true);
    }

    // Builds, then runs the start delay and the first row.
    void Start(const std::vector<AdvRow>& rows, int type = 1) {
        Album(rows, type);
        Build();
        // At 60 frames per second the 0.2 s delay takes 12 frames, which leaves four spare for the
        // first row to run.
        rt.StepFrames(16);  // 0.27 s
    }

    void Tap() {
        // The event goes straight to the handler and no frame passes here, so effects that need
        // time show only after further frames.
        engine::PointerEventData e;
        input->OnPointerDown(e);
    }
    // Rounds to the nearest frame: 0.01 s is 0.6 frames and steps one, while 0.005 s is 0.3 frames
    // and steps none.
    void Seconds(float s) { rt.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    int Line() const { return engine->CurrentLine(); }
    bool Ended() const { return engine->HasEnded(); }
};

}  // namespace tarvik_test
