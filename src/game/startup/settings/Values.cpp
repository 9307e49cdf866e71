/*
 * Walks the settings tree to save, load, search and reset it. Settings and groups attach
 * themselves to their parent on construction, as bare pointers, so they must outlive every walk.
 * Each walk handles a group's own settings before its child groups, in the order of attachment.
 */
#include "game/startup/settings/Values.h"

#include "game/core/help/nHelpXml.h"
#include "game/startup/settings/SettingsValues.h"
#include "game/ui/widgets/MenuButton.h"

namespace kestro {

Values::Value::Value(Values& parent, std::string_view name, std::string_view text) : strValue(text), name_(name) {
  parent.values.push_back(this);
}

void Values::Value::Save(XmlElement& element) const { nHelp::SetString(element, name_, GetValue()); }

// A missing attribute comes back as the current text, which is then set again.
void Values::Value::Load(XmlElement& element) { SetValue(nHelp::GetString(element, name_, GetValue())); }

Values::Values(Values* parent, std::string_view name) : name_(name) {
  if (parent) parent->childs.push_back(this);
}

void Values::Save(XmlElement& element) const {
  for (const Value* value : values) value->Save(element);
  for (const Values* group : childs) group->Save(nHelp::Add(element, group->GetName()));
}

void Values::Load(XmlElement& element) {
  for (Value* value : values) Guarded(value->GetName(), [&] { value->Load(element); });
  for (Values* group : childs) group->Load(nHelp::Get(element, group->GetName()));
}

Values::Value* Values::FindValue(const MenuButton& widget) const { return FindValue(widget.Name()); }

Values::Value* Values::FindValue(std::string_view name) const {
  for (Value* value : values) {
    if (value->GetName() == name) return value;
  }
  // Depth-first, so when two groups use the same name, the one attached earlier is found.
  for (const Values* group : childs) {
    if (Value* found = group->FindValue(name)) return found;
  }
  return nullptr;
}

void Values::ToDef(bool isNeedSave) {
  for (Value* value : values) value->ToDef();
  // Children get false, so the tree is written once, after all the resets.
  for (Values* group : childs) group->ToDef(false);
  if (isNeedSave) SettingsValues::me->Save();
}

}  // namespace kestro
