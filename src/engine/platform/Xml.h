#pragma once

#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A name with ordered attributes, text and child elements. References to children survive the adding of more.
class XmlElement {
 public:
  struct Attribute {
    std::string name;
    std::string value;
  };

  explicit XmlElement(std::string_view name) : name_(name) {}

  const std::string& Name() const { return name_; }

  const std::vector<Attribute>& Attributes() const { return attributes_; }
  /// Null when the attribute is absent.
  const std::string* FindAttribute(std::string_view name) const;
  /// An attribute that exists keeps its place.
  void SetAttribute(std::string_view name, std::string_view value);

  /// The element's own text, without its children's.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  std::list<XmlElement>& Children() { return children_; }
  const std::list<XmlElement>& Children() const { return children_; }
  XmlElement& AddChild(std::string_view name) { return children_.emplace_back(name); }
  /// The first direct child of this name, or null.
  XmlElement* FindChild(std::string_view name);
  const XmlElement* FindChild(std::string_view name) const;

  /// The element and all below it, without declaration or indentation.
  std::string ToText() const;

 private:
  std::string name_;
  std::string text_;
  std::vector<Attribute> attributes_;
  std::list<XmlElement> children_;
};

/// At most one root element. Declarations and comments are skipped when reading.
class XmlDocument {
 public:
  /// Throws `XmlError` for a text that is not well formed, an empty one included.
  static XmlDocument Parse(std::string_view text);

  /// Null in an empty document.
  XmlElement* Root() { return root_ ? &*root_ : nullptr; }
  const XmlElement* Root() const { return root_ ? &*root_ : nullptr; }
  /// Throws `XmlError` when there is a root already.
  XmlElement& AddRoot(std::string_view name);

  std::string ToText() const { return root_ ? root_->ToText() : std::string(); }

 private:
  std::optional<XmlElement> root_;
};

}  // namespace kestro
