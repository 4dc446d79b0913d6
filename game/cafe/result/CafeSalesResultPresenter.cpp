/*
 * Runs the screen that ends a café outing, from the bus coming back to the idols' level gauge. The
 * complete button requests the result, and the reply becomes report lines that touches reveal one
 * by one. The reward button reveals the rest and starts a chain: the item pop, a scenario notice,
 * a pop per gained level, then the café top. A pop's close step starts the next stage as a
 * coroutine on this screen. The stages are static and hold a Ref to the screen, tested after an
 * await before its members are used again.
 */
#include "game/cafe/result/CafeSalesResultPresenter.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"
#include "framework/ext/ExObject.h"
#include "framework/ext/ExString.h"
#include "framework/random/ExRandom.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ObservableSingleLongDownTrigger.h"
#include "game/bridges/LocalPushManager.h"
#include "game/cafe/api/GetSalesResultHttpClient.h"
#include "game/cafe/result/CafeHeader.h"
#include "game/cafe/result/CafeOutingKind.h"
#include "game/cafe/result/CafeSalesLevelupPopupPresenter.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/master/MasterCafeStaffRepository.h"
#include "game/data/master/MasterCafeStaffSalesPlaceRepository.h"
#include "game/data/master/MasterCafeStaffSalesRewardRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// One of the sounds, drawn uniformly.
template <std::size_t N>
void PlayOneOf(const SoundNameEnum (&sounds)[N]) {
    Play(sounds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))]);
}

constexpr SoundNameEnum kBusVoices[] = {
    SoundNameEnum::CvIdol1017Gbus1, SoundNameEnum::CvIdol1018Gbus2, SoundNameEnum::CvIdol1019Gbus3,
    SoundNameEnum::CvIdol2017Gbus1, SoundNameEnum::CvIdol2018Gbus2, SoundNameEnum::CvIdol2019Gbus3,
    SoundNameEnum::CvIdol3017Gbus1, SoundNameEnum::CvIdol3018Gbus2, SoundNameEnum::CvIdol3019Gbus3,
};
constexpr SoundNameEnum kLevelUpVoices[] = {
    SoundNameEnum::CvIdol1020Lvup, SoundNameEnum::CvIdol2020Lvup, SoundNameEnum::CvIdol3020Lvup};

// Both overloads pass over null, so a part missing from the layout loses only its own effect.
void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetNode()->SetActive(active);
}

// The gauge's two fills, when the layout leaves them to their node names.
void BindGauge(GageController* gauge) {
    // A fill already set by the layout is kept; only an empty field is looked up by node name.
    if (!gauge) return;
    auto bind = [gauge](engine::Ref<engine::Image>& field, const char* name) {
        if (field) return;
        if (engine::Node* child = gauge->GetNode()->Find(name))
            field = child->GetComponent<engine::Image>();
    };
    bind(gauge->MainGage, "MainGage");
    bind(gauge->SubGage, "SubGage");
}

void ShowLevel(engine::Text* label, std::int32_t level) {
    if (label) label->SetText(std::to_string(level));
}

}  // namespace

std::string CafeSalesResultPresenter::OverviewText(std::int64_t placeId) {
    auto place = MasterCafeStaffSalesPlaceRepository::FindById(placeId);
    if (!place) return {};
    return Vornex::ExString::Format("{0}で{1}", place->Name().value_or(""),
                                    std::string(CafeOutingKind::Name(place->TypeId())));
}

// The share of the level's required experience: 30 of 120 gives 0.25. A level without a row, or
// with a requirement of 0 or less, shows a full gauge, which also avoids dividing by zero.
float CafeSalesResultPresenter::GaugeFraction(std::int32_t level, std::int32_t experience) {
    auto row = MasterCafeStaffRepository::FindByLevel(level);
    if (!row || row->Experience() <= 0) return 1.0f;
    return static_cast<float>(experience) / static_cast<float>(row->Experience());
}

