#include "engine/platform/Format.h"
#include "engine/platform/Store.h"
#include "engine/platform/Xml.h"
#include "game/core/help/nHelp.h"

namespace kestro::nHelp {

XmlElement* LoadFromPrefs(XmlDocument& doc, std::string_view prefsName) {
  isSave = false;
  try {
    doc = XmlDocument::Parse(store::GetString(prefsName));
  } catch (const XmlError&) {
    return nullptr;
  }
  return doc.Root();
}

XmlElement& Add(XmlDocument& doc, std::string_view childName) { return doc.AddRoot(childName); }
XmlElement& Add(XmlElement& el, std::string_view childName) { return el.AddChild(childName); }

XmlElement* GetCanNull(XmlDocument& doc, std::string_view childName) {
  return doc.Root() && doc.Root()->Name() == childName ? doc.Root() : nullptr;
}

XmlElement* GetCanNull(XmlElement& el, std::string_view childName) { return el.FindChild(childName); }

XmlElement& Get(XmlDocument& doc, std::string_view childName) {
  XmlElement* found = GetCanNull(doc, childName);
  return found ? *found : Add(doc, childName);
}

XmlElement& Get(XmlElement& el, std::string_view childName) {
  XmlElement* found = GetCanNull(el, childName);
  return found ? *found : Add(el, childName);
}

XmlElement& Child(XmlElement& el, std::string_view key) { return isSave ? Add(el, key) : Get(el, key); }

void SetString(XmlElement& el, std::string_view key, std::string_view value) { el.SetAttribute(key, value); }
void SetFloat(XmlElement& el, std::string_view key, float value) { el.SetAttribute(key, FloatToText(value)); }
void SetInt(XmlElement& el, std::string_view key, int value) { el.SetAttribute(key, std::to_string(value)); }
void SetBool(XmlElement& el, std::string_view key, bool value) { el.SetAttribute(key, value ? "true" : "false"); }
void SetVec3(XmlElement& el, std::string_view key, kestro::Vec3 value) { el.SetAttribute(key, ToStringMy(value)); }
void SetColor(XmlElement& el, std::string_view key, kestro::Color value) { el.SetAttribute(key, ToStringMy(value)); }

std::string GetString(const XmlElement& el, std::string_view key, std::string_view def) {
  const std::string* text = el.FindAttribute(key);
  return text ? *text : std::string(def);
}

float GetFloat(const XmlElement& el, std::string_view key, float def) {
  const std::string* text = el.FindAttribute(key);
  return text ? ToFloatSafe(*text, def) : def;
}

int GetInt(const XmlElement& el, std::string_view key, int def) {
  const std::string* text = el.FindAttribute(key);
  if (!text) return def;
  if (const std::optional<int> value = ParseInt(*text)) return *value;
  throw XmlError(Format("The attribute {} of {} is not an integer", key, el.Name()));
}

bool GetBool(const XmlElement& el, std::string_view key, bool def) {
  const std::string* text = el.FindAttribute(key);
  return text ? toBoolSafe(*text) : def;
}

kestro::Vec3 GetVec3(const XmlElement& el, std::string_view key, kestro::Vec3 def) {
  const std::string* text = el.FindAttribute(key);
  return text ? ToVector3My(*text) : def;
}

kestro::Color GetColor(const XmlElement& el, std::string_view key, kestro::Color def) {
  const std::string* text = el.FindAttribute(key);
  return text ? ToColorMy(*text) : def;
}

void String(XmlElement& el, std::string_view key, std::string& value, std::string_view def) {
  if (isSave) return SetString(el, key, value);
  value = GetString(el, key, def);
}

void Float(XmlElement& el, std::string_view key, float& value, float def) {
  if (isSave) return SetFloat(el, key, value);
  value = GetFloat(el, key, def);
}

void Int(XmlElement& el, std::string_view key, int& value, int def) {
  if (isSave) return SetInt(el, key, value);
  value = GetInt(el, key, def);
}

void Bool(XmlElement& el, std::string_view key, bool& value, bool def) {
  if (isSave) return SetBool(el, key, value);
  value = GetBool(el, key, def);
}

void Vec3(XmlElement& el, std::string_view key, kestro::Vec3& value) {
  if (isSave) return SetVec3(el, key, value);
  value = GetVec3(el, key);
}

void Color(XmlElement& el, std::string_view key, kestro::Color& value, kestro::Color def) {
  if (isSave) return SetColor(el, key, value);
  value = GetColor(el, key, def);
}

}  // namespace kestro::nHelp
