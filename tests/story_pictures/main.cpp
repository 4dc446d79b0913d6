// Draws the Story screen offscreen at three screen shapes while a sample scenario plays: a
// line with its speaker (two stands, the listener dimmed), two choices, and the open backlog;
// at the first shape also the stage at chosen rows: a background transition, a face change,
// a shake and slits; as PNGs in the folder given (run build/dev/tests/story_pictures DIR).
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/EventData.h"
#include "framework/scenario/AdvScenarioButtons.h"
#include "framework/scenario/TarvikAdvBackLogManager.h"
#include "framework/scenario/TarvikAdvEngine.h"
#include "framework/scenario/TarvikAdvInputManager.h"
#include "framework/scenario/TarvikAdvScenarioPlayer.h"
#include "framework/scenario/TarvikAdvSelectionManager.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterFirstTimeScenarioRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "game/scenario/StoryPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScenarioEntry.h"
#include "tests/support/ClientHarness.h"

namespace {

namespace sc = Vornex::Scenario;

// Looks the presenter up anew on each call. The answer is null while no StoryPresenter exists, so
// the waits after LoadScene can poll it until the scene has an engine.
sc::TarvikAdvEngine* Engine() {
    auto* story = engine::Runtime::Get().FindObjectOfType<Tarvik::StoryPresenter>();
    return story ? story->Engine() : nullptr;
}

// Taps through the scenario until the condition holds.
bool TapUntil(tarvik_test::ClientHarness& h,
              const std::function<bool(sc::TarvikAdvEngine&)>& done) {
    // The condition is tested before the tap, so the frame in which it first holds gets no tap and
    // the scenario stays in that state for the picture.
    return h.RunUntil(
        [&] {
            sc::TarvikAdvEngine* e = Engine();
            // An ended scenario can no longer meet the condition. The wait then runs out its 3000
            // frames and returns false instead of stopping early.
            if (!e || e->HasEnded()) return false;
            if (done(*e)) return true;
            // A frame in which the input manager is missing or not ready passes without a tap.
            // When it is ready, its handler is called directly with default event data, so no
            // position on the screen is involved.
            if (auto* input = e->InputManager(); input && input->IsReady()) {
                engine::PointerEventData tap;
                input->OnPointerDown(tap);
            }
            return false;
        },
        3000);
}

bool Shoot(tarvik_test::ClientHarness& h, const std::string& path) {
    // These two frames belong to the moments DrawStage counts. Changing their number shifts which
    // frame of an effect its pictures show.
    h.StepFrames(2);
    if (!engine::SdlBackend::For(h.Runtime()).TakeScreenshot(path)) return false;
    h.StepFrames(1);  // the picture is written at the end of a frame
    std::cout << "wrote " << path << '\n';
    return true;
}

// Plays on, tapping where a row waits, until the row of that index is the current one.
bool RunToLine(tarvik_test::ClientHarness& h, int line) {
    // Goes forward only: a row already passed counts as reached at once, so callers must ask for
    // rows in rising order.
    return h.RunUntil(
        [&] {
            sc::TarvikAdvEngine* e = Engine();
            if (!e || e->HasEnded()) return false;
            // At or past the row, because rows that wait for no tap can go by between two checks.
            // Asked for row 5 while the engine stands on 6, this stops at once, on 6.
            if (e->CurrentLine() >= line) return true;
            if (auto* input = e->InputManager(); input && input->IsReady()) {
                engine::PointerEventData tap;
                input->OnPointerDown(tap);
            }
            return false;
        },
        3000);
}

// The stage at chosen rows of the first chapter.
bool DrawStage(tarvik_test::ClientHarness& h, const std::string& stem) {
    // The rows must rise down the table, since one scenario plays through it from top to bottom.
    // The frames count from the moment RunToLine sees the row, and must be at least 2 to cover the
    // steps Shoot makes.
    struct Shot {
        int line;    // the row's index
        int frames;  // into the row
        const char* name;
    } shots[] = {{5, 14, "transition"},
                 {12, 4, "face"},
                 {37, 9, "shake"},
                 {39, 7, "slits"},
                 {45, 7, "hole"}};
    for (const Shot& shot : shots) {
        if (!RunToLine(h, shot.line)) return false;
        // For the transition, 12 frames pass here and 2 in Shoot, which makes the 14 of the table;
        // for the face it is 2 and 2.
        h.StepFrames(shot.frames - 2);  // Shoot steps two more
        if (!Shoot(h, stem + "-" + shot.name + ".png")) return false;
    }
    return true;
}

// Plays one scenario from its start to the open backlog in a harness of its own. Each wait picks
// up where the last picture left the scenario, so the steps can't be reordered, and the first one
// to fail ends the run with false.
bool Draw(const std::filesystem::path& dir, int width, int height) {
    tarvik_test::ClientHarness h;
    engine::Screen::SetResolution(width, height);
    engine::SdlBackendOptions backEnd;
    backEnd.headless = true;
    backEnd.sound = false;
    if (!engine::SdlBackend::For(h.Runtime()).Start(backEnd)) return false;
    // Repeated after the start, so that Home is laid out at the size asked for even if starting
    // the backend set a resolution itself.
    engine::Screen::SetResolution(width, height);
    if (!h.StartAt("Home")) return false;
    // Inserted after StartAt, because that clears the cache through UseClientScreens and rows put
    // in earlier could go with it.
    Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(R"([
      {"id":9001,"releaseId":501,"typeId":1,"name":"第一話","summary":"旅立ち","jsonKey":"chapter1"}])")
                                                 .AsList());
    Tarvik::UserBasicInfoRepository::Insert(
        engine::JsonDict{{"id", 1}, {"gameState", 1}, {"enable", true}});
    // The entry has to be written before LoadScene opens the scene from it. 9001 is the id of the
    // scenario row inserted above.
    Tarvik::ScenarioEntry::WriteById(9001, 1);
    Tarvik::ScenarioEntry::LoadScene();
    if (!h.RunUntil([] { return Engine() != nullptr; }, 600)) return false;

    // With the folder "out" and 1136 by 640 this is "out/1136x640", to which each picture adds its
    // own ending, such as "-text.png".
    const std::string stem =
        (dir / (std::to_string(width) + "x" + std::to_string(height))).string();
    // The second line, typed out in full.
    int lines = 0;
    // The label is polled every frame and a finished line stands for several of them, so the last
    // text counted is kept and each line counts once. Two neighbouring lines with the same text
    // would count as one.
    std::string last;
    if (!TapUntil(h, [&](sc::TarvikAdvEngine& e) {
            auto* label = e.ScenarioPlayer()->TargetLabel();
            std::string text = label ? label->GetText() : std::string();
            // Without the check for complete text, each newly typed letter would make a text
            // unlike the last and be counted as another line.
            if (!text.empty() && text != last && e.ScenarioPlayer()->IsCompleteDisplayText()) {
                last = text;
                ++lines;
            }
            return lines >= 2;
        }))
        return false;
    h.StepFrames(60);  // the entry cover has gone
    if (!Shoot(h, stem + "-text.png")) return false;
    if (!TapUntil(h, [](sc::TarvikAdvEngine& e) {
            return e.SelectionManager()->IsActive() &&
                   !e.SelectionManager()->SelectionItemList().empty();
        }))
        return false;
    h.StepFrames(30);
    if (!Shoot(h, stem + "-choices.png")) return false;
    // The wait above ended with a non-empty selection list, which front() below needs. No tap has
    // been made since, so the choice still stands open.
    sc::TarvikAdvEngine* e = Engine();
    // One more line after the first choice: a backlog longer than its view.
    e->SelectionManager()->SelectionItemList().front()->OnSelect();
    // Tapping goes on from the chosen branch. The sample scenario must reach four read entries
    // before it ends, or this wait fails.
    if (!TapUntil(h, [](sc::TarvikAdvEngine& e) {
            return e.BackLogManager()->ReadTextList().size() >= 4;
        }))
        return false;
    h.StepFrames(30);
    // The button is found by its type and clicked through its handler, so the picture does not
    // depend on where the button lies or on what covers it.
    auto* open = engine::Runtime::Get().FindObjectOfType<sc::OpenBackLog>();
    if (!open) return false;
    open->OnClick();
    h.StepFrames(30);
    return Shoot(h, stem + "-backlog.png");
}

