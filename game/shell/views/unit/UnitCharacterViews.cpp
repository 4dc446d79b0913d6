/*
 * Fills small character views from owned rows and master data, and runs the tap handling of a
 * party slot. Pictures pass through DrawnSpriteName, which registers a loaded texture and gives
 * back the name an image draws by, or a fallback name. The slot's tap loop opens member selection
 * on a single tap and the detail screen on a long one. Member selection is set up by a function
 * kept in a file-wide variable, which has to be provided before that screen loads.
 */
#include "game/shell/views/unit/UnitCharacterViews.h"

#include <atomic>

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterCharacterCategoryEntity.h"
#include "game/data/master/MasterCharacterElementRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/enums/LevelState.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/shell/views/unit/UnitGridRowCellView.h"
#include "game/shell/views/unit/WeaponCellPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
// Null until ProvideSelectInitializer is called; atomic, so a store and a load on different
// threads don't race.
std::atomic<UnitCharacterPresenter::SelectInitializer> selectInitializer{nullptr};

// A null lookup result becomes an empty list, so callers can loop without a null check.
std::vector<std::shared_ptr<MasterCharacterElementEntity>> ElementsOf(std::int64_t characterId) {
    auto rows = MasterCharacterElementRepository::FindAllByCharacterId(characterId);
    return rows ? *rows : std::vector<std::shared_ptr<MasterCharacterElementEntity>>{};
}

// A missing texture still gives a visible icon, drawn with the placeholder sprite. The node is
// activated here because the icon rows hide their images before filling them.
void ShowIcon(engine::Image* image, const std::shared_ptr<engine::Texture2D>& texture) {
    if (!image) return;
    image->SetSprite(DrawnSpriteName(texture, UnitGridRowCellView::kMissingSprite));
    image->GetNode()->SetActive(true);
}
}  // namespace

std::string DrawnSpriteName(const std::shared_ptr<engine::Texture2D>& texture,
                            const std::string& fallback) {
    if (!texture || texture->Name().empty()) return fallback;
    auto& library = engine::SpriteLibrary::Current();
    // Registers when the name is unknown or bound to another texture object, so the returned name
    // draws this very texture; repeated calls with the same one change nothing.
    if (library.Find(texture->Name()) != texture) library.Register(texture->Name(), texture);
    return texture->Name();
}

// ---- the party slot ----

void UnitCharacterPresenter::ProvideSelectInitializer(SelectInitializer initializer) {
    selectInitializer.store(initializer);
}

std::string UnitCharacterPresenter::PictureAssetName(const UserCharacterGroupEntity& row) {
    auto master = row.MasterCharacter();
    if (!master) return {};
    return master->IsUnit() ? master->DetailIconAssetName() : master->BattleIconAssetName();
}

void UnitCharacterPresenter::Initialize(Row row, int position) {
    // Fields are bound and the position stored first, because UpdateCharacter writes through those
    // fields and picks the blank sprite by position.
    SetFieldsFromSceneNodes();
    partyPosition = position;
    UpdateCharacter(std::move(row));
}

