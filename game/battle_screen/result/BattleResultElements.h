// The result screen's elements: a treasure box per stage reward (closed until the screen opens
// it) and a row per challenge mission (plain, achieved from the start, or becoming achieved).
// Both show their reward's detail while their button is held. The box's opening and the mark's
// coming in are tweens on real time (the result screen runs with the battle's clock stopped).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/core/enums/RelationType.h"

namespace Tarvik {

// The result screen's item detail: shown from the press on button until it ends.
using ShowItemDetailFunc =
    std::function<engine::Task(engine::Ref<engine::Button>, std::int64_t, RelationType)>;

// The reward's icon: the kit's placeholder for an id without its master row.
std::string RewardIconSprite(RelationType relation, std::int64_t masterId);

class BattleResultStrongBoxPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleResultStrongBoxPresenter)
public:
    BattleResultStrongBoxPresenter() = default;
    BattleResultStrongBoxPresenter(const BattleResultStrongBoxPresenter&) = default;

    engine::Ref<engine::Image> rewardIconImage, boxImage;
    engine::Ref<engine::Text> rewardCountText;
    engine::Ref<engine::Button> button;
    VORNEX_BIND_FIELDS(BattleResultStrongBoxPresenter, rewardIconImage, boxImage, rewardCountText,
                       button)
public:
    void Initialize(std::int64_t rewardId, int count, ShowItemDetailFunc func);
    // The box pops, lights up with its reward showing, and the reward grows in.
    void Open(bool useSound);
    bool IsOpened() const { return opened; }
    // Where the opening stands: "" closed, then "Open" (popping), "lit", "shown" at its end.
    const std::string& OpenStep() const { return openStep; }
    static constexpr float PopDuration = 0.12f;
    static constexpr float RewardGrowDuration = 0.25f;
    std::int64_t ItemId() const { return itemId; }
    RelationType Relation() const { return relationType; }
    const ShowItemDetailFunc& ShowDetail() const { return showItemDetail; }

protected:
    void Update() override;

private:
    static engine::Task WaitForClickOfItem(engine::Ref<BattleResultStrongBoxPresenter> self);
    bool loopPending = false;
    std::int64_t itemId = 0;
    RelationType relationType = RelationType::Item;
    ShowItemDetailFunc showItemDetail;
    bool opened = false;
    std::string openStep;
};

class BattleResultChallengeRewardPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleResultChallengeRewardPresenter)
public:
    BattleResultChallengeRewardPresenter() = default;
    BattleResultChallengeRewardPresenter(const BattleResultChallengeRewardPresenter&) = default;

    engine::Ref<engine::Text> messageText, rewardNameText;
    engine::Ref<engine::Image> rewardIconImage;
    engine::Ref<engine::Node> achievementObject;
    engine::Ref<engine::Button> button;
    VORNEX_BIND_FIELDS(BattleResultChallengeRewardPresenter, messageText, rewardNameText,
                       rewardIconImage, achievementObject, button)
public:
    void Initialize(const std::string& message, std::int64_t rewardId, int count,
                    ShowItemDetailFunc func);
    // Achieved in an earlier battle: the mark from the start.
    void SetCleared(bool hasCleared);
    // Achieved by this battle: the mark, hidden, comes in large and faded and settles.
    void PlayGetAnime(bool useSound);
    // Whether the mark's coming in still runs.
    bool GetAnimePlaying() const { return getAnimePlaying; }
    static constexpr float MarkInDuration = 0.3f;
    static constexpr float MarkStartScale = 2.0f;
    // "get", "get_anime" or "" while plain.
    const std::string& State() const { return state; }
    const ShowItemDetailFunc& ShowDetail() const { return showItemDetail; }
    bool Achieved() const {
        engine::Node* mark = achievementObject.Get();
        return mark && mark->ActiveSelf();
    }

protected:
    void Update() override;

private:
    static engine::Task WaitForClickOfItem(engine::Ref<BattleResultChallengeRewardPresenter> self);
    bool loopPending = false;
    std::int64_t itemId = 0;
    RelationType relationType = RelationType::Item;
    ShowItemDetailFunc showItemDetail;
    std::string state;
    bool getAnimePlaying = false;
};

}  // namespace Tarvik
