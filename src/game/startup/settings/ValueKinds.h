#pragma once

#include <span>

#include "game/core/text/hEnum.h"
#include "game/startup/settings/Values.h"

namespace kestro {

/// Fills a choice widget. Any other widget is left alone.
void OfferChoices(MenuButton& widget, std::span<const std::string> choices);
/// Sets a slider's limits. Any other widget is left alone.
void OfferRange(MenuButton& widget, int min, int max, bool percent);
void ShowWidget(MenuButton& widget, bool shown);

/// A setting that is "true" or "false".
class SwitchValue : public Values::Value {
 public:
  SwitchValue(Values& parent, std::string_view name, bool on) : Value(parent, name), on_(on) {}

  virtual bool IsOn() const { return on_; }
  std::string GetValue() const override { return IsOn() ? "true" : "false"; }
  void SetValue(std::string_view text) override;
  /// Stores and applies a flag that differs.
  virtual void Set(bool on);

 protected:
  virtual void Changed() {}

 private:
  bool on_;
};

/// A whole number; any other text is 0.
class IntegerValue : public Values::Value {
 public:
  /// The number lives in `state`.
  IntegerValue(Values& parent, std::string_view name, int& state) : Value(parent, name), state_(state) {}

  std::string GetValue() const override { return std::to_string(state_); }
  void SetValue(std::string_view text) override;
  /// Stores and applies a number that differs.
  virtual void Set(int number);

 protected:
  virtual void Changed() = 0;

 private:
  int& state_;
};

/// One of a list of texts; any other is replaced by the fallback.
class ChoiceValue : public Values::Value {
 public:
  ChoiceValue(Values& parent, std::string_view name, std::vector<std::string> choices, int initial, int fallback);

  int Index() const { return index_; }
  std::string GetValue() const override { return TypeStr[index_]; }
  void SetValue(std::string_view text) override;
  /// Stores and applies a choice that differs.
  virtual void SetIndex(int index);
  void Init(MenuButton& widget) override { OfferChoices(widget, TypeStr); }

  const std::vector<std::string> TypeStr;

 protected:
  virtual void Changed() = 0;

 private:
  int index_;
  int fallback_;
};

/// A choice among the names of an enumeration that counts from 0.
template <class Enum>
class EnumValue : public ChoiceValue {
 public:
  using Types = Enum;

  /// The initial value is also the fallback, unless another is given.
  EnumValue(Values& parent, std::string_view name, Enum initial) : EnumValue(parent, name, initial, initial) {}
  EnumValue(Values& parent, std::string_view name, Enum initial, Enum fallback)
      : ChoiceValue(parent, name, hEnum::GetStringValues<Enum>(), static_cast<int>(initial),
                    static_cast<int>(fallback)) {}

  Enum CurType() const { return static_cast<Enum>(Index()); }
  void SetType(Enum type) { SetIndex(static_cast<int>(type)); }
};

}  // namespace kestro
