// The player abilities screen: one swipeable page per ability, the held fragments of each
// grade, and the chosen ability's description.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/HorizontalPageScrollRect.h"
#include "framework/ui/IPageScrollContentProvider.h"
#include "framework/ui/PageIndicator.h"
#include "game/cafe/ability/CafeAbilityPageContent.h"
#include "game/cafe/ability/PlayerAbilityData.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Both the screen and the source its pager takes pages from. The clones sit under the pager's
// content, and pages_ only refers to them, so each Ref is tested before use.
class CafeAbilityPresenter : public TarvikPresenter, public Vornex::UI::IPageScrollContentProvider {
    ENGINE_COMPONENT(CafeAbilityPresenter)
public:
    // Handed to the pager when Load sets it up. It is separate from the number of abilities, which
    // NumberOfPages reports.
    static constexpr int kPageObjects = 5;

    engine::Ref<Vornex::UI::HorizontalPageScrollRect> horizontalPageScrollRect;
    // The template for the clones, never shown as a page itself.
    engine::Ref<CafeAbilityPageContent> cafeAbilityPageContent;
    engine::Ref<engine::Image> fragmentLv1Image;
    engine::Ref<engine::Image> fragmentLv2Image;
    engine::Ref<engine::Image> fragmentLv3Image;
    engine::Ref<engine::Text> fragmentLv1Text;
    engine::Ref<engine::Text> fragmentLv2Text;
    engine::Ref<engine::Text> fragmentLv3Text;
    engine::Ref<engine::Text> explanationCommentText;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidDisplay() override;

    // One page per row of the master ability list, so 7 rows make 7 pages.
    int NumberOfPages() const override;
    // Null when the template, the pager or the pager's content is missing.
    Vornex::UI::IPageContent* InitializePageScroll(int index) override;
    engine::RectTransform* PageContentTransform(int index) override;
    Vornex::UI::IPageContent* GetPageContent(
        int index, Vornex::UI::IPageContent* recycablePageContent) override;
    void OnEndSnap(int index) override;

    // Rereads the held amounts, so it has to run again after they change; the watcher redraws only
    // the pages.
    void SetFragmentItem();
    engine::Task DidReleasePlayerAbilityApi(std::shared_ptr<PlayerAbilityData> data);
    engine::Task DidStrengthPlayerAbilityApi(std::shared_ptr<PlayerAbilityData> data);

    // The page views the pager made, in the order it made them.
    const std::vector<engine::Ref<CafeAbilityPageContent>>& Pages() const { return pages_; }
    int LastSnappedIndex() const { return lastSnappedIndex_; }

    VORNEX_PRESENTER_FIELDS(CafeAbilityPresenter, horizontalPageScrollRect, cafeAbilityPageContent,
                            fragmentLv1Image, fragmentLv2Image, fragmentLv3Image, fragmentLv1Text,
                            fragmentLv2Text, fragmentLv3Text, explanationCommentText)

private:
    using Self = engine::Ref<CafeAbilityPresenter>;
    // Static and given a Ref, so the wait for the pager can outlast the screen.
    static engine::Task Load(Self self);
    // Every page looks again whenever the total of held fragments changes, wherever it did.
    static engine::Task WatchFragments(Self self);
    // Makes a new object on each call, so two pages never share one.
    std::shared_ptr<PlayerAbilityData> DataAt(int index) const;
    void ShowComment(int index);
    void Fill(CafeAbilityPageContent& page, int index);

    std::vector<engine::Ref<CafeAbilityPageContent>> pages_;
    // Starts on page 0, the one Load describes first, so a first snap back onto it is silent.
    int lastSnappedIndex_ = 0;
    // Never reset: the watcher goes on until the screen is gone.
    bool watching_ = false;
};

}  // namespace Tarvik
