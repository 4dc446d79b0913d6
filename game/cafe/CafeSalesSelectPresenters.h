// Choosing an outing: "CafeSalesSelectCategory" (the three kinds), "CafeSalesSelectPlace"
// (the kind's released places with their rewards) and "CafeSalesStartPopup" (the start).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/shell/core/enums/CafeStaffSalesType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Declarations are enough here, since the header uses these types only through shared_ptr and
// references.
class ApiCallWait;
class MasterCafeStaffSalesPlaceEntity;
class MasterCafeStaffSalesRewardEntity;

// First step of the choice. Its buttons differ only in the kind they pass to Choose: 01
// HandshakeSession, 02 Gravure, 03 Live. The back button goes through the relay to the sales top.
class CafeSalesSelectCategoryPresenter : public TarvikPresenter, public CafeSalesBackRelay {
    ENGINE_COMPONENT(CafeSalesSelectCategoryPresenter)
public:
    engine::Ref<engine::Button> categoryButton01;
    engine::Ref<engine::Button> categoryButton02;
    engine::Ref<engine::Button> categoryButton03;

    engine::Task ViewDidLoad() override;
    engine::Task WaitForClickOfCategory01();
    engine::Task WaitForClickOfCategory02();
    engine::Task WaitForClickOfCategory03();

    VORNEX_PRESENTER_FIELDS(CafeSalesSelectCategoryPresenter, categoryButton01, categoryButton02,
                            categoryButton03)

private:
    static engine::Task Choose(engine::Ref<CafeSalesSelectCategoryPresenter> self,
                               engine::Button* button, CafeStaffSalesType type);
};

// One entry of the place list: the place's name and up to five reward icons.
class CafeSalesSelectPlaceNodePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(CafeSalesSelectPlaceNodePresenter)
public:
    // Counts the experience row as well as the other items.
    static constexpr std::size_t MaxItemCount = 5;

    engine::Ref<engine::Text> placeNameText;
    engine::Ref<engine::Node> rewardNode;
    // Missing from the field list below, because Initialize takes it from the entry's own node.
    engine::Ref<engine::Button> button;
    // Null until Initialize, and after it when the id has no master row; rewards and taps are then
    // skipped.
    std::shared_ptr<MasterCafeStaffSalesPlaceEntity> masterPlace;

    void Initialize(std::int64_t placeId);
    void CreateRewardContents();
    // The rows the preview shows, in order: the first experience row, then the others by drop
    // rate, each item once, five at most.
    static std::vector<std::shared_ptr<MasterCafeStaffSalesRewardEntity>> PreviewRows(
        std::int64_t placeId);

    VORNEX_PRESENTER_FIELDS(CafeSalesSelectPlaceNodePresenter, placeNameText, rewardNode)

private:
    // One round of the entry's tap loop.
    engine::Task PressedPlaceContent();
    static engine::Task Pressed(engine::Ref<CafeSalesSelectPlaceNodePresenter> self);
    // Set once the tap loop is subscribed, which happens only if a button was found.
    bool tapLoopStarted_ = false;
};

// Second step. It builds one CafeSalesSelectPlaceNodePresenter per released place from a template
// in the scene, and the entries handle their own taps.
class CafeSalesSelectPlacePresenter : public TarvikPresenter, public CafeSalesBackRelay {
    ENGINE_COMPONENT(CafeSalesSelectPlacePresenter)
public:
    // The template for the entries. Initialize hides it, and Entries never returns it.
    engine::Ref<CafeSalesSelectPlaceNodePresenter> placeNode;
    engine::Ref<engine::Text> category;
    engine::Ref<engine::ScrollRect> scrollRect;

    // Fills the list with the kind's released places.
    engine::Task Initialize(CafeStaffSalesType cafeSalesType);
    engine::Task ViewWillAppear() override;
    engine::Task ViewWillDisappear() override;
    std::vector<CafeSalesSelectPlaceNodePresenter*> Entries() const;

    VORNEX_PRESENTER_FIELDS(CafeSalesSelectPlacePresenter, placeNode, category, scrollRect)

private:
    void PinToTop();
    // True once the listener is attached to the scroll view.
    bool pinned_ = false;
};

// Last step. It keeps only the place id between Initialize and the yes, and reads the place's row
// anew when it needs it.
class CafeSalesStartPopupPresenter : public TarvikPresenter, public CafeSalesBackRelay {
    ENGINE_COMPONENT(CafeSalesStartPopupPresenter)
public:
    engine::Ref<engine::Text> contentsText;
    engine::Ref<engine::Button> buttonYes;
    engine::Ref<engine::Button> buttonNo;

    engine::Task Initialize(std::int64_t placeId);
    // "内容：{0}（{1}時間）\n会場：{2}".
    static std::string ContentsText(const MasterCafeStaffSalesPlaceEntity& place);
    // 0 until Initialize has run.
    std::int64_t PlaceId() const { return placeId_; }

    VORNEX_PRESENTER_FIELDS(CafeSalesStartPopupPresenter, contentsText, buttonYes, buttonNo)

private:
    using Self = engine::Ref<CafeSalesStartPopupPresenter>;
    engine::Task WaitForClickOfButtonYes();
    engine::Task OnClickCloseButton();
    // Static with a Ref, because the popup can go away while the coroutine waits.
    static engine::Task Yes(Self self);
    static engine::Task No(Self self);
    static engine::Task OnSuccessStartSalesApi(Self self, std::shared_ptr<ApiCallWait> call);
    std::int64_t placeId_ = 0;
    // Guards the button subscriptions, so a repeated Initialize doesn't double them.
    bool started_ = false;
};

}  // namespace Tarvik