engine::Task CafeSalesResultPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    LocalPushManager::UpdateLocalPush();
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // The level as it stands before the result is requested. AddIdleExperience reads the user
    // again later and counts up from this value, so it must be taken here.
    beforeSalesLevel_ = user ? user->SalesLevel() : 1;
    const float fraction = user ? GaugeFraction(user->SalesLevel(), user->SalesExperience()) : 0.0f;
    BindGauge(gageController.Get());
    if (GageController* gauge = gageController.Get()) {
        gauge->SetMainGageValue(fraction);
        gauge->SetSubGageValue(fraction);
    }
    ShowLevel(salesLevelText.Get(), beforeSalesLevel_);
    SubscribeButtonLoop(&CafeSalesResultPresenter::WaitForClickOfCompleteSalesButton);
    // The gauge, touch area, report window and line template start hidden; later stages show them,
    // or copies of them, in turn. The touch area matters most, since its active state is what
    // IsRevealing reports.
    SetActive(idleLevel.Get(), false);
    SetActive(touchScreen.Get(), false);
    if (reportImage) SetActive(reportImage.Get(), false);
    if (textNode) SetActive(textNode.Get(), false);
    // The stored flag separates a first visit from a repeat. On the first, the button and header
    // stay away until PlayBusBackAnimation ends; on a repeat, the button is there at once and the
    // header is left alone.
    const bool watched = LocalUserSettingReository::Current().DidWatchCompletedAnimation();
    SetActive(compleatSalesButton.Get(), watched);
    if (!watched) header_.FadeOut();
    placeId_ = user ? user->SalesPlaceId() : 0;
    if (engine::Text* label = reportOverview.Get()) label->SetText(OverviewText(placeId_));
    return {};
}

engine::Task CafeSalesResultPresenter::ViewWillAppear() {
    // A repeat visit goes straight to Bus_Back and Unit_Back_Ride, the states the full performance
    // finishes on. A first visit leaves the animators to ViewDidDisplay.
    if (!LocalUserSettingReository::Current().DidWatchCompletedAnimation()) return {};
    if (engine::Animator* bus = busAnimator.Get()) bus->Play("Bus_Back", 0, 1);
    if (engine::Animator* idols = charactersAnimator.Get()) idols->Play("Unit_Back_Ride", 0, 1);
    return {};
}

engine::Task CafeSalesResultPresenter::ViewDidDisplay() {
    // Relies on the flag still being unset on a first visit: PlayBusBackAnimation sets it, after
    // ViewDidLoad and ViewWillAppear have read it.
    if (LocalUserSettingReository::Current().DidWatchCompletedAnimation()) return {};
    return PlayBusBackAnimation(Self(this));
}

engine::Task CafeSalesResultPresenter::ViewWillUnload() {
    header_.Restore();
    return {};
}

// Waits out the state just started by Play. The frame in between lets the animator enter that
// state; read at once, the length could be that of the state before. Without an animator the wait
// is that single frame.
engine::Task CafeSalesResultPresenter::WaitForState(engine::Animator* animator) {
    co_await engine::NextFrame();
    if (!animator || animator->IsDestroyed()) co_return;
    co_await engine::WaitForSeconds(animator->GetCurrentAnimatorStateInfo(0).length);
}

engine::Task CafeSalesResultPresenter::PlayBusBackAnimation(Self self) {
    // Stored before the first wait, so a performance cut short is not played again: the next visit
    // opens on its end state with the button shown.
    LocalUserSettingReository::UpdateWatchCompletedAnimation(true);
    if (engine::Animator* idols = self->charactersAnimator.Get()) idols->Play("Unit_Move_Back");
    co_await WaitForState(self->charactersAnimator.Get());
    if (!self) co_return;
    if (engine::Animator* bus = self->busAnimator.Get()) bus->Play("Bus_Back");
    Play(SoundNameEnum::SeSales003);
    co_await WaitForState(self->busAnimator.Get());
    co_await engine::WaitForSeconds(1.0);
    if (!self) co_return;
    if (engine::Animator* idols = self->charactersAnimator.Get()) idols->Play("Unit_Back_Ride");
    PlayOneOf(kBusVoices);
    co_await WaitForState(self->charactersAnimator.Get());
    co_await engine::WaitForSeconds(0.1);
    if (!self) co_return;
    // The button comes only now, so the result cannot be requested while the bus is still moving.
    // The header returns along with it.
    SetActive(self->compleatSalesButton.Get(), true);
    self->header_.FadeIn();
}

