/*
 * Downloads the update's files while showing progress and tips. Loading the view counts the files
 * and prepares a shuffled tip list; ViewDidCreate then starts the download through RunFiles.
 * Progress callbacks advance the bar, a stop leads to a retry dialog and a new run, and a finish
 * shows a confirmation before handing over to DownloadManager::CompletedDownload. The handlers
 * that wait are static coroutines holding a Ref, since the screen can disappear during a wait.
 */
#include "game/assets/DownloadPresenter.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/ext/ExCollection.h"
#include "framework/ext/ExJson.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/assets/DownloadManager.h"
#include "game/assets/Downloader.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

// The zero test comes first to avoid dividing by zero. With 3 of 8 files finished the result is
// 0.375; a count above the total is held at 1.
float DownloadPresenter::ProgressRatio(float finished, float total) {
    if (total <= 0) return 1;
    return std::clamp(finished / total, 0.0f, 1.0f);
}

std::string DownloadPresenter::ProgressLabel(float ratio) {
    char buffer[32];
    // A ratio of 0.375 gives "37.50%". The cap at 100 also keeps the text well inside the buffer.
    std::snprintf(buffer, sizeof buffer, "%.2f%%", std::min(ratio * 100.0, 100.0));
    return buffer;
}

void DownloadPresenter::InsertShippedTips() {
    // A tips failure ends in this function as a warning, so it cannot stop the download.
    try {
        auto asset = engine::Resources::Load<engine::TextAsset>(kTipsResource);
        auto list = asset ? Vornex::ExJson::DeserializeToList(asset->Text(), "data") : nullptr;
        if (!list) {
            engine::Log::Warning(std::string("no list of shipped tips at ") + kTipsResource);
            return;
        }
        // Every row is bound before the table changes, so a bad row leaves the rows as they
        // were.
        MasterTipsRepository::RowList rows;
        rows.reserve(list->size());
        for (const auto& item : *list) {
            auto row = std::make_shared<MasterTipsEntity>();
            row->SetField(item.AsDict().get());
            rows.push_back(std::move(row));
        }
        MasterTipsRepository::Insert(rows);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("the shipped tips do not read: ") + e.what());
    }
}

void DownloadPresenter::ShowTip() {
    // Covers an empty list as well as an index outside it; in both cases the labels are cleared
    // and keep no earlier text.
    bool any = currentTipsIndex >= 0 && currentTipsIndex < static_cast<int>(masterTipsList.size());
    std::string title, sentence;
    if (any) {
        const MasterTipsEntity& tip = *masterTipsList[static_cast<std::size_t>(currentTipsIndex)];
        title = tip.Title().value_or(std::string());
        sentence = tip.Sentence().value_or(std::string());
    }
    if (engine::Text* label = tipsTitle.Get()) label->SetText(title);
    if (engine::Text* label = tipsText.Get()) label->SetText(sentence);
}

engine::Task DownloadPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    Vornex::LevelManager::SetActiveEventSystem(true);
    // Taken once at load and not again on a retry, so progress stays measured against the list as
    // it stood when the screen opened.
    totalCount = static_cast<float>(DownloadManager::GetDownloadFileList().size());
    // Must come before the lookup below, or the list would be built from the rows the table held
    // earlier.
    InsertShippedTips();
    // None open: the tips area stays empty and its button does nothing; the download runs.
    auto open = MasterTipsRepository::FindAllOpenTips();
    masterTipsList = open ? std::move(*open) : MasterTipsRepository::RowList();
    // Shuffling once and then paging in order shows each tip once before any comes round again.
    Vornex::ExCollection::Shuffle(masterTipsList);
    currentTipsIndex = 0;
    ShowTip();
    // With exactly one file the label starts as "0%"; otherwise it starts as "0.00%", which is
    // what ProgressLabel returns for 0.
    if (engine::Text* label = progressText.Get())
        label->SetText(totalCount == 1 ? std::string("0%") : ProgressLabel(0));
    if (engine::Image* bar = progressImage.Get()) bar->SetFillAmount(0);
    SubscribeButtonLoop(&DownloadPresenter::OnClickTipsButton);
    return {};
}

engine::Task DownloadPresenter::ViewDidCreate() {
    return RunFiles(Self(this));
}

