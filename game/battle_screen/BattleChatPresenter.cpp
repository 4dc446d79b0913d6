/*
 * Works off a queue of talk lines as bubbles, one entry per tick of a coroutine. A request picks a
 * talk row and queues its line and its answer; a tick then takes one entry, clones the cell
 * template into the column and slides the column. Ticks with an empty queue are counted, and from
 * the third on the bubbles are sent out together and destroyed. All slides share one sequence
 * number, by which a newer slide stops the older. Initialize has to run first, as it finds the
 * column and starts the coroutine.
 */
#include "game/battle_screen/BattleChatPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCharacterBattleTalkRepository.h"
#include "game/data/master/MasterCharacterRepository.h"

namespace Tarvik {

namespace {

constexpr const char* kColumnName = "battle_chat_column";
constexpr const char* kCellName = "battle_chat_cell";

engine::RectTransform* Rect(engine::Node* node) {
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Node* FindNamed(engine::Node& root, const char* name) {
    for (engine::Node* n : root.Descendants(true))
        if (n->Name() == name) return n;
    return nullptr;
}

void SetAlpha(engine::Node* node, float alpha) {
    if (!node) return;
    if (auto* group = node->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

// The persistent scene is searched only when no loaded scene has the column. Once found, the
// column is kept and later calls return at once.
void BattleChatPresenter::FindColumn() {
    if (column) return;
    engine::Runtime& runtime = GetNode()->GetRuntime();
    for (engine::Scene* scene : runtime.LoadedScenes())
        for (engine::Node* root : scene->Roots())
            if (engine::Node* found = FindNamed(*root, kColumnName)) {
                column = engine::Ref<engine::Node>(found);
                break;
            }
    if (!column)
        if (engine::Scene* persistent = runtime.PersistentScene())
            for (engine::Node* root : persistent->Roots())
                if (engine::Node* found = FindNamed(*root, kColumnName)) {
                    column = engine::Ref<engine::Node>(found);
                    break;
                }
    if (engine::Node* c = column.Get())
        if (engine::Node* cell = FindNamed(*c, kCellName)) {
            cellTemplate = engine::Ref<engine::Node>(cell);
            // The template stays in the column but inactive, so only its clones are seen.
            cell->SetActive(false);
        }
}

void BattleChatPresenter::Initialize() {
    if (initialized) return;
    initialized = true;
    FindColumn();
    // The home position has to be read before ResetColumn, which writes it back to the column.
    if (engine::RectTransform* rect = Rect(column.Get())) columnHome = rect->AnchoredPosition();
    ResetColumn();
    StartCoroutine(ChatterTimeControllAsTask(engine::Ref<BattleChatPresenter>(this)));
}

void BattleChatPresenter::RequestChat(int talkType, std::int64_t characterId) {
    if (!LocalUserSettingReository::Current().IsEnabledBattleTalk()) return;
    // Logged before a talk is looked for, so a request that leads to no bubble is recorded too.
    requests.emplace_back(talkType, characterId);
    const auto type = static_cast<CharacterTalkType>(talkType);
    if (CheckStartChat(type, characterId)) ReservationChat(type, characterId);
}

// On success the chosen row is left in chatId, where ReservationChat reads it, so the two calls
// belong directly after one another. On false, chatId keeps its old value.
bool BattleChatPresenter::CheckStartChat(CharacterTalkType talkType, std::int64_t characterId) {
    auto rows = MasterCharacterBattleTalkRepository::FindAllByFirstCharacterId(characterId);
    std::vector<std::shared_ptr<MasterCharacterBattleTalkEntity>> candidates;
    if (rows)
        for (const auto& row : *rows)
            if (row->TypeId() == talkType) candidates.push_back(row);
    if (candidates.empty()) return false;
    // The list must not be empty, as there would be no valid index to draw; both uses below come
    // after an empty check.
    auto draw = [](const auto& list) {
        return list[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(list.size())))];
    };
    // A spell line is drawn from all candidates, without asking whether the second character is on
    // the field.
    if (talkType == CharacterTalkType::Spell) {
        chatId = draw(candidates)->Id();
        return true;
    }
    // The answer needs its character on the battlefield: a soldier node of its name.
    engine::Node* field = nullptr;
    for (engine::Scene* scene : GetNode()->GetRuntime().LoadedScenes())
        for (engine::Node* root : scene->Roots())
            if (!field && root->Name() == "BattleManager") field = root;
    if (!field || field->ChildCount() == 0) return false;
    std::vector<std::shared_ptr<MasterCharacterBattleTalkEntity>> qualifying;
    for (const auto& row : candidates) {
        auto second = MasterCharacterRepository::FindById(row->SecondCharacterId());
        if (!second) continue;
        const std::string name = second->GetCharacterFileName();
        // Soldiers are matched by node name, so this depends on their nodes bearing the
        // character's file name.
        for (std::size_t i = 0; i < field->ChildCount(); ++i)
            if (field->GetChild(i)->Name() == name) {
                qualifying.push_back(row);
                // One match is enough: a row is added once however many soldiers of that name
                // stand there, so the draw is not weighted by their number.
                break;
            }
    }
    if (qualifying.empty()) return false;
    chatId = draw(qualifying)->Id();
    return true;
}

void BattleChatPresenter::ReservationChat(CharacterTalkType talkType, std::int64_t characterId) {
    // A talk row is never queued twice at once.
    for (const auto& queued : reservatedChatDataQueue)
        if (queued.chatId == chatId) return;
    // Line and answer go in together, in this order, which is what puts the answer one tick later.
    // While the answer is still waiting, the check above refuses the same row again.
    reservatedChatDataQueue.push_back({talkType, characterId, chatId, BattleChatterType::First});
    reservatedChatDataQueue.push_back({talkType, characterId, chatId, BattleChatterType::Second});
}

engine::Task BattleChatPresenter::ChatterTimeControllAsTask(engine::Ref<BattleChatPresenter> self) {
    while (self) {
        self->PlayChatSequence();
        // After the last bubble the empty ticks count 1, 2, 3, and the exit starts on the third.
        // The condition then holds on each further idle tick, so DeleteAllCell has to cope with
        // repeated calls.
        if (self->currentOutTime >= kIdleTicksBeforeExit) self->DeleteAllCell();
        // Engine time: the talk goes on while the battle is paused.
        co_await engine::WaitForSecondsRealtime(kTickSeconds);
    }
}

void BattleChatPresenter::PlayChatSequence() {
    if (reservatedChatDataQueue.empty()) {
        ++currentOutTime;
        return;
    }
    const BattleChatData entry = reservatedChatDataQueue.front();
    // The entry is used up before its row is looked up, so one whose row cannot be found is
    // dropped and cannot block the queue.
    reservatedChatDataQueue.pop_front();
    auto row = MasterCharacterBattleTalkRepository::FindById(entry.chatId);
    if (!row) return;
    const bool second = entry.chatterType == BattleChatterType::Second;
    // A monologue: the answer shows nothing and the idle count stands.
    if (second && row->SecondCharacterId() == 0) return;
    currentOutTime = 0;
    engine::Node* tmpl = cellTemplate.Get();
    engine::Node* parent = column.Get();
    if (!tmpl || !parent) return;
    engine::Node* cell = engine::Instantiate(tmpl, parent);
    const std::int64_t speaker = second ? row->SecondCharacterId() : row->FirstCharacterId();
    cell->SetName((second ? "SecondChat_" : "FirstChat_") + std::to_string(speaker));
    for (engine::Node* n : cell->Descendants(false)) {
        if (auto* icon = n->GetComponent<engine::Image>(); icon && n->Name() == "icon_image")
            icon->SetSprite("Icon/chara_" + std::to_string(speaker));
        if (auto* text = n->GetComponent<engine::Text>(); text && n->Name() == "chat_text")
            text->SetText((second ? row->SecondComment() : row->FirstComment()).value_or(""));
    }
    // The template is one of the column's children, the new bubble another.
    const int n = static_cast<int>(parent->ChildCount());
    if (engine::RectTransform* rect = Rect(cell)) {
        engine::Vector2 at = rect->AnchoredPosition();
        // The first bubble makes n = 2 and sits at 200, the third makes n = 4 and sits at 400.
        // Since the column moves by -100 for each bubble, the newest comes to rest at the same
        // height: 200 - 100 and 400 - 300 both give 100.
        at.y = 200 + 100 * static_cast<float>(std::clamp(n - 2, 0, 999));
        rect->SetAnchoredPosition(at);
    }
    // Shown only once the picture, text and place are set.
    cell->SetActive(true);
    SetAlpha(cell, 1);
    RequestChatterScroll();
}

std::vector<engine::Node*> BattleChatPresenter::Bubbles() const {
    std::vector<engine::Node*> shown;
    if (engine::Node* c = column.Get())
        for (std::size_t i = 0; i < c->ChildCount(); ++i)
            if (engine::Node* child = c->GetChild(i);
                child != cellTemplate.Get() && child->ActiveSelf())
                shown.push_back(child);
    return shown;
}

void BattleChatPresenter::DeleteAllCell() {
    // A leaving column finishes its slide: restarting it every idle second would keep the
    // bubbles on screen whenever the slide is longer than the tick.
    if (exitRunning) return;
    std::vector<engine::Ref<engine::Node>> shown;
    // The leaving bubbles are held as references, since the slide lasts several frames and a node
    // may be gone by its end.
    for (engine::Node* n : Bubbles()) shown.emplace_back(n);
    if (!shown.empty()) RequestExitScroll(std::move(shown));
}

void BattleChatPresenter::RequestChatterScroll() {
    // A new bubble cuts a running exit short. The bubbles that were leaving stay in the column and
    // are gathered again by the next exit.
    exitRunning = false;
    StartCoroutine(Slide(engine::Ref<BattleChatPresenter>(this), {0, enterMoveValue}, enterDuration,
                         false, {}, ++sequence));
}

void BattleChatPresenter::RequestExitScroll(std::vector<engine::Ref<engine::Node>> chatList) {
    exitRunning = true;
    StartCoroutine(Slide(engine::Ref<BattleChatPresenter>(this), {exitMoveValue, 0}, exitDuration,
                         true, std::move(chatList), ++sequence));
}

// Moves the column by an offset from where it stands when the slide starts, so successive enter
// slides add up. A leaving slide also fades the column and destroys the bubbles in gone at its
// end. The generation is the value of sequence at the start.
engine::Task BattleChatPresenter::Slide(engine::Ref<BattleChatPresenter> self, engine::Vector2 by,
                                        float seconds, bool leaving,
                                        std::vector<engine::Ref<engine::Node>> gone,
                                        int generation) {
    engine::RectTransform* rect = Rect(self->column.Get());
    if (!rect) co_return;
    const engine::Vector2 from = rect->AnchoredPosition();
    float t = 0;
    while (t < seconds) {
        co_await engine::NextFrame();
        // A newer slide took over: this one stops where the column stands.
        if (!self || self->sequence != generation) co_return;
        // Unscaled time keeps the bubbles moving when game time is slowed or stopped.
        t += engine::Time::UnscaledDeltaTime();
        const float k = std::min(1.0f, t / seconds);
        // The exit is linear; the enter slide is a quarter sine that starts fast and slows down,
        // at about 0.71 of the way by half time.
        const float eased = leaving ? k : std::sin(k * 1.5707963f);
        if (engine::RectTransform* r = Rect(self->column.Get()))
            r->SetAnchoredPosition({from.x + by.x * eased, from.y + by.y * eased});
        // The fade is complete at nine tenths of the slide: 0.45 of 0.5 seconds.
        if (leaving) SetAlpha(self->column.Get(), 1 - std::min(1.0f, t / (0.9f * seconds)));
    }
    if (!leaving) co_return;
    for (auto& bubble : gone)
        if (engine::Node* n = bubble.Get()) engine::Destroy(n);
    self->exitRunning = false;
    // The column returns home only after its bubbles were told to go, so they are not brought back
    // into view and the next talk starts from the home position.
    self->ResetColumn();
}

void BattleChatPresenter::ResetColumn() {
    SetAlpha(column.Get(), 1);
    if (engine::RectTransform* rect = Rect(column.Get())) rect->SetAnchoredPosition(columnHome);
}

}  // namespace Tarvik
