#include "game/shell/ui/views/unit/UnitGridRowCellView.h"

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/views/unit/UnitCursorController.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

// A loaded picture is drawn under its own name.
std::string Drawn(const std::shared_ptr<engine::Texture2D>& texture) {
    // An empty result means there is no usable picture and leaves the choice of fallback to the
    // caller.
    if (!texture || texture->Name().empty()) return {};
    auto& library = engine::SpriteLibrary::Current();
    // Registers only when the name does not already lead to this very texture, so repeated draws
    // skip it.
    if (library.Find(texture->Name()) != texture) library.Register(texture->Name(), texture);
    return texture->Name();
}

// The attack style drawn without its picture: a coloured disc with the style's first letter.
struct StyleMark {
    engine::Color color;
    const char* letter;
};
StyleMark MarkOf(AttackStyle style) {
    switch (style) {
        case AttackStyle::ShortRange:
            return {{0.85f, 0.30f, 0.25f, 1}, "近"};
        case AttackStyle::LongRange:
            return {{0.25f, 0.55f, 0.90f, 1}, "遠"};
        case AttackStyle::Defensive:
            return {{0.45f, 0.45f, 0.55f, 1}, "守"};
        case AttackStyle::Assister:
            return {{0.90f, 0.65f, 0.15f, 1}, "援"};
        case AttackStyle::Healer:
            return {{0.30f, 0.75f, 0.40f, 1}, "癒"};
    }
    // Reached by a style value outside the cases above: a grey disc without a letter.
    return {{0.6f, 0.6f, 0.6f, 1}, ""};
}

}  // namespace

std::string UnitGridRowCellView::BattleIconSpriteOf(const CharacterData& view) {
    if (std::string drawn = Drawn(view.LoadBattleIconSprite()); !drawn.empty()) return drawn;
    const std::int64_t id = view.MasterCharacterId();
    // With no loaded picture, id 42 gives "Icon/chara_42"; an id of 0 or below gives the
    // placeholder.
    return id > 0 ? "Icon/chara_" + std::to_string(id) : kMissingSprite;
}

std::string UnitGridRowCellView::AttackStyleSpriteOf(const CharacterData& view) {
    if (std::string drawn = Drawn(view.LoadAttackStyleIconSprite()); !drawn.empty()) return drawn;
    return view.GetMasterCharacter() ? kStyleDiscSprite : kMissingSprite;
}

void UnitGridRowCellView::ShowAttackStyle(engine::Image* image, const CharacterData& view) {
    if (!image) return;
    const std::string sprite = AttackStyleSpriteOf(view);
    image->SetSprite(sprite);
    auto master = view.GetMasterCharacter();
    const bool disc = sprite == kStyleDiscSprite && master;
    const StyleMark mark =
        disc ? MarkOf(master->AttackStyleId()) : StyleMark{engine::Color::White(), ""};
    image->SetColor(mark.color);
    if (auto* letter = image->GetNode()->GetComponentInChildren<engine::Text>(true))
        letter->SetText(mark.letter);
}

void UnitGridRowCellView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(container);
    map.Remap(characterButton);
    map.Remap(characterImage);
    map.Remap(attackStyleImage);
    map.Remap(levelText);
    map.Remap(inTeamIconObject);
    for (auto& mark : rarityImageObjectList) map.Remap(mark);
}

void UnitGridRowCellView::Initialize(SingleTap onClick, LongTap onLongClick) {
    SetFieldsFromSceneNodes();
    onClick_ = std::move(onClick);
    onLongClick_ = std::move(onLongClick);
    initialized_ = true;
    StartTapLoop();
}

void UnitGridRowCellView::OnEnable() {
    // Before Initialize there is no bound button to wait on, so enabling does nothing. Afterwards
    // this also starts the loop for a cell that was inactive when Initialize ran.
    if (initialized_) StartTapLoop();
}

void UnitGridRowCellView::StartTapLoop() {
    // A second loop on the same button would answer one tap twice.
    if (loop_ && loop_.IsRunning()) return;
    if (!GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(TapLoop(Self(this)));
}

void UnitGridRowCellView::SetData(std::shared_ptr<CharacterData> view) {
    engine::Node* content = container.Get();
    if (content) content->SetActive(true);
    characterData_ = std::move(view);
    if (!characterData_) {
        if (content) content->SetActive(false);
        return;
    }
    const CharacterData& data = *characterData_;
    // The shared cursor moved under this cell shows only while this view is selected, so a
    // recycled cell never shows a stale cursor.
    if (auto* cursor = GetNode()->GetComponentInChildren<UnitCursorController>(true))
        cursor->SetActiveCursor(data.IsSelected());
    ShowAttackStyle(attackStyleImage.Get(), data);
    if (engine::Image* image = characterImage.Get()) image->SetSprite(BattleIconSpriteOf(data));
    if (engine::Text* label = levelText.Get()) label->SetText(data.LevelToString());
    if (engine::Node* mark = inTeamIconObject.Get()) mark->SetActive(data.IsInParty());
    auto master = data.GetMasterCharacter();
    const int rarity = master ? static_cast<int>(master->RarityId()) : 0;
    // Exactly one mark matches, not a run of them: rarity 3 lights index 2 alone, and rarity 0,
    // used without master data, lights none.
    for (std::size_t i = 0; i < rarityImageObjectList.size(); ++i)
        if (engine::Node* mark = rarityImageObjectList[i].Get())
            mark->SetActive(static_cast<int>(i) + 1 == rarity);
}

// Takes a Ref rather than this, because the cell may be destroyed while the loop is suspended;
// self is therefore tested again after each wait.
engine::Task UnitGridRowCellView::TapLoop(Self self) {
    while (self) {
        engine::Button* button = self->characterButton.Get();
        if (!button) co_return;
        auto wait =
            Vornex::ExTrigger::OnSingleOrLongClickToYieldInstruction(button, kLongTapSeconds);
        co_await engine::WaitFor(wait);
        if (!self || !wait->HasResult()) co_return;
        auto trigger = wait->Result();
        // The local copy keeps the tapped view alive and unchanged if SetData recycles the cell
        // while the callback's task runs.
        std::shared_ptr<CharacterData> view = self->characterData_;
        if (!trigger || !view) continue;
        if (trigger->IsLongTap()) {
            // The callback is copied too, so it outlives the cell during its own task. The task is
            // awaited, so the loop takes no further tap until it ends.
            if (LongTap onLong = self->onLongClick_) {
                engine::Task task = onLong(view);
                if (task.Valid()) co_await std::move(task);
            }
        } else if (trigger->IsSingleTap()) {
            SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
            if (SingleTap onTap = self->onClick_) {
                auto* rect = self->GetNode()->GetComponent<engine::RectTransform>();
                engine::Task task = onTap(view, rect);
                if (task.Valid()) co_await std::move(task);
            }
        }
    }
}

}  // namespace Tarvik
