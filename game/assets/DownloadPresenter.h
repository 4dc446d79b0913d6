// The download screen: runs the file downloads of the update with a progress bar and tips the
// player can page through, retries after failures and finishes the update.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterTipsRepository.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class DownloadPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(DownloadPresenter)
public:
    // The tips shipped with the screen: {"data": [...]} of rows of the Tips master table. They
    // replace the table's rows when the screen loads, until the next master data load brings
    // the downloaded table.
    static constexpr const char* kTipsResource = "Download/Tips";
    static constexpr const char* kCompletedTitle = "確 認";
    static constexpr const char* kCompletedMessage = "ダウンロードが完了しました";

    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> progressImage;
    engine::Ref<engine::Button> tipsButton;
    engine::Ref<engine::Text> tipsTitle;
    engine::Ref<engine::Text> tipsText;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;

    engine::Task ExecuteDownload();
    void OnProgressChanged(int progress);
    engine::Task OnStopAssetBundleDownload();
    engine::Task OnFinishAssetBundleDownload();
    engine::Task OnClickTipsButton();

    // finished ÷ total held to 0..1; an update of no file reads as complete.
    static float ProgressRatio(float finished, float total);
    // "{0}%" with the ratio as a percentage with two decimals.
    static std::string ProgressLabel(float ratio);

    float TotalCount() const { return totalCount; }
    float CurrentProgress() const { return currentProgress; }
    const MasterTipsRepository::RowList& Tips() const { return masterTipsList; }
    int CurrentTipsIndex() const { return currentTipsIndex; }

    VORNEX_PRESENTER_FIELDS(DownloadPresenter, progressText, progressImage, tipsButton, tipsTitle,
                            tipsText)

private:
    using Self = engine::Ref<DownloadPresenter>;
    static engine::Task RunFiles(Self self);
    static engine::Task StopHandler(Self self);
    static engine::Task FinishHandler(Self self);
    static engine::Task TipsHandler(Self self);
    // The shipped tips replace the rows of the Tips table. A file that is missing, does not
    // parse or holds a row its columns cannot take is logged and leaves the table as it was.
    static void InsertShippedTips();
    // The tip at currentTipsIndex; both labels empty when no tip is open.
    void ShowTip();

    MasterTipsRepository::RowList masterTipsList;
    int currentTipsIndex = 0;
    float totalCount = 0;
    float currentProgress = 0;
};

}  // namespace Tarvik
