// The present box "HomePresentbox": the presents to receive (up to 300) and the last 100
// received, one present or all received at once, then the first-time scenes of new characters.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/present/PresentboxData.h"
#include "game/home/present/PresentboxListCellView.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

// Forward declarations are enough here because the header only passes these two classes inside
// std::shared_ptr; a source file that looks inside a reply or a character needs the full
// definition.
class ApiCallWait;
class MasterCharacterEntity;

// How long an instance lives depends on the kind of receive. After a single one the reveal is
// pushed over this level, and popping it brings the same box back. After a receive-all the reveals
// replace the level and another box is opened at the end, so nothing that has to outlast that
// sequence can live in these members.
class HomePresentboxPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(HomePresentboxPresenter)
public:
    using MasterCharacter = std::shared_ptr<MasterCharacterEntity>;
    using Ids = std::vector<std::int64_t>;

    static constexpr const char* kConfirmTitle = "確 認";
    // {0} is the place of the count: three received presents read "プレゼントを3件受け取りました".
    static constexpr const char* kReceivedFormat = "プレゼントを{0}件受け取りました";
    // Starts with a line break so that it can be joined straight onto the count text as its second
    // line.
    static constexpr const char* kPartlyLine = "\n一部受け取りが出来ませんでした";
    static constexpr const char* kLimitTitle = "所持上限";
    static constexpr const char* kLimitMessage =
        "所持上限に達しているため受け取りができませんでした";
    static constexpr const char* kExpiredTitle = "受け取り期限超過";
    static constexpr const char* kExpiredMessage =
        "受け取り期限が過ぎています\n受け取りが出来ませんでした";
    // The text tells the player that the game goes back to the title, so the dialog that shows it
    // has to lead there.
    static constexpr const char* kGoneMessage =
        "すでに受け取り済みのプレゼントです\n\nデータ修復の為\nタイトル画面へ戻ります";
    static constexpr const char* kEmptyList = "受け取れるプレゼントがありません";
    static constexpr const char* kEmptyHistory = "履歴がありません";
    static constexpr const char* kSelectedTabSprite = "Kit/tab_on";
    static constexpr const char* kUnSelectedTabSprite = "Kit/tab_off";

    engine::Ref<engine::Button> listButton;
    engine::Ref<engine::Button> historyButton;
    engine::Ref<engine::Button> allReceiveButton;
    engine::Ref<engine::Node> listWarningSceneNode;
    engine::Ref<engine::Text> emptyText;
    engine::Ref<engine::ScrollRect> presentboxListScroller;
    engine::Ref<PresentboxListCellView> presentboxListCellView;
    engine::Ref<engine::Node> presentBoxCountRoot;
    engine::Ref<engine::Text> currentPresentCountText;

    // Repeats the names of the nine scene fields declared above; keep both lists in step when one
    // is added, renamed or removed.
    VORNEX_PRESENTER_FIELDS(HomePresentboxPresenter, listButton, historyButton, allReceiveButton,
                            listWarningSceneNode, emptyText, presentboxListScroller,
                            presentboxListCellView, presentBoxCountRoot, currentPresentCountText)
public:
    engine::Task ViewDidLoad() override;
    engine::Task ViewWillUnload() override;
    engine::Task RefreshView() override;
    engine::Task ViewDidCreate() override;

    PresentboxViewType ViewType() const { return presentboxViewType; }
    // Returns the member itself rather than a copy, so the reference must not outlive the box.
    const PresentboxData::List& PresentboxDataList() const { return presentboxDataList; }
    // The pointers do not own the cells; use them at once rather than keeping them across a wait.
    std::vector<PresentboxListCellView*> Cells() const;

    // The characters of a receive-all to introduce, in present order, each once: new ones
    // with a first-time scene whose present the server did not report as not received.
    std::deque<MasterCharacter> GetPlayScenarioCharacterList(
        const std::optional<PresentboxData::List>& rows,
        const engine::JsonList& notReceivePresentList) const;

protected:
    // The rows' receive loops run on the box and stop while a reveal stands over it.
    void OnEnable() override;
    void OnDisable() override;

private:
    using Self = engine::Ref<HomePresentboxPresenter>;
    engine::Task OnClickListButton();
    engine::Task OnClickHistoryButton();
    engine::Task OnClickAllReceiveButton();
    // The steps are static and take Self by value: a coroutine copies such a parameter into its
    // frame, whereas a member coroutine would hold only a bare this pointer across its waits.
    static engine::Task Tab(Self self, PresentboxViewType type);
    static engine::Task AllReceive(Self self);
    // SetData can give the cell another present between two waits, so a present read from it
    // earlier may no longer be the one shown.
    static engine::Task CellLoop(Self self, engine::Ref<PresentboxListCellView> cell);
    static engine::Task ReceiveOne(Self self, std::shared_ptr<PresentboxData> data);
    // Takes no Self, so it has no handle on the box; the present and the earlier storage rows come
    // in as shared pointers and stay alive on their own.
    static engine::Task OnSuccessReceiveOne(std::shared_ptr<PresentboxData> data,
                                            std::shared_ptr<PresentboxData::StorageList> before);
    static engine::Task OnFailureReceiveOne(std::shared_ptr<ApiCallWait> reply, std::int64_t id);
    static engine::Task OnSuccessReceiveAll(Self self, std::shared_ptr<ApiCallWait> reply,
                                            std::shared_ptr<Ids> ids);
    void SetEmptyMessage();
    void HighlightTab();
    void ReloadList();
    // SetData leaves a cell's Armed flag alone, so refilling a row neither arms nor disarms it;
    // that takes a call to SetArmed.
    void ArmCells();

    // Storage rows in the form IsNewCharacter takes. They have to date from before the receive, or
    // a character just received would pass for one already held. A null value rules nobody out
    // there.
    std::optional<PresentboxData::StorageList> beforeUserStorageList;
    PresentboxData::List presentboxDataList;
    PresentboxViewType presentboxViewType = PresentboxViewType::List;
    std::vector<engine::Ref<PresentboxListCellView>> cells_;
    bool bound_ = false;
};

}  // namespace Tarvik