engine::Task DownloadPresenter::RunFiles(Self self) {
    engine::Task run = self->ExecuteDownload();
    co_await std::move(run);
}

// An ordinary function, not a coroutine: it uses this only before returning the task, and the
// callbacks go through self. The file list is asked for afresh on each run, so a retry takes
// whatever the repository then reports as outstanding.
engine::Task DownloadPresenter::ExecuteDownload() {
    Downloader::ClientList clients;
    for (const auto& row : DownloadManager::GetDownloadFileList())
        clients.push_back(DownloadManager::MakeClient(*row));
    Self self(this);
    auto onStop = [self] { return StopHandler(self); };
    auto onFinish = [self] { return FinishHandler(self); };
    auto onProgress = [self](int progress) {
        if (DownloadPresenter* presenter = self.Get()) presenter->OnProgressChanged(progress);
    };
    // With nothing to fetch the downloader is skipped and the completion dialog follows directly.
    if (clients.empty()) return FinishHandler(self);
    return Downloader::StartDownload(std::move(clients), onStop, onFinish, onProgress);
}

// The argument is ignored and each call counts as one file, so the callback has to come once per
// finished file. With 8 files, the third call gives 3 / 8 = 0.375, shown as "37.50%". The count is
// not reset by a retry and carries on from where it stood.
void DownloadPresenter::OnProgressChanged(int /*progress*/) {
    currentProgress += 1;
    float ratio = ProgressRatio(currentProgress, totalCount);
    if (engine::Text* label = progressText.Get()) label->SetText(ProgressLabel(ratio));
    if (engine::Image* bar = progressImage.Get()) bar->SetFillAmount(ratio);
}

engine::Task DownloadPresenter::OnStopAssetBundleDownload() {
    return StopHandler(Self(this));
}

engine::Task DownloadPresenter::OnFinishAssetBundleDownload() {
    return FinishHandler(Self(this));
}

// The dialog is dismissed before the screen is tested, so it closes even when the screen has gone.
// Only a screen that still exists starts another run.
engine::Task DownloadPresenter::StopHandler(Self self) {
    engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowDownloadErrorRetryDialog());
    auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
    co_await pressed;
    if (dialog) dialog->Dismiss();
    if (!self) co_return;
    engine::Task again = self->ExecuteDownload();
    co_await std::move(again);
}

engine::Task DownloadPresenter::FinishHandler(Self self) {
    engine::Ref<Vornex::AlertDialog> dialog(
        AlertDialogUtility::ShowDialogOk(kCompletedTitle, kCompletedMessage));
    auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
    co_await pressed;
    if (dialog) dialog->Dismiss();
    if (!self) co_return;
    // Reached only after the player has answered the dialog; the manager then pops this screen and
    // runs the continuation.
    DownloadManager::CompletedDownload();
}

engine::Task DownloadPresenter::OnClickTipsButton() {
    return TipsHandler(Self(this));
}

// Handles one tap per run: waits for the button to become active, waits for the click, then shows
// the next tip.
engine::Task DownloadPresenter::TipsHandler(Self self) {
    // Only a tap pages: the wait also ends without one when the screen's set-up stops the
    // button's tasks.
    // The loop starts while the screen is still hidden: a click wait runs on the button, so it
    // starts once the button is shown.
    while (self && self->tipsButton && !self->tipsButton->IsActiveAndEnabled())
        co_await engine::NextFrame();
    if (!self || !self->tipsButton) co_return;
    // The flag is shared with the callback so that it stays valid even if the callback outlives
    // this coroutine's frame.
    auto tapped = std::make_shared<bool>(false);
    auto onResult = [tapped](engine::Node* node) { *tapped = node != nullptr; };
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(self->tipsButton.Get(), onResult);
    co_await click;
    // The screen is tested first because the list belongs to it; an empty list also leaves here,
    // before the sound plays.
    if (!self || !*tapped || self->masterTipsList.empty()) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // Wraps past the end: with 3 tips, index 2 becomes 3 and then 0.
    if (++self->currentTipsIndex >= static_cast<int>(self->masterTipsList.size()))
        self->currentTipsIndex = 0;
    self->ShowTip();
}

}  // namespace Tarvik
