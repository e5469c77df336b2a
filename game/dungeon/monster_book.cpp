/*
 * Drives the monster book from page to cell to info window. The controller swaps pages made from
 * templates, and on a page each cell reads from the preferences whether its monster has been met.
 * A press makes a new info window and hands it the monster template, whose name is the key to the
 * saved records and whose stats supply the texts. The text rules are free functions that touch no
 * scene objects, and the click sounds borrow the controller's audio source.
 */
#include "game/dungeon/monster_book.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/selectable.h"
#include "game/art/monster_sprites.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/inventory/bag_list.h"
#include "game/text/loc_data.h"
#include "game/text/localizer.h"

namespace monster_book {

// The text names the element that beats the given defence element: 1 (fire) gives the fallback
// "弱点：水", weak to water.
std::optional<std::string> weakElementText(int element) {
    using Book = LocData::MonsterBook;
    switch (element) {
        case 0:
            return Localizer::Translate(Book::WEAK_ELEMENT_0, "弱点：なし");
        case 1:
            return Localizer::Translate(Book::WEAK_ELEMENT_1, "弱点：水");
        case 2:
            return Localizer::Translate(Book::WEAK_ELEMENT_2, "弱点：木");
        case 3:
            return Localizer::Translate(Book::WEAK_ELEMENT_3, "弱点：火");
        default:
            // No value, unlike an empty string, tells SetInfo to leave the label alone.
            return std::nullopt;
    }
}

std::string encountAreaText(const std::string& heading, const std::vector<int>& areas) {
    std::string out = heading;
    for (size_t i = 0; i < areas.size(); ++i) {
        if (i > 0) {
            out += " , ";
        }
        out += std::to_string(areas[i]);
    }
    return out;
}

std::string dropRowText(bool found, const std::string& itemName) {
    return found ? itemName : kUnknownDrop;
}

}  // namespace monster_book

// ---- the book ----

MonsterBookCtrl::MonsterBookCtrl() {
    onMessage("OpenMonsterBook", &MonsterBookCtrl::OpenMonsterBook);
}

// The old page goes first in every case, so a number without a template also leaves the book
// closed.
void MonsterBookCtrl::OpenMonsterBook(int BookNum) {
    if (bk::GameObject* page = _currentBook.get()) {
        // Gone at once, so that the new page's cells are the only ones a tap can reach.
        bk::destroyImmediate(page);
    }
    _currentBook = bk::Ref<bk::GameObject>();
    if (BookNum == 0) {
        return;
    }
    // Book 1 is index 0. For a negative number the cast wraps to a huge index, but the BookNum >=
    // 1 test rejects it before the index is used.
    const auto index = static_cast<size_t>(BookNum - 1);
    bk::GameObject* tmpl =
        BookNum >= 1 && index < _bookTemplates.size() ? _bookTemplates[index].get() : nullptr;
    if (tmpl == nullptr) {
        bk::Log::warning("MonsterBookCtrl: no page " + std::to_string(BookNum));
        return;
    }
    bk::GameObject* page = bk::GameObject::instantiate(*tmpl);
    // The copy takes the template's exact name, on which the paths to its cells depend.
    page->setName(tmpl->name());
    _currentBook = page;
}

// _bookTemplates is left out, so its entries go on designating the same page templates.
void MonsterBookCtrl::remapRefs(const bk::RefRemap& remap) {
    remap(_currentBook);
    remap(_currentMonster);
}

// ---- a cell ----

MonsterBook_MonsterButton::MonsterBook_MonsterButton() {
    onMessage("OpenMonsterInfo", &MonsterBook_MonsterButton::OpenMonsterInfo);
}

// The preference is read once, here, so a cell on show does not change until its page is opened
// anew.
void MonsterBook_MonsterButton::start() {
    const bk::GameObject* monster = _monster.get();
    // A cell without a monster counts as unmet; the null test has to come first, as the key needs
    // the name.
    const bool met = monster != nullptr &&
                     bk::Prefs::getInt(battle_rules::monsterMetKey(monster->name()), 0) != 0;
    bk::Transform* image = transform().find("Image");
    bk::Transform* hatena = transform().find("Hatena");
    if (image != nullptr) {
        image->gameObject().setActive(met);
    }
    if (hatena != nullptr) {
        hatena->gameObject().setActive(!met);
    }
    if (!met) {
        if (auto* button = gameObject().getComponent<bk::Button>()) {
            button->setInteractable(false);
        }
    }
}