engine::Task CafeSalesResultPresenter::WaitForClickOfCompleteSalesButton() {
    return CompleteSales(Self(this));
}

// The tap is awaited first, then the screen and button are checked again, as either may have gone
// during the click animation.
engine::Task CafeSalesResultPresenter::CompleteSales(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->compleatSalesButton.Get());
    if (!self || !IsTapTarget(self->compleatSalesButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Hidden before the request goes out, so a second tap cannot send another; the failure
    // callback brings it back.
    SetActive(self->compleatSalesButton.Get(), false);
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Read again at the tap, so the request and the report use the user's current place rather
    // than the one read at load. Without a user the id is 0.
    self->placeId_ = user ? user->SalesPlaceId() : 0;
    auto client = std::make_shared<GetSalesResultHttpClient>(self->placeId_);
    // The callbacks hold a Ref and may run after the screen has gone; they then return an empty
    // task and touch nothing.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait> call) {
        return self ? OnSuccessSalesResultApi(self, std::move(call)) : engine::Task();
    };
    // A refused settlement leaves the outing as it was: the player may try again.
    TarvikHttpClient::Callback onFailure = [self](std::shared_ptr<ApiCallWait>) {
        if (self) SetActive(self->compleatSalesButton.Get(), true);
        return engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess, onFailure);
}

engine::Task CafeSalesResultPresenter::OnSuccessSalesResultApi(Self self,
                                                               std::shared_ptr<ApiCallWait> call) {
    // Faded again here because a first visit brought the header back after the bus, and a repeat
    // visit never faded it.
    self->header_.FadeOut();
    self->itemIdList_.clear();
    self->newScenarioList_.clear();
    std::shared_ptr<HttpResponse> reply = call ? call->Result() : nullptr;
    const engine::JsonDictPtr result = reply ? reply->Result() : nullptr;
    // Without a result both lists stay empty, and the report is made of plain lines only.
    if (result) {
        if (const engine::JsonValue* ids = result->Find("cafeStaffSalesRewardId");
            ids && ids->IsList())
            for (const engine::JsonValue& id : *ids->AsList()) {
                // An id that cannot be read falls back to 0 and is skipped along with a real 0.
                const std::int64_t rewardId = Vornex::ExObject::ToLong(id, 0);
                if (rewardId != 0) self->itemIdList_.push_back(rewardId);
            }
        if (const engine::JsonValue* list = result->Find("userScenario"); list && list->IsList())
            for (const engine::JsonValue& entry : *list->AsList())
                self->newScenarioList_.push_back(entry);
    }
    if (auto place = MasterCafeStaffSalesPlaceRepository::FindById(self->placeId_))
        self->placeExperience_ = place->Experience();
    // Generate empties itemIdList_. From here rewardIdListString_ is the record of the rewards,
    // and GetReward builds its rows from it, so the item pop shows the same rewards as the report.
    CafeSalesReport report = CafeSalesReport::Generate(self->placeId_, self->itemIdList_,
                                                       Vornex::ExRandom::GlobalRandom());
    self->rewardIdListString_ = report.rewardIdListString;
    CafeSalesResultReportNodePresenter* line = self->textNode.Get();
    engine::RectTransform* parent = self->textNodeParet.Get();
    // Copies are added in report order, and that child order is later the order of the reveal.
    if (line && parent)
        for (const CafeSalesReportLine& entry : report.lines) {
            auto* copy = engine::Instantiate(line, parent->GetNode());
            copy->GetNode()->SetActive(true);
            copy->Initialize(entry.time, entry.text);
        }
    co_await engine::NextFrame();
    if (!self) co_return;

    // From here on an inactive child means a line not yet revealed; FirstHiddenLine and
    // StackShownLines both depend on this.
    if (parent)
        for (std::size_t i = 0; i < parent->GetNode()->ChildCount(); ++i)
            parent->GetNode()->GetChild(i)->SetActive(false);
    if (engine::Animator* window = self->reportImage.Get()) {
        window->GetNode()->SetActive(true);
        window->Play("In");
        Play(SoundNameEnum::SeSales004);
        co_await WaitForState(window);
        if (!self) co_return;
    }
    // The template must stand ahead of its copies in the list for this to pick it. It has to go
    // before the opening line is shown, or it would be taken for the first line of the report.
    if (engine::Node* first = self->FirstHiddenLine()) engine::Destroy(first);  // the template
    co_await engine::NextFrame();
    if (!self) co_return;
    // The opening line shows without a touch, and is stacked before the touch area opens for the
    // rest.
    if (engine::Node* opening = self->FirstHiddenLine()) opening->SetActive(true);
    self->StackShownLines();
    self->StartReveal();
    // Subscribed only once the lines exist, so a tap on the reward button cannot run ahead of the
    // report.
    self->SubscribeButtonLoop(&CafeSalesResultPresenter::WaitForClickOfGetRewardButton);
}

