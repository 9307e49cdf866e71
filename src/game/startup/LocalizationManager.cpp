/*
 * Reads an XML document into one tree of texts per language and looks keys up in the tree of the
 * language in use. Attributes of the root with the value "lang" name the languages, and the whole
 * document is walked once for each. Load fills the table, UpCurrent then picks the entry that
 * matches the setting, and the static KeyToString reads through both pointers.
 */
#include "game/startup/LocalizationManager.h"

#include "engine/platform/Xml.h"
#include "engine/scene/Scene.h"
#include "game/core/help/nHelpXml.h"
#include "game/startup/Localize.h"
#include "game/startup/settings/SettingsValues.h"

namespace kestro {

LocalizationManager::Lang::Group::Group(const XmlElement& element, std::string_view language) : name(element.Name()) {
  for (const XmlElement& child : element.Children()) {
    // A "k" element is an entry; an element of another name becomes a nested group.
    if (child.Name() != "k") {
      childs.emplace_back(child, language);
      continue;
    }
    const std::string key = nHelp::GetString(child, "k"), text = nHelp::GetString(child, language);
    // A text of "." means that the key is its own text: the key "OK" with "." shows "OK". A
    // repeated key in one element keeps the last text.
    KeyValue[key] = text == "." ? key : text;
  }
}

const std::string* LocalizationManager::Lang::Group::Find(std::string_view key) const {
  if (const auto own = KeyValue.find(key); own != KeyValue.end()) return &own->second;
  for (const Group& group : childs) {
    if (const std::string* text = group.Find(key)) return text;
  }
  return nullptr;
}

LocalizationManager::LocalizationManager(std::string_view document) {
  me = this;
  Load(document);
  UpCurrent();
}

LocalizationManager::~LocalizationManager() {
  // A manager made later may have taken over the pointer, which then must stay.
  if (me == this) me = nullptr;
}

void LocalizationManager::Load(std::string_view document) {
  // It points into the vector, so it is dropped before the entries go, and stays null until
  // UpCurrent runs.
  curLang = nullptr;
  langArr.clear();
  Guarded("The localisation document", [&] {
    const XmlDocument parsed = XmlDocument::Parse(document);
    if (!parsed.Root()) throw XmlError("it has no root element");
    for (const auto& [code, value] : parsed.Root()->Attributes()) {
      if (value == "lang") langArr.push_back({code, Lang::Group(*parsed.Root(), code)});
    }
  });
}

void LocalizationManager::UpCurrent() {
  if (!SettingsValues::me) return;
  const Lang* const before = curLang;
  const std::string code = SettingsValues::me->user->language.GetValue();
  for (const Lang& language : langArr) {
    // A code that is not in the table leaves the former choice standing.
    if (language.lang == code) curLang = &language;
  }
  if (curLang == before) return;
  for (const Ref<Localize>& text : scene::FindAll<Localize>(Inactive::kInclude)) text->LocalizeIt();
}

std::vector<std::string> LocalizationManager::GetLanguages() const {
  std::vector<std::string> codes;
  for (const Lang& language : langArr) codes.push_back(language.lang);
  return codes;
}

std::string LocalizationManager::KeyToString(std::string_view curKey) {
  const std::string* text = me && me->curLang ? me->curLang->root.Find(curKey) : nullptr;
  return text ? *text : std::string(curKey);
}

}  // namespace kestro
