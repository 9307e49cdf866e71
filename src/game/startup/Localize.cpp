/*
 * Keeps a source text, turns it into the current language through LocalizationManager and writes
 * the result to the object's UiText. SetText stores the source and LocalizeIt translates it; the
 * manager calls LocalizeIt again when the language changes, so the source must be kept apart from
 * what is shown.
 */
#include "game/startup/Localize.h"

#include "engine/canvas/UiText.h"
#include "game/startup/LocalizationManager.h"

namespace kestro {

void Localize::WhenCreated() {
  isInit = true;
  if (!ui()) return LogError("Localize UI == null on {}", Name());
  // A copy of a live text shows a translation already, and has inherited the key.
  const bool translated = !needLocalize && ui()->text == localizedText;
  needLocalize = true;
  SetText(translated ? _curText : ui()->text);
}

void Localize::SetText(std::string_view source) {
  if (source != _curText) {
    _curText = source;
    // A source set before WhenCreated waits here, as LocalizeIt does nothing until then;
    // WhenCreated reads it back from the UiText.
    if (ui()) ui()->text = _curText;
    needLocalize = true;
  }
  if (needLocalize) LocalizeIt();
}

Ref<UiText> Localize::ui() const {
  if (!_ui) _ui = Object().Get<UiText>();
  return _ui;
}

void Localize::LocalizeIt() {
  if (!isInit) return;
  needLocalize = false;
  if (!ui()) return LogError("Localize.UI is null, name: {}", Name());
  if (_curText.empty()) return ui()->text.clear();
  if (!LocalizationManager::me) return;
  const bool has_keys = _curText.find(key_begin) != std::string::npos;
  // Without a "#[" the whole source is taken as one key.
  localizedText = has_keys ? ReplaceAll(_curText) : LocalizationManager::KeyToString(_curText);
  ui()->text = localizedText;
}

// With "Press #[jump] now" it adds "Press ", the text for "jump" and " now". An empty "#[]" adds
// nothing.
std::string Localize::ReplaceAll(std::string_view source) {
  std::string result;
  while (true) {
    const size_t begin = source.find(key_begin);
    result += source.substr(0, begin);
    if (begin == std::string_view::npos) return result;
    source.remove_prefix(begin + key_begin.size());

    const size_t end = source.find(key_end);
    if (end == std::string_view::npos) return result;
    if (end > 0) result += LocalizationManager::KeyToString(source.substr(0, end));
    source.remove_prefix(end + key_end.size());
  }
}

}  // namespace kestro
