/*
 * Uses its list of characters as a countdown: each death removes that character, and the actions
 * run when the list becomes empty.
 */
#include "sandbox/scene/rules/on_all_killed.h"

#include "engine/content/fields.h"
#include "sandbox/characters/base_character.h"

namespace tarvelo::sandbox {

using namespace engine;

void OnAllKilled::Describe(Fields& fields) {
    fields.Required("baseCharacters", _baseCharacters);
    fields.Required("complete", _complete);
}

void OnAllKilled::OnStart() {
    for (const Ref<BaseCharacter>& character : _baseCharacters)
        character->OnDie().Subscribe(this, &OnAllKilled::OnKilled);
}

void OnAllKilled::OnKilled(BaseCharacter& character) {
    character.OnDie().Unsubscribe(this);
    // Compares addresses and removes every entry for this character, so one listed twice does not
    // hold up the end.
    std::erase_if(_baseCharacters, [&character](const Ref<BaseCharacter>& other) { return other.Get() == &character; });
    if (_baseCharacters.empty()) _complete();
}

}  // namespace tarvelo::sandbox
