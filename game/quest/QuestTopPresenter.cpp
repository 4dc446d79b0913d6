/*
 * Sets up the quest top's three buttons and passes their taps on with the matching quest type.
 * Initialize binds the fields and sets which buttons and campaign marks show; ViewDidCreate then
 * subscribes one handler per button, so the fields must be bound by then. The three handlers share
 * QuestButton, which waits for the click and hands the type to the callback registered with
 * QuestViewCallbackManager.
 */
#include "game/quest/QuestTopPresenter.h"

#include "framework/ext/ExSceneNode.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/shell/ui/presenter/QuestViewCallbackManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Show(engine::Node* node, bool active) {
    Vornex::ExSceneNode::SafeSetActive(node, active);
}
void Show(const engine::Ref<engine::Node>& node, bool active) {
    Show(node.Get(), active);
}

}  // namespace

void QuestTopPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    // Hides the whole button node when no story chapter exists; the training button follows the
    // special chapters in the same way.
    if (storyButton) Show(storyButton->GetNode(), MasterChapterRepository::ExistStory());
    if (trainingButton) Show(trainingButton->GetNode(), MasterChapterRepository::ExistSpecial());
    // The event button stays as the layout has it.
    Show(campaignStaminaStoryObject,
         MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Story));
    // The marks are worked out once here, so a campaign that starts or ends later shows after the
    // next Initialize.
    Show(campaignExpStoryObject,
         MasterCampaignRepository::EnableDoubleExpByQuestTypeId(QuestType::Story));
    Show(campaignStaminaTrainingObject,
         MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Special));
    Show(campaignExpTrainingObject,
         MasterCampaignRepository::EnableDoubleExpByQuestTypeId(QuestType::Special));
    Show(campaignStaminaEventObject,
         MasterCampaignRepository::EnableHarfStaminaByQuestTypeId(QuestType::Event));
    Show(campaignExpEventObject,
         MasterCampaignRepository::EnableDoubleExpByQuestTypeId(QuestType::Event));
}

engine::Task QuestTopPresenter::ViewDidCreate() {
    // The quest screen runs it too; the loops start once.
    if (buttonsStarted) return {};
    // Set before subscribing, so a repeated call returns early and no button gets two handlers.
    buttonsStarted = true;
    SubscribeButtonLoop(&QuestTopPresenter::OnClickStoryButton);
    SubscribeButtonLoop(&QuestTopPresenter::OnClickTrainingButton);
    SubscribeButtonLoop(&QuestTopPresenter::OnClickEventButton);
    return {};
}

engine::Task QuestTopPresenter::OnClickStoryButton() {
    return QuestButton(engine::Ref(this), storyButton.Get(), QuestType::Story);
}
engine::Task QuestTopPresenter::OnClickTrainingButton() {
    return QuestButton(engine::Ref(this), trainingButton.Get(), QuestType::Special);
}
engine::Task QuestTopPresenter::OnClickEventButton() {
    return QuestButton(engine::Ref(this), eventButton.Get(), QuestType::Event);
}

// Handles a single tap and then ends. It is static and takes a reference so that it can tell,
// after the wait, whether the presenter still exists.
engine::Task QuestTopPresenter::QuestButton(engine::Ref<QuestTopPresenter> self,
                                            engine::Button* button, QuestType questType) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // The presenter may be gone or the button covered by the time the click arrives; such a tap
    // ends without sound or callback.
    if (!self || !IsTapTarget(button)) co_return;
    // Plays ahead of the callback test, so a tap is heard even when no callback is registered.
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    auto callback = QuestViewCallbackManager::OnClickQuestButton();
    if (!callback) co_return;
    engine::Task step = callback(questType);
    // The handler's task stays open until the callback's own task has finished.
    if (step.Valid()) co_await std::move(step);
}

}  // namespace Tarvik
