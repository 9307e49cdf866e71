/*
 * Checks how keys become texts: a document is loaded into the language manager, its current
 * language is refreshed, and a Localize component writes the result into the text beside it. Other
 * tests follow a change of language through live objects and walk the game's own group tree for
 * empty or repeated keys.
 */
#include <set>

#include "StartupTest.h"
#include "content/templates/ui/Theme.h"
#include "game/startup/LocalizationManager.h"
#include "game/startup/Localize.h"

namespace kestro {
namespace {

using Localization = StartupTest;
using Group = LocalizationManager::Lang::Group;

TEST_F(Localization, KeysAreFoundAloneOrInBrackets) {
  Start();
  // A key of the root beats the same key in a nested group, so a gives A and not deep, while
  // between sibling groups the earlier one wins. A lone dot stands for the key itself, and a
  // missing attribute gives an empty text.
  LocalizationManager::me->Load(R"(<r en="lang" de="no"><g><k k="a" en="deep"/><k k="b" en="first"/></g>
      <g><k k="b" en="second"/></g><k k="a" en="A"/><k k="self" en="."/><k k="none"/><k k="loop" en="#[a]"/></r>)");
  LocalizationManager::me->UpCurrent();
  SceneObject& object = SceneObject::Create("Label");
  const UiText& shown = theme::AddLocalized(object.Add<UiRect>(), "", {});
  // Without brackets the whole text has to match a key. An unclosed bracket is dropped with what
  // follows it, an unknown key in brackets shows itself, and a text that was found is not expanded
  // again, as loop proves.
  for (const auto& [source, text] : {std::pair{"a", "A"},
                                     {"b", "first"},
                                     {"self", "self"},
                                     {"none", ""},
                                     {"a]", "a]"},
                                     {"5 #[a]#[b]]", "5 Afirst]"},
                                     {"#[what] x", "what x"},
                                     {"x#[", "x"},
                                     {"x#[a", "x"},
                                     {"#[]y", "y"},
                                     {"#[loop]", "#[a]"}}) {
    object.Get<Localize>()->SetText(source);
    EXPECT_EQ(shown.text, text) << source;
  }
}

TEST_F(Localization, AChangeOfLanguageReachesHiddenTextsAndCopies) {
  Start();
  SceneObject& object = SceneObject::Create("Label");
  EXPECT_EQ(theme::AddLocalized(object.Add<UiRect>(), "gate_update", {}).text, "Update");
  // The copy is made before the change, so it has to receive the new language by itself.
  const Ref<SceneObject> copy = object.Clone();
  object.SetActive(false);
  Set("Language", "ru");
  EXPECT_EQ(object.Get<UiText>()->text, "Обновить");
  EXPECT_EQ(copy->Get<UiText>()->text, "Обновить");
}

void CheckEntries(const Group& group, std::set<std::string>& seen) {
  for (const auto& [key, text] : group.KeyValue) {
    EXPECT_FALSE(text.empty()) << key << " lacks a translation";
    EXPECT_TRUE(seen.insert(key).second) << key << " is hidden by an earlier group's";
  }
  for (const Group& child : group.childs) CheckEntries(child, seen);
}

TEST_F(Localization, TheDocumentHasEveryKeyOnceInEnglishAndRussian) {
  Start({.language = "ru"});
  EXPECT_EQ(LocalizationManager::me->GetLanguages(), (std::vector<std::string>{"en", "ru"}));
  EXPECT_EQ(LocalizationManager::me->curLang->lang, "ru");
  for (const auto& language : LocalizationManager::me->langArr) {
    // The set is shared by the groups of one language but made afresh for the next, which repeats
    // the same keys.
    std::set<std::string> seen;
    CheckEntries(language.root, seen);
  }
}

TEST(LocalizeSub, StopsAtTheEndOfTheText) {
  EXPECT_EQ(Localize::Sub("#[key]", 2, 3), "key");
  EXPECT_EQ(Localize::Sub("#[key]", 2, 10), "key]");
  // The text has six characters, so 6 starts right at its end and 9 beyond it, where
  // std::string::substr would throw.
  EXPECT_EQ(Localize::Sub("#[key]", 6, 1), "");
  EXPECT_EQ(Localize::Sub("#[key]", 9, 1), "");
}

}  // namespace
}  // namespace kestro
