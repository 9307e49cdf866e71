#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestro {

class MenuButton;
class XmlElement;

/// A group of the settings tree: an element of the stored document. It does not own what is attached to it.
class Values {
 public:
  /// One setting: an attribute of its group's element. Setting its text applies it.
  class Value {
   public:
    /// Attaches the setting as the group's last, which fixes its place in saving and loading.
    Value(Values& parent, std::string_view name, std::string_view text = {});
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    virtual ~Value() = default;

    /// The key in the document, and the object name of the widget that edits the setting.
    const std::string& GetName() const { return name_; }
    virtual std::string GetValue() const { return strValue; }
    virtual void SetValue(std::string_view text) { strValue = text; }
    void Save(XmlElement& element) const;
    void Load(XmlElement& element);
    /// Gives the setting's widget its choices or limits, or hides it.
    virtual void Init(MenuButton& /*widget*/) {}
    /// Most settings have no reset, and keep their value.
    virtual void ToDef() {}

   protected:
    std::string strValue;

   private:
    std::string name_;
  };

  /// The root has no parent.
  Values(Values* parent, std::string_view name);
  Values(const Values&) = delete;
  Values& operator=(const Values&) = delete;
  virtual ~Values() = default;

  const std::string& GetName() const { return name_; }
  virtual void Save(XmlElement& element) const;
  /// What the element lacks stays as it is.
  virtual void Load(XmlElement& element);
  /// The setting named like the widget's object, in this group or below it; null when there is none.
  Value* FindValue(const MenuButton& widget) const;
  Value* FindValue(std::string_view name) const;
  /// Saving stores the whole tree, not only this group.
  void ToDef(bool isNeedSave);

  std::vector<Values*> childs;
  std::vector<Value*> values;

 private:
  std::string name_;
};

}  // namespace kestro