// Passes on the template rather than a copy, because SetInfo uses its name as the preference key.
void MonsterBook_MonsterButton::OpenMonsterInfo() {
    const bk::GameObject* monster = _monster.get();
    const bk::GameObject* tmpl = _infoTemplate.get();
    if (monster == nullptr || tmpl == nullptr) {
        bk::Log::warning("MonsterBook_MonsterButton: no monster or info window");
        return;
    }
    bk::GameObject* window = bk::GameObject::instantiate(*tmpl);
    window->setName(tmpl->name());
    if (auto* setter = window->getComponentInChildren<MonsterBook_InfoSetter>(true)) {
        setter->SetInfo(*monster);
    }
}

// ---- the info window ----

void MonsterBook_InfoSetter::SetInfo(const bk::GameObject& SelectedMonster) {
    const std::string& key = SelectedMonster.name();
    // Recorded before the stats are looked up, so the entry counts as opened even if the window
    // then stays unfilled.
    bk::Prefs::setInt(battle_rules::monsterBookOpenKey(key), 1);
    const MonsterStats* stats = SelectedMonster.getComponent<MonsterStats>();
    if (stats == nullptr) {
        bk::Log::warning("MonsterBook_InfoSetter: " + key + " has no MonsterStats");
        return;
    }
    const int element = static_cast<int>(stats->_elementType_Defence);
    if (bk::Text* name = _monsterName.get()) {
        name->setText(stats->Name());
    }
    if (bk::Image* image = _monsterImage.get()) {
        image->setSprite(art::monsterSprite(key, element));
        image->setNativeSize();
    }
    if (bk::Text* weak = _weakElement.get()) {
        if (auto line = monster_book::weakElementText(element)) {
            weak->setText(*line);
        }
    }
    if (bk::Text* area = _encountArea.get()) {
        const std::string heading =
            Localizer::Translate(LocData::MonsterBook::ENCOUNT_AREA, "出現エリア ");
        std::vector<int> areas(stats->EncountArea.begin(), stats->EncountArea.end());
        area->setText(monster_book::encountAreaText(heading, areas));
    }
    // Each target above is optional by itself, but without both the container and the row template
    // there are no drop rows.
    bk::RectTransform* content = _dropItemContent.get();
    const bk::GameObject* node = _dropItemNode.get();
    if (content == nullptr || node == nullptr) {
        return;
    }
    // The position in _dropItem is part of the saved key, so reordering a monster's drops would
    // attach old finds to other items: row "Drop1" reads monsterDropKey(key, 1).
    for (size_t i = 0; i < stats->_dropItem.size(); ++i) {
        bk::GameObject* row = bk::GameObject::instantiate(*node, &content->transform());
        row->setName("Drop" + std::to_string(i));
        const bool found =
            bk::Prefs::getInt(battle_rules::monsterDropKey(key, static_cast<int>(i)), 0) == 1;
        if (bk::Text* t = row->getComponentInChildren<bk::Text>(true)) {
            t->setText(monster_book::dropRowText(found, itemNameOf(stats->_dropItem[i].get())));
        }
    }
}

void MonsterBook_InfoSetter::remapRefs(const bk::RefRemap& remap) {
    remap(_monsterName);
    remap(_monsterImage);
    remap(_weakElement);
    remap(_encountArea);
    remap(_dropItemContent);
}

// ---- click sounds ----

MonsterBookClickSE::MonsterBookClickSE() {
    onMessage("PlayClickSE", &MonsterBookClickSE::PlayClickSE);
}

void MonsterBookClickSE::start() {
    myMonsterBookCtrl = bk::findObjectOfType<MonsterBookCtrl>();
}

// The controller is resolved at each click, so a click after it has gone is simply silent.
void MonsterBookClickSE::PlayClickSE() {
    MonsterBookCtrl* ctrl = myMonsterBookCtrl.get();
    bk::AudioSource* source =
        ctrl != nullptr ? ctrl->gameObject().getComponent<bk::AudioSource>() : nullptr;
    if (source != nullptr && clickSE) {
        source->playOneShot(clickSE);
    }
}