void UnitCharacterPresenter::UpdateCharacter(Row row) {
    userCharacterGroup_ = std::move(row);
    auto master = userCharacterGroup_ ? userCharacterGroup_->MasterCharacter() : nullptr;
    // An empty slot resets the images and texts and returns before CharacterData is built from a
    // null row. Position 4 gets the character blank, position 5 the familiar blank.
    if (!userCharacterGroup_) {
        if (engine::Image* image = unitImage.Get())
            image->SetSprite(partyPosition <= 4 ? blankPartyCharacterSprite
                                                : blankPartyFamiliarSprite);
        if (engine::Image* image = attackStyleImage.Get()) image->SetSprite(blankClassIconSprite);
        if (engine::Text* label = characterLevelText.Get()) label->SetText("");
        if (engine::Text* label = characterCostText.Get()) label->SetText("");
        return;
    }
    const CharacterData view(userCharacterGroup_);
    if (engine::Image* image = unitImage.Get()) {
        // Units use the detail icon and the others the battle icon, the same choice as in
        // PictureAssetName. With no master row the picture is null and the battle icon's sprite
        // name stands in.
        auto picture = master ? (master->IsUnit()
                                     ? master->LoadDetailIconSprite(AssetBundleCategoryType::Unit)
                                     : master->LoadBattleIconSprite(AssetBundleCategoryType::Unit))
                              : nullptr;
        image->SetSprite(DrawnSpriteName(picture, UnitGridRowCellView::BattleIconSpriteOf(view)));
    }
    if (engine::Image* image = attackStyleImage.Get())
        image->SetSprite(UnitGridRowCellView::AttackStyleSpriteOf(view));
    auto owned = userCharacterGroup_->UserCharacter();
    if (engine::Text* label = characterLevelText.Get())
        label->SetText(owned ? owned->LevelToString() : "");
    if (engine::Text* label = characterCostText.Get())
        label->SetText(master ? std::to_string(master->SortieCost()) : "");
}

engine::Task UnitCharacterPresenter::ViewDidLoad() {
    StartTapLoop();
    return {};
}

void UnitCharacterPresenter::StartTapLoop() {
    // A second ViewDidLoad must not start another loop, or one tap would be handled twice.
    if (looping_) return;
    looping_ = true;
    StartCoroutine(TapLoop(Self(this)));
}

// Static with a Ref to the presenter, so that after each wait the loop can test whether the slot
// still exists before touching its members.
engine::Task UnitCharacterPresenter::TapLoop(Self self) {
    while (self) {
        engine::Button* button = self->characterButton.Get();
        if (!button) co_return;
        auto wait = Vornex::ExTrigger::OnSingleOrLongClickToYieldInstruction(button, 0.5f);
        co_await engine::WaitFor(wait);
        // A wait that ends without a result stops the loop for good, not just this round.
        if (!self || !wait->HasResult() || !wait->Result()) co_return;
        SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
        // This copy keeps the row alive through the tap's handling, even if UpdateCharacter gives
        // the slot another one.
        Row row = self->userCharacterGroup_;
        if (wait->Result()->IsSingleTap()) {
            auto view = row ? std::make_shared<CharacterData>(row) : nullptr;
            auto config = LevelConfigFor(LevelState::UnitSelectCharacter);
            if (!config) continue;  // a build without member selection
            const int position = self->partyPosition;
            auto& manager = Vornex::LevelManager::OnViewDidLoad(
                [position, view](Vornex::LevelData& level) -> engine::Task {
                    // Read when the hook runs, not at the tap. Without an initializer the level
                    // gets an empty task and still opens.
                    SelectInitializer init = selectInitializer.load();
                    return init ? init(level, position, view) : engine::Task();
                });
            Vornex::LevelManagerExtentions::WithPushLevel(manager, config, false);
        } else if (wait->Result()->IsLongTap() && row) {
            // A long tap on an empty slot plays the sound and does nothing else.
            WeaponCellPresenter::OpenCharacterDetail(row);
        }
    }
}

// ---- the detail panel ----

void UnitDetailPresenter::SetUnitDetail(const MasterCharacterEntity* master) {
    if (!master) return;
    // weaponNameText is a required field, unlike nameText, so finding it unset means the fields
    // have not been bound yet.
    if (!weaponNameText) SetFieldsFromSceneNodes();
    if (engine::Text* label = nameText.Get()) {
        auto category = master->MasterCharacterCategory();
        label->SetText(category ? category->Name().value_or("") : "");
    }
    if (engine::Text* label = weaponNameText.Get())
        label->SetText(master->Id() < kWeaponIdLimit ? master->Name().value_or("") : "");
    if (engine::Text* label = costText.Get()) label->SetText(std::to_string(master->SortieCost()));
    const auto elements = ElementsOf(master->Id());
    for (std::size_t i = 0; i < characterElementImageList.size(); ++i) {
        engine::Image* image = characterElementImageList[i].Get();
        if (!image) continue;
        // With three images and one element, the first image is shown and the other two are
        // hidden. Elements beyond the number of images are not shown.
        if (i < elements.size())
            ShowIcon(image, elements[i]->ElementIconSprite());
        else
            image->GetNode()->SetActive(false);
    }
    const int rarity = static_cast<int>(master->RarityId());
    for (std::size_t i = 0; i < rarityImageObjectList.size(); ++i)
        if (engine::Node* mark = rarityImageObjectList[i].Get())
            mark->SetActive(static_cast<int>(i) + 1 == rarity);
    if (engine::Image* image = attackStyleImage.Get())
        image->SetSprite(DrawnSpriteName(master->AttackStyleIconSprite(),
                                         UnitGridRowCellView::kStyleDiscSprite));
}