void CafeSalesResultPresenter::StartReveal() {
    engine::Node* area = touchScreen.Get();
    if (!area) return;
    // Turns 0.5 and 0.2 seconds into frame counts from the current frame time; at 60 frames a
    // second these are 30 and 12. A frame time of 0 counts as 60. The span is kept at 1 or more,
    // as below 5 frames a second it would round down to 0.
    const float delta = engine::Time::DeltaTime();
    const float frameRate = delta > 0 ? 1.0f / delta : 60.0f;
    const int startFrames = static_cast<int>(frameRate * 0.5f);
    const int spanFrames = std::max(1, static_cast<int>(frameRate * 0.2f));
    area->SetActive(true);
    auto* trigger = area->GetOrAddComponent<Vornex::ObservableSingleLongDownTrigger>();
    Self self(this);
    // Each event reveals one line. The subscription is tied to this screen, and the Ref is tested
    // in case an event still arrives late.
    trigger->OnSingleLongDownAsObservable(startFrames, spanFrames)
        .Subscribe([self](engine::rx::Unit) {
            if (self) self->StartCoroutine(Reveal(self));
        })
        .AddTo(this);
}

void CafeSalesResultPresenter::StackShownLines() {
    engine::RectTransform* parent = textNodeParet.Get();
    if (!parent) return;
    constexpr float kMargin = 6;
    float y = kMargin;
    for (std::size_t i = 0; i < parent->GetNode()->ChildCount(); ++i) {
        engine::Node* child = parent->GetNode()->GetChild(i);
        if (!child || child->IsDestroyed() || !child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -y});
        y += rect->SizeDelta().y;
    }
    // The list and the scrolled content are as tall as the lines shown so far.
    for (engine::RectTransform* grown : {parent, content.Get()}) {
        if (!grown) continue;
        engine::Vector2 size = grown->SizeDelta();
        grown->SetSizeDelta({size.x, y + kMargin});
    }
}

// The next line to reveal, by child order; null once the whole report is shown.
engine::Node* CafeSalesResultPresenter::FirstHiddenLine() const {
    engine::RectTransform* parent = textNodeParet.Get();
    if (!parent) return nullptr;
    for (std::size_t i = 0; i < parent->GetNode()->ChildCount(); ++i) {
        engine::Node* child = parent->GetNode()->GetChild(i);
        if (child && !child->IsDestroyed() && !child->ActiveSelf()) return child;
    }
    return nullptr;
}

// Shown and hidden lines alike. The template has the same component, so it is left out by
// comparing nodes.
std::vector<CafeSalesResultReportNodePresenter*> CafeSalesResultPresenter::ReportLines() const {
    std::vector<CafeSalesResultReportNodePresenter*> lines;
    engine::RectTransform* parent = textNodeParet.Get();
    if (!parent) return lines;
    for (std::size_t i = 0; i < parent->GetNode()->ChildCount(); ++i) {
        engine::Node* child = parent->GetNode()->GetChild(i);
        if (!child || child->IsDestroyed() || child == (textNode ? textNode->GetNode() : nullptr))
            continue;
        if (auto* line = child->GetComponent<CafeSalesResultReportNodePresenter>())
            lines.push_back(line);
    }
    return lines;
}

