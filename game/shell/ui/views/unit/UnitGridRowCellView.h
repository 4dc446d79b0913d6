// One cell of the character grid: battle icon, attack-style icon, level, in-party and rarity
// marks and the shared cursor; hands single and long taps to the grid's owner.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "game/data/unit/CharacterData.h"

namespace Tarvik {

class UnitGridRowCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(UnitGridRowCellView)
public:
    using SingleTap =
        std::function<engine::Task(std::shared_ptr<CharacterData>, engine::RectTransform*)>;
    using LongTap = std::function<engine::Task(std::shared_ptr<CharacterData>)>;
    static constexpr float kLongTapSeconds = 0.5f;
    // Pictures a view without its own resolve to: the icon drawn from the id, else the kit's
    // placeholder.
    static constexpr const char* kMissingSprite = "Kit/missing";
    static constexpr const char* kStyleDiscSprite = "Kit/circle";
    static std::string BattleIconSpriteOf(const CharacterData& view);
    static std::string AttackStyleSpriteOf(const CharacterData& view);
    // The style's picture on the image; the drawn stand-in disc gets the style's colour and the
    // letter in the image's first label, so a player reads the style without the art.
    static void ShowAttackStyle(engine::Image* image, const CharacterData& view);

    engine::Ref<engine::Node> container;
    engine::Ref<engine::Button> characterButton;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> attackStyleImage;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Node> inTeamIconObject;
    std::vector<engine::Ref<engine::Node>> rarityImageObjectList;

    // Binds the cell's nodes, keeps the tasks (the long one may be empty) and starts the tap
    // loop, which runs while the cell lives.
    void Initialize(SingleTap onClick, LongTap onLongClick);
    // Shows the view; null hides the cell's content.
    void SetData(std::shared_ptr<CharacterData> view);
    const std::shared_ptr<CharacterData>& Data() const { return characterData_; }

    void RemapReferences(const engine::CloneMap& map) override;

    VORNEX_BIND_FIELDS(UnitGridRowCellView, container, characterButton, characterImage,
                       attackStyleImage, levelText, inTeamIconObject, rarityImageObjectList)

protected:
    // A recycled row is switched off and on again by the scroller: the loop starts anew.
    void OnEnable() override;

private:
    using Self = engine::Ref<UnitGridRowCellView>;
    static engine::Task TapLoop(Self self);
    void StartTapLoop();

    SingleTap onClick_;
    LongTap onLongClick_;
    std::shared_ptr<CharacterData> characterData_;
    bool initialized_ = false;
    engine::TaskHandle loop_;
};

}  // namespace Tarvik
