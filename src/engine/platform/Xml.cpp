/*
 * Converts between the program's own element tree and that of pugixml, which does the parsing and
 * the writing. Each direction is one recursive copy, so no pugixml object outlives `Parse` or
 * `ToText`. Lookups by name go through attributes and children in order and return the first
 * match.
 */
#include "engine/platform/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/platform/Format.h"

namespace kestro {
namespace {

constexpr int kMaxDepth = 64;  // Documents also come from other players, who must not be able to overflow the stack.

// The root has depth 1, so 64 nested levels are accepted and the 65th throws. When an attribute is
// repeated, the last value wins.
void CopyFromLibrary(pugi::xml_node from, XmlElement& to, int depth) {
  if (depth > kMaxDepth) throw XmlError("XML elements are nested too deeply");
  for (const pugi::xml_attribute attribute : from.attributes()) to.SetAttribute(attribute.name(), attribute.value());
  std::string text;
  for (const pugi::xml_node child : from.children()) {
    if (child.type() == pugi::node_element) {
      CopyFromLibrary(child, to.AddChild(child.name()), depth + 1);
    } else {
      // Text around child elements is joined: `<a>x<b/>y</a>` gives `a` the text `xy`.
      text += child.value();
    }
  }
  to.SetText(text);
}

void CopyToLibrary(const XmlElement& from, pugi::xml_node parent) {
  pugi::xml_node to = parent.append_child(from.Name().c_str());
  for (const auto& [name, value] : from.Attributes()) to.append_attribute(name.c_str()) = value.c_str();
  // The text goes ahead of all children, so where it stood between them is not kept. The example
  // above is written back with `xy` before `b`.
  if (!from.Text().empty()) to.text() = from.Text().c_str();
  for (const XmlElement& child : from.Children()) CopyToLibrary(child, to);
}

}  // namespace

const std::string* XmlElement::FindAttribute(std::string_view name) const {
  const auto found = std::ranges::find(attributes_, name, &Attribute::name);
  return found == attributes_.end() ? nullptr : &found->value;
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
  const auto found = std::ranges::find(attributes_, name, &Attribute::name);
  if (found == attributes_.end()) {
    attributes_.push_back({std::string(name), std::string(value)});
  } else {
    found->value = value;
  }
}

const XmlElement* XmlElement::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &XmlElement::Name);
  return found == children_.end() ? nullptr : &*found;
}

XmlElement* XmlElement::FindChild(std::string_view name) {
  // Casting the constness away is valid because this overload is called on an element that is not
  // const.
  return const_cast<XmlElement*>(std::as_const(*this).FindChild(name));
}

std::string XmlElement::ToText() const {
  pugi::xml_document document;
  CopyToLibrary(*this, document);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(text).str();
}

XmlDocument XmlDocument::Parse(std::string_view text) {
  pugi::xml_document parsed;
  const auto result = parsed.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw XmlError(Format("{} at byte {} of the XML text", result.description(), result.offset));
  XmlDocument document;
  for (const pugi::xml_node node : parsed.children()) {
    // pugixml accepts several top-level elements. For `<a/><b/>` the second call of `AddRoot`
    // throws, which refuses the text.
    if (node.type() == pugi::node_element) CopyFromLibrary(node, document.AddRoot(node.name()), 1);
  }
  return document;
}

XmlElement& XmlDocument::AddRoot(std::string_view name) {
  if (root_) throw XmlError(Format("The XML document has the root \"{}\" already", root_->Name()));
  return root_.emplace(name);
}

}  // namespace kestro