int CafeSalesResultPresenter::ShownLineCount() const {
    int shown = 0;
    for (auto* line : ReportLines())
        if (line->GetNode()->ActiveSelf()) ++shown;
    return shown;
}

// The touch area doubles as the state: StartReveal activates it and Reveal deactivates it with the
// last line.
bool CafeSalesResultPresenter::IsRevealing() const {
    const engine::Node* area = touchScreen.Get();
    return area && area->ActiveSelf();
}

engine::Task CafeSalesResultPresenter::ShowReportAtFirst() {
    return Reveal(Self(this));
}

// Shows one line and scrolls down to it. Both a touch and the loop in GetReward come through here,
// so a call with nothing left to show is expected and just closes the touch area.
engine::Task CafeSalesResultPresenter::Reveal(Self self) {
    engine::Node* next = self->FirstHiddenLine();
    if (!next) {
        SetActive(self->touchScreen.Get(), false);
        co_return;
    }
    next->SetActive(true);
    self->StackShownLines();
    // Checked in the same step that shows the last line, before any wait, so IsRevealing is
    // already false when GetReward looks again.
    if (!self->FirstHiddenLine()) SetActive(self->touchScreen.Get(), false);
    co_await engine::NextFrame();
    if (!self) co_return;
    engine::RectTransform* view = self->verticalScrollView.Get();
    engine::RectTransform* scrolled = self->content.Get();
    if (!view || !scrolled) co_return;
    // How far the content's lower edge hangs below the view, as a negative number. A view of 300,
    // content of 460 and offset of 100 give -60, so the content moves up by 60 and its end meets
    // the view's. At 0 or more nothing moves, so short reports stay at the top.
    const float d =
        view->GetRect().height - scrolled->GetRect().height + scrolled->AnchoredPosition().y;
    if (d < 0) {
        engine::Vector3 at = scrolled->GetNode()->LocalPosition();
        at.y -= d;
        scrolled->GetNode()->SetLocalPosition(at);
    }
}

engine::Task CafeSalesResultPresenter::WaitForClickOfGetRewardButton() {
    return GetReward(Self(this));
}

engine::Task CafeSalesResultPresenter::GetReward(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->getRewardButton.Get());
    if (!self || !IsTapTarget(self->getRewardButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // A tap during the reveal does not skip lines: the rest come in quickly, one per pass, and
    // half a second is left to see the last. A report already fully shown goes straight on.
    if (self->IsRevealing()) {
        while (self && self->IsRevealing()) {
            co_await Reveal(self);
            co_await engine::WaitForSeconds(0.01);
        }
        co_await engine::WaitForSeconds(0.5);
        if (!self) co_return;
    }
    if (engine::Animator* window = self->reportImage.Get()) {
        window->Play("Out");
        co_await engine::WaitForEndOfFrame();
        if (!self) co_return;
        // The window is gone with its close: its button takes no second tap.
        window->GetNode()->SetActive(false);
    }
    self->header_.FadeOut();
    std::vector<GetItemData> rows =
        MasterCafeStaffSalesRewardRepository::CreateGetItemDataList(self->rewardIdListString_);
    const engine::Image* icon = self->idolIcon.Get();
    // The idols' experience is not among the reward ids, so it gets a row of its own at the end,
    // with an empty sprite name if the icon is missing.
    rows.emplace_back(icon ? icon->Sprite() : std::string(), kIdolExperienceName,
                      self->placeExperience_);
    // The hook is set before the push, so the pop receives its rows as it loads. The rows are
    // captured by value, as the hook runs later than this statement.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([self, rows](Vornex::LevelData& level) {
        auto* pop = level.FindPresenter<CommonGetItemPopPresenter>();
        if (!pop) return engine::Task();
        CommonGetItemPopPresenter::CloseTask close = [self]() {
            // The pop's own task ends with it: the rest runs on this screen.
            if (self) self->StartCoroutine(PopupScenario(self));
            return engine::Task();
        };
        return pop->Initialize(rows, kRewardTitle, close);
    });
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
        manager, LevelConfigFor(LevelState::CommonGetItemPop), true);
}