// Needs a fresh harness: by its last picture Draw has gone past the early rows, and RunToLine
// can't go back to them.
bool DrawStageAt(const std::filesystem::path& dir, int width, int height) {
    tarvik_test::ClientHarness h;
    engine::Screen::SetResolution(width, height);
    engine::SdlBackendOptions backEnd;
    backEnd.headless = true;
    backEnd.sound = false;
    if (!engine::SdlBackend::For(h.Runtime()).Start(backEnd)) return false;
    engine::Screen::SetResolution(width, height);
    if (!h.StartAt("Home")) return false;
    Tarvik::MasterScenarioRepository::Insert(engine::Json::Parse(R"([
      {"id":9001,"releaseId":501,"typeId":1,"name":"第一話","summary":"旅立ち","jsonKey":"chapter1"}])")
                                                 .AsList());
    Tarvik::UserBasicInfoRepository::Insert(
        engine::JsonDict{{"id", 1}, {"gameState", 1}, {"enable", true}});
    Tarvik::ScenarioEntry::WriteById(9001, 1);
    Tarvik::ScenarioEntry::LoadScene();
    if (!h.RunUntil([] { return Engine() != nullptr; }, 600)) return false;
    // No tap is made in these frames, so a row that waits for one stays current while the scene's
    // entry plays.
    h.StepFrames(70);
    return DrawStage(h, (dir / (std::to_string(width) + "x" + std::to_string(height))).string());
}

