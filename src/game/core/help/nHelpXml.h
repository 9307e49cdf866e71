#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace kestro {
class XmlDocument;
class XmlElement;
}  // namespace kestro

/// Saved documents: a value is an attribute, a group of values a child element.
namespace kestro::nHelp {

/// The direction of the two-way helpers, one switch for the whole program.
inline bool isSave = false;
inline void NowSave(const XmlDocument&, bool set) { isSave = set; }
inline void NowSave(const XmlElement&, bool set) { isSave = set; }
inline bool isNowSave(const XmlElement&) { return isSave; }

/// Switches to loading and parses what is stored under the key. Gives the root, or null when there is no document.
XmlElement* LoadFromPrefs(XmlDocument& doc, std::string_view prefsName);

XmlElement& Add(XmlDocument& doc, std::string_view childName);
XmlElement& Add(XmlElement& el, std::string_view childName);
XmlElement* GetCanNull(XmlDocument& doc, std::string_view childName);
XmlElement* GetCanNull(XmlElement& el, std::string_view childName);
/// Adds the child when it is missing. Throws for a document whose root has another name.
XmlElement& Get(XmlDocument& doc, std::string_view childName);
XmlElement& Get(XmlElement& el, std::string_view childName);
/// `Add` while saving, `Get` while loading.
XmlElement& Child(XmlElement& el, std::string_view key);

void SetString(XmlElement& el, std::string_view key, std::string_view value);
void SetFloat(XmlElement& el, std::string_view key, float value);
void SetInt(XmlElement& el, std::string_view key, int value);
void SetBool(XmlElement& el, std::string_view key, bool value);
void SetVec3(XmlElement& el, std::string_view key, kestro::Vec3 value);
void SetColor(XmlElement& el, std::string_view key, kestro::Color value);

// `def` stands for an absent attribute, and for a float that cannot be read.
std::string GetString(const XmlElement& el, std::string_view key, std::string_view def = {});
float GetFloat(const XmlElement& el, std::string_view key, float def = 0);
/// Throws `XmlError` for an attribute that is no integer.
int GetInt(const XmlElement& el, std::string_view key, int def = 0);
bool GetBool(const XmlElement& el, std::string_view key, bool def = false);
kestro::Vec3 GetVec3(const XmlElement& el, std::string_view key, kestro::Vec3 def = {});
kestro::Color GetColor(const XmlElement& el, std::string_view key, kestro::Color def = {});

// The two-way helpers write `value` while saving and assign it while loading.
void String(XmlElement& el, std::string_view key, std::string& value, std::string_view def = {});
void Float(XmlElement& el, std::string_view key, float& value, float def = 0);
void Int(XmlElement& el, std::string_view key, int& value, int def = 0);
void Bool(XmlElement& el, std::string_view key, bool& value, bool def = false);
void Vec3(XmlElement& el, std::string_view key, kestro::Vec3& value);
void Color(XmlElement& el, std::string_view key, kestro::Color& value, kestro::Color def = {});

}  // namespace kestro::nHelp