// ---- icon rows ----

void UnitSkillIconPresenter::SetSkillIconList(const MasterCharacterEntity* master) {
    if (!master) return;
    if (iconSkillImageList.empty()) SetFieldsFromSceneNodes();
    // Hiding comes first so that a character with fewer skills, or none, shows no icons of the one
    // before.
    for (auto& image : iconSkillImageList)
        if (image) image->GetNode()->SetActive(false);
    auto rows = MasterCharacterSkillRepository::FindAllByCharacterId(master->Id());
    if (!rows) return;
    for (std::size_t i = 0; i < iconSkillImageList.size() && i < rows->size(); ++i) {
        auto skill = MasterSkillRepository::FindById((*rows)[i]->SkillId());
        // A skill row whose master skill is missing keeps its place and shows the placeholder.
        ShowIcon(iconSkillImageList[i].Get(), skill ? skill->SkillIconSprite() : nullptr);
    }
}

// Binds the fields on first use, so both SetElementIconList overloads call it before they read the
// image list.
void UnitTargetIconPresenter::HideAll() {
    if (iconElementImageList.empty()) SetFieldsFromSceneNodes();
    for (auto& image : iconElementImageList)
        if (image) image->GetNode()->SetActive(false);
}

void UnitTargetIconPresenter::SetElementIconList(const UserCharacterGroupEntity* row) {
    if (!row) return;
    HideAll();
    // From here on, an early return leaves the row blank, since HideAll has already run.
    if (!row->HasSkill()) return;
    auto rows = MasterCharacterSkillRepository::FindAllByCharacterId(row->CharacterId());
    if (!rows || rows->empty()) return;
    // Only the first skill row counts; the targets of further skills are not shown.
    auto skill = MasterSkillRepository::FindById(rows->front()->SkillId());
    if (!skill) return;
    const auto icons = skill->TargetElementSpriteList();
    for (std::size_t i = 0; i < iconElementImageList.size() && i < icons.size(); ++i)
        ShowIcon(iconElementImageList[i].Get(), icons[i]);
}

void UnitTargetIconPresenter::SetElementIconList(const MasterCharacterEntity* master) {
    if (!master) return;
    HideAll();
    const auto elements = ElementsOf(master->Id());
    for (std::size_t i = 0; i < iconElementImageList.size() && i < elements.size(); ++i)
        ShowIcon(iconElementImageList[i].Get(), elements[i]->ElementIconSprite());
}

// Adds to the row without removing earlier copies, so a second call for a character with two
// elements leaves four. Nothing is added when the template or its parent is unbound.
void TargetIconPresenter::Initialize(const UserCharacterGroupEntity* row) {
    if (!row) return;
    SetFieldsFromSceneNodes();
    const auto elements = ElementsOf(row->CharacterId());
    engine::Image* icon = targetIcon.Get();
    engine::Node* line = targetIconRow.Get();
    if (elements.empty() || !icon || !line) return;
    for (const auto& element : elements) {
        engine::Image* copy = engine::Instantiate(icon, line);
        copy->GetNode()->SetActive(true);
        ShowIcon(copy, element->ElementIconSprite());
    }
}

}  // namespace Tarvik