// A new character's first-time scene from the present box, its first line typed out.
bool DrawFirstTime(const std::filesystem::path& dir) {
    tarvik_test::ClientHarness h;
    engine::Screen::SetResolution(1136, 640);
    engine::SdlBackendOptions backEnd;
    backEnd.headless = true;
    backEnd.sound = false;
    if (!engine::SdlBackend::For(h.Runtime()).Start(backEnd)) return false;
    engine::Screen::SetResolution(1136, 640);
    if (!h.StartAt("Home")) return false;
    // The three inserts form a chain: the sentence row names character 100201, and that
    // character's row names category 7, which holds the name.
    Tarvik::MasterCharacterCategoryRepository::Insert(
        engine::Json::Parse(R"([{"id":7,"name":"ミオ"}])").AsList());
    Tarvik::MasterCharacterRepository::Insert(
        engine::Json::Parse(R"([{"id":100201,"characterCategoryId":7}])").AsList());
    Tarvik::MasterFirstTimeScenarioRepository::Insert(engine::Json::Parse(R"([
      {"id":1,"characterId":100201,"scenarioSentenceNumber":1,
       "scenarioSentence":"はじめまして、ミオです。これからよろしくね！",
       "characterVoiceId":0,"eyeId":2,"mouthId":2}])")
                                                          .AsList());
    // Filled in by the callback below through a reference, so it must outlive the wait that steps
    // the frames.
    Tarvik::FirstTimeScenarioPresenter* scene = nullptr;
    auto character = Tarvik::MasterCharacterRepository::FindById(100201);
    // Registered before the push, so that it is in place when the pushed level loads its view. The
    // character is captured by value and given to the presenter there, with an empty function as
    // its callback.
    Vornex::LevelManager::OnViewDidLoad([&scene, character](Vornex::LevelData& level) {
        scene = level.FindPresenter<Tarvik::FirstTimeScenarioPresenter>();
        return scene->Initialize(character, std::function<void()>([] {}));
    });
    Vornex::LevelManager::Get().StartCoroutine(Vornex::LevelManager::PushSubLevelAsCoroutine(
        Tarvik::LevelConfigFor(Tarvik::LevelState::ScenarioFirstTime), true));
    // A presenter found means only that the view has loaded. The 150 frames after it give the
    // level time to appear and the line time to type out.
    if (!h.RunUntil([&] { return scene != nullptr; }, 600)) return false;
    h.StepFrames(150);
    return Shoot(h, (dir / "1136x640-first-time.png").string());
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : "build/story-pictures";
    std::filesystem::create_directories(dir);
    // Width, then height: ratios of about 1.78, 1.33 and 2.33, so the layout is seen at a middle,
    // a narrow and a wide shape.
    const int shapes[][2] = {{1136, 640}, {1024, 768}, {2520, 1080}};
    for (const auto& s : shapes)
        if (!Draw(dir, s[0], s[1])) {
            std::cerr << "story pictures: the " << s[0] << "x" << s[1] << " screen failed\n";
            return 1;
        }
    if (!DrawFirstTime(dir)) {
        std::cerr << "story pictures: the first-time scene failed\n";
        return 1;
    }
    // Shares the "1136x640" stem with the first Draw, but the endings differ, so neither
    // overwrites the other's pictures.
    if (!DrawStageAt(dir, 1136, 640)) {
        std::cerr << "story pictures: the stage's rows failed\n";
        return 1;
    }
    return 0;
}
