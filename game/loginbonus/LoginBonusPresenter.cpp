/*
 * Shows one pending login bonus as a grid of day cells and hands over the current day's reward on
 * a tap. ViewDidLoad reads the pending row and clones a cell per reward; ViewWillActive then marks
 * the earlier days, and ViewDidCreate starts the single coroutine that waits for the tap. That
 * coroutine runs the animation, the message, the removal of the row and the change of level in
 * order. All steps share loginBonusPosition, a zero-based index into the cell list.
 */
#include "game/loginbonus/LoginBonusPresenter.h"

#include "engine/render/Texture2D.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterLoginBonusEntity.h"
#include "game/data/master/MasterLoginBonusRewardRepository.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

// Builds the text from plain values, so it needs no screen. Bonus "A", day 3, reward "B" and
// quantity 5 give "A 3日目", then "B × 5" on the next line, then the closing sentence.
std::string LoginBonusPresenter::RewardMessage(const std::string& bonusName, int day,
                                               const std::string& rewardName, int quantity) {
    return bonusName + " " + std::to_string(day) + "日目\n" + rewardName + " × " +
           std::to_string(quantity) + "\n\nがプレゼントに送られました\n\n";
}

engine::Task LoginBonusPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The scene's own cell serves only as the template for the clones, so it is hidden before any
    // early return below.
    if (auto* cell = loginBonusItemCellPresenter.Get()) cell->GetNode()->SetActive(false);
    tempLoginBonus = TempLoginBonusRepository::FindMaxById();
    if (!tempLoginBonus) return {};
    // The row counts days from 1 and the cell list from 0: position 3 becomes index 2.
    loginBonusPosition = tempLoginBonus->Position() - 1;
    auto master = tempLoginBonus->MasterLoginBonus();
    if (titleText) titleText->SetText(master ? master->Name().value_or("") : "");
    // Ids below 10 get a leading zero in the sprite name: 7 gives loginbonus_07, while 2501 gives
    // loginbonus_2501. The size comes from the loaded sprite, and without one the image stays as
    // it is.
    if (master && backgroundImage)
        if (auto sprite = master->LoadBackgroundSprite())
            backgroundImage->SetSprite(
                "loginbonus_" + std::string(master->Id() < 10 ? "0" : "") +
                    std::to_string(master->Id()),
                {static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
    // The list's order decides the day numbers and is what loginBonusPosition indexes, so it has
    // to run from the first day to the last.
    auto rewards =
        MasterLoginBonusRewardRepository::FindAllByLoginBonusId(tempLoginBonus->LoginBonusId());
    LoginBonusItemCellPresenter* original = loginBonusItemCellPresenter.Get();
    if (!rewards || !original || !gridLayout) return {};
    int day = 0;
    for (const auto& reward : *rewards) {
        engine::Node* node = engine::Instantiate(original->GetNode(), gridLayout.Get());
        node->SetName("day_" + std::to_string(++day));
        // The template was deactivated above, so its copy is switched on explicitly.
        node->SetActive(true);
        auto* cell = node->GetComponent<LoginBonusItemCellPresenter>();
        cell->Initialize(reward, day);
        // Appended in reward order, which keeps day N at index N - 1.
        loginBonusItemCellPresenterList.emplace_back(cell);
    }
    return {};
}

engine::Task LoginBonusPresenter::ViewWillActive() {
    // Only days before the current one are stamped. With index 2, cells 0 and 1 change, and cell 2
    // waits for the tap.
    for (int i = 0; i < static_cast<int>(loginBonusItemCellPresenterList.size()); ++i)
        if (i < loginBonusPosition)
            if (auto* cell = loginBonusItemCellPresenterList[static_cast<std::size_t>(i)].Get())
                cell->PlayGetAfterAnimation();
    Play(SoundNameEnum::BgmHome001);
    return {};
}

engine::Task LoginBonusPresenter::ViewDidCreate() {
    // Once per board: a second tap during the animation or the dialog reaches nothing.
    StartCoroutine(OnClickScreen());
    return {};
}

engine::Task LoginBonusPresenter::ViewWillUnload() {
    Vornex::AssetBundleRepository::UnloadAllByCategoryAssetBundle("LoginBonus", true);
    return {};
}

engine::Task LoginBonusPresenter::OnClickScreen() {
    return Receive(engine::Ref<LoginBonusPresenter>(this));
}

// Static, with its own Ref to the screen, because the screen can be destroyed while the coroutine
// is suspended; self is tested again after waiting, before its members are used.
engine::Task LoginBonusPresenter::Receive(engine::Ref<LoginBonusPresenter> self) {
    co_await Vornex::ExTrigger::OnClickAsCoroutine(self->screenButton.Get());
    if (!self || !IsTapTarget(self->screenButton.Get())) co_return;
    std::shared_ptr<MasterLoginBonusRewardEntity> reward;
    const auto position = static_cast<std::size_t>(self->loginBonusPosition);
    // An index outside the list skips the animation and leaves reward null, which the message
    // below turns into an empty name and quantity 0.
    if (self->loginBonusPosition >= 0 && position < self->loginBonusItemCellPresenterList.size())
        if (auto* cell = self->loginBonusItemCellPresenterList[position].Get()) {
            reward = cell->MasterLoginBonusReward();
            co_await cell->PlayGetAnimation();
        }
    co_await engine::WaitForSeconds(kDialogDelaySeconds);
    if (!self) co_return;
    // From here on the coroutine works on this local pointer, which keeps the row alive while the
    // dialog is open. After the message is built, self is not touched again.
    auto shown = self->tempLoginBonus;
    auto master = shown ? shown->MasterLoginBonus() : nullptr;
    const std::string message =
        RewardMessage(master ? master->Name().value_or("") : "", self->loginBonusPosition + 1,
                      reward ? reward->GetRewardName() : "", reward ? reward->RewardQuantity() : 0);
    Play(SoundNameEnum::SeOpen001);
    co_await DialogWait::ShowOk(kDialogTitle, message);
    // The row has to go before HasShowLoginBonus is asked, or the bonus just received would still
    // be among the pending ones and could bring its own board back.
    if (shown) TempLoginBonusRepository::DeleteById(shown->Id());
    const LevelState next =
        TempLoginBonusRepository::HasShowLoginBonus() ? LevelState::LoginBonus : LevelState::Home;
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(LevelConfigFor(next), true);
}

}  // namespace Tarvik