engine::Task CafeSalesResultPresenter::PopupScenario(Self self) {
    // The item pop is fully gone before the scenario dialog or a level pop opens, so they do not
    // stack.
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
    if (!self) co_return;
    if (!self->newScenarioList_.empty()) {
        // Only the front entry is announced. The message is complete before the dialog is awaited,
        // so the entry is not needed afterwards.
        const engine::JsonValue& entry = self->newScenarioList_.front();
        std::int64_t scenarioId = 0;
        if (entry.IsDict())
            if (const engine::JsonValue* id = entry.AsDict()->Find("scenarioId"))
                scenarioId = Vornex::ExObject::ToInt(*id, 0);
        if (auto scenario = MasterScenarioRepository::FindById(scenarioId)) {
            std::string message = Vornex::ExString::Format("{0}\nシナリオが解放されました。",
                                                           scenario->Name().value_or(""));
            co_await DialogWait::ShowOk(kScenarioTitle, std::move(message));
            if (!self) co_return;
        } else {
            engine::Log::Warning("café result: no scenario " + std::to_string(scenarioId));
        }
    }
    SetActive(self->idleLevel.Get(), true);
    self->StartCoroutine(AddIdleExperience(self));
}

// Handles one level per call. From 3 to 5, the first call fills the gauge and shows the pop for 4,
// closing it starts a second call for 5, and the third finds no gain left, moves the gauge to its
// final place and leaves the screen.
engine::Task CafeSalesResultPresenter::AddIdleExperience(Self self) {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    // Without a user the level equals the one shown, so no pop opens and the screen simply moves
    // on.
    const std::int32_t level = user ? user->SalesLevel() : self->beforeSalesLevel_;
    GageController* gauge = self->gageController.Get();
    // Only a gain gives a pop: a level below the one shown ends the loop as well.
    if (self->beforeSalesLevel_ < level) {
        if (gauge) co_await gauge->PlayGageAnimation(1);
        if (!self) co_return;
        self->beforeSalesLevel_ += 1;
        ShowLevel(self->salesLevelText.Get(), self->beforeSalesLevel_);
        // Fetched again because the gauge may have gone during the wait. Both fills return to 0,
        // so the next level fills from empty.
        if (GageController* g = self->gageController.Get()) {
            g->SetMainGageValue(0);
            g->SetSubGageValue(0);
        }
        PlayOneOf(kLevelUpVoices);
        // Copied by value, so the pop's message does not depend on the member, which moves on with
        // later levels.
        const std::int32_t reached = self->beforeSalesLevel_;
        auto& manager =
            Vornex::LevelManager::OnViewDidLoad([self, reached](Vornex::LevelData& pop) {
                auto* levelUp = pop.FindPresenter<CafeSalesLevelupPopupPresenter>();
                if (!levelUp) return engine::Task();
                CafeSalesLevelupPopupPresenter::CloseStep close = [self]() {
                    if (self) self->StartCoroutine(PlayExperienceGageEffect(self));
                    return engine::Task();
                };
                return levelUp->Initialize(reached, close);
            });
        co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(
            manager, LevelConfigFor(LevelState::CafeSalesLevelUpPopup), false);
        // The call ends here; the close step carries on through PlayExperienceGageEffect.
        co_return;
    }
    if (gauge && user)
        co_await gauge->PlayGageAnimation(
            GaugeFraction(user->SalesLevel(), user->SalesExperience()));
    co_await engine::WaitForSeconds(0.5);
    if (!self) co_return;
    // Also clears the faded state, so the Restore in ViewWillUnload has nothing left to do when
    // the level is replaced.
    self->header_.FadeIn();
    Vornex::LevelManager::ReplaceLevel(LevelConfigFor(LevelState::CafeSalesTop), true);
}

engine::Task CafeSalesResultPresenter::PlayExperienceGageEffect(Self self) {
    // Waits for the pop to go before the next round, which may push another of the same kind.
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
    if (!self) co_return;
    self->StartCoroutine(AddIdleExperience(self));
}

}  // namespace Tarvik
