/*
 * Lists the spells the player owns and writes the chosen one to the selected party. Initialize
 * clones a hidden template cell per spell and passes each clone a callback into
 * OnClickSpellButton, which records the choice in masterSpell_ and fills the detail area. The
 * party's present spell goes through that same path, so the page opens with it selected. Nothing
 * reaches the party until OK, which writes the id, refreshes the main levels and closes the page.
 */
#include "game/unit/UnitPartySpellPresenter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "framework/ext/ExRectTransform.h"
#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/local/TempUserPartyNormalRepository.h"
#include "game/data/master/MasterSpellEntity.h"
#include "game/data/master/MasterSpellRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
// Passes the spell's own icon name along with one made from its id: id 12 gives "Icon/item_12".
std::string SpellIconName(const MasterSpellEntity& spell) {
    return UnitIcons::DrawnSpriteName(spell.LoadIconSprite(),
                                      "Icon/item_" + std::to_string(spell.Id()));
}
}  // namespace

// Can be called again to give the cell another spell; the looping_ test keeps the button
// subscribed once.
void UnitPartySpellCellPresenter::Initialize(std::shared_ptr<MasterSpellEntity> masterSpell,
                                             bool isSet, Callback callback) {
    SetFieldsFromSceneNodes();
    spell_ = std::move(masterSpell);
    callback_ = std::move(callback);
    if (engine::Button* button = spellButton.Get())
        if (auto* image = button->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(spell_ ? SpellIconName(*spell_) : "Kit/missing");
    if (engine::Node* mark = setMarkImage.Get()) mark->SetActive(isSet);
    if (looping_) return;
    looping_ = true;
    SubscribeButtonLoop(&UnitPartySpellCellPresenter::OnClickSpellButton);
}

engine::Task UnitPartySpellCellPresenter::OnClickSpellButton() {
    engine::Ref<UnitPartySpellCellPresenter> self(this);
    engine::Button* button = spellButton.Get();
    auto click = Vornex::ExTrigger::OnClickAsCoroutine(button);
    co_await click;
    if (!self || !IsTapTarget(button)) co_return;
    // A local copy keeps the callback alive across the wait, even if the cell is destroyed or
    // initialised again meanwhile.
    Callback callback = self->callback_;
    // self is not touched after this wait, as the callback may have led to the cell's removal.
    if (callback) co_await callback(self->spell_, self.Get());
    Play(SoundNameEnum::SeOk001);
}

engine::Task UnitPartySpellPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    if (UnitPartySpellCellPresenter* original = spellCellTemplate.Get())
        original->GetNode()->SetActive(false);
    return {};
}

// Opened without the party page's hook (the gallery): the same list.
engine::Task UnitPartySpellPresenter::ViewDidActive() {
    return Initialize();
}

// Reached from the party page's hook and again from ViewDidActive; the flag makes the later call
// return at once, so the cells are not built twice.
engine::Task UnitPartySpellPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    if (initialized_) return {};
    initialized_ = true;
    // The marker shows only under a chosen spell.
    if (engine::Node* marker = selectionMarker.Get()) marker->SetActive(false);
    if (UnitPartySpellCellPresenter* original = spellCellTemplate.Get())
        original->GetNode()->SetActive(false);
    auto items = UserItemRepository::FindAllSpell();
    // Without spells the page stops here, before the OK button is subscribed. initialized_ is
    // already set, so a later activation does not look again.
    if (!items || items->empty()) {
        if (engine::Node* marker = selectionMarker.Get()) marker->SetActive(false);
        return {};
    }
    auto party = TempUserPartyNormalRepository::SelectedParty();
    // Starting from the party's current spell means that OK without a tap writes the same id back.
    masterSpell_ = party ? party->MasterSpell() : nullptr;
    SubscribeButtonLoop(&UnitPartySpellPresenter::OnClickOkButton);
    // A copy, so sorting does not reorder the repository's list. Item ids 7, 3, 5 are shown as 3,
    // 5, 7.
    auto ordered = *items;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->ItemId() < b->ItemId(); });
    UnitPartySpellCellPresenter* original = spellCellTemplate.Get();
    engine::Node* container = gridContainer.Get();
    engine::Ref<UnitPartySpellPresenter> self(this);
    for (const auto& item : ordered) {
        // An item's id is also its spell's id. Items without a master row get no cell.
        auto spell = MasterSpellRepository::FindById(item->ItemId());
        if (!spell || !original || !container) continue;
        UnitPartySpellCellPresenter* cell = engine::Instantiate(original, container);
        cell->GetNode()->SetName("spell_" + std::to_string(spell->Id()));
        // The template was hidden above, so the clone is switched on explicitly.
        cell->GetNode()->SetActive(true);
        const bool isSet = party && spell->Id() == party->SpellId();
        cell->Initialize(spell, isSet,
                         [self](std::shared_ptr<MasterSpellEntity> s,
                                UnitPartySpellCellPresenter* c) -> engine::Task {
                             return self ? self->OnClickSpellButton(std::move(s), c)
                                         : engine::Task();
                         });
        cells_.emplace_back(cell);
        // Selects the party's spell as a tap would, but without the sound, which the cell's own
        // handler plays. If no cell matches, the marker stays hidden.
        if (isSet) StartCoroutine(OnClickSpellButton(spell, cell));
    }
    return {};
}

// Contains no wait, so its work is finished when the call returns. The choice lives only in
// masterSpell_ until OK.
engine::Task UnitPartySpellPresenter::OnClickSpellButton(std::shared_ptr<MasterSpellEntity> spell,
                                                         UnitPartySpellCellPresenter* cell) {
    masterSpell_ = spell;
    // The marker is a single node moved under the chosen cell, so at most one cell carries it.
    if (engine::Node* marker = selectionMarker.Get(); marker && cell)
        Vornex::ExRectTransform::SetParent(marker->GetComponent<engine::RectTransform>(),
                                           cell->GetNode(), engine::Vector2(0, 0));
    if (engine::Node* marker = selectionMarker.Get()) marker->SetActive(true);
    if (!spell) return {};
    if (engine::Text* label = spellNameText.Get()) label->SetText(spell->Name().value_or(""));
    if (engine::Text* label = spellDescriptionText.Get())
        label->SetText(spell->Description().value_or(""));
    if (engine::Image* image = effectImage.Get())
        image->SetSprite(UnitIcons::DrawnSpriteName(spell->LoadEffectIconSprite(),
                                                    "Icon/item_" + std::to_string(spell->Id())));
    return {};
}

engine::Task UnitPartySpellPresenter::OnClickOkButton() {
    engine::Ref<UnitPartySpellPresenter> self(this);
    engine::Button* button = okButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    // A party whose spell has no row and no click made has nothing to write: it keeps its id.
    if (auto party = TempUserPartyNormalRepository::SelectedParty(); party && self->masterSpell_)
        party->UpdateSpellId(self->masterSpell_->Id());
    Play(SoundNameEnum::SeClose001);
    // Runs after the id is written and before the pop, so the levels underneath redraw with the
    // new spell before they are uncovered.
    co_await Vornex::LevelManager::RefreshAllMainLevel();
    Vornex::LevelManager::PopLevel(true);
}

}  // namespace Tarvik
