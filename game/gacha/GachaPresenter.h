// "Gacha": the lobby. A vertical list of banners, one per gacha the player can draw now, the
// selected gacha's page beside it, and a way to the character storage.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterGachaEntity.h"
#include "game/gacha/GachaBannerPresenter.h"
#include "game/gacha/GachaPageContentPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(GachaPresenter)
public:
    static constexpr std::int64_t kExchangeTicket = 30801;
    // Up to this many child nodes under the banner node, the list does not scroll.
    static constexpr std::size_t kMaxUnscrolledBanners = 6;
    static constexpr const char* kEmptyMessage = "開催中のガチャはありません";

    engine::Ref<engine::Button> storageButton;
    engine::Ref<GachaPageContentPresenter> gachaPageContentPresenter;
    engine::Ref<engine::Node> bannerContent;
    engine::Ref<engine::ScrollRect> bannerScrollRect;
    engine::Ref<GachaBannerPresenter> gachaBannerPresenter;
    // Shown instead of a page while no gacha is open.
    engine::Ref<engine::Text> emptyText;

    // The creation hook: 0 selects the first banner, a gacha id that gacha's banner.
    engine::Task Initialize(int selectedGachaId);
    engine::Task OnClickGachaBannerButton(int index);
    engine::Task OnClickStorageButton();

    engine::Task ViewDidLoad() override;
    engine::Task ViewWillActive() override;
    engine::Task ViewDidActive() override;
    engine::Task ViewDidDisplay() override;
    engine::Task RefreshView() override;
    engine::Task ViewWillUnload() override;

    const std::vector<std::shared_ptr<MasterGachaEntity>>& MasterGachaList() const {
        return masterGachaList;
    }
    const std::vector<engine::Ref<GachaBannerPresenter>>& GachaBannerPresenterList() const {
        return gachaBannerPresenterList;
    }
    int GachaNumber() const { return gachaNumber; }
    // Whether the selected position holds a listed, shown gacha.
    bool HasSelection() const;

    // The gachas the lobby lists now, in their order.
    static std::vector<std::shared_ptr<MasterGachaEntity>> ListedGachas();

    VORNEX_PRESENTER_FIELDS(GachaPresenter, storageButton, gachaPageContentPresenter, bannerContent,
                            bannerScrollRect, gachaBannerPresenter, emptyText)

private:
    using Self = engine::Ref<GachaPresenter>;
    static engine::Task Build(Self self, int selectedGachaId);
    static engine::Task Select(Self self, int index);
    static engine::Task Refresh(Self self);
    static engine::Task Storage(Self self);
    // The first shown banner from position `from` on, then from the start; -1 when none.
    int NextShownBanner(std::size_t from) const;
    void ShowEmpty(bool empty);
    // Moves the banner list so the banner at that position stands whole in view.
    void ScrollToBanner(int index);

    std::vector<engine::Ref<GachaBannerPresenter>> gachaBannerPresenterList;
    std::vector<std::shared_ptr<MasterGachaEntity>> masterGachaList;
    int gachaNumber = 0;
    int pendingScroll_ = -1;
    bool initialized_ = false;
};

}  // namespace Tarvik
