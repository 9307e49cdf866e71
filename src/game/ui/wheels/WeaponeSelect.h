#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "game/ui/wheels/Wheel.h"

namespace kestro {

class MenuButtonEvent;
class UiText;
class WeaponeSelectItem;

/// The wheel of weapons and quick actions. It shows one group of items while its button is held, pausing a single
/// player's game, and the release runs the item of the slot that is lit.
class WeaponeSelect : public Wheel {
 public:
  enum class SubType { Unknow, Human, HumanWeapone, CarWeapone, Car, CarRadio };

  /// The button of a group.
  struct SubGroup {
    SubType type;
    Ref<UiImage> root;
    Ref<UiImage> round;  ///< Marks the current group.
    bool isHuman;

    void UpVisibleAnsSelect(bool shown, SubType current) const;
  };

  static inline bool isStartSelect = false;                 ///< It is open.
  static inline int touchFingerId = TouchPoint::kNoFinger;  ///< The finger that holds it open.

  std::vector<Ref<UiImage>> baseImages;  ///< The slots. The items are their siblings.
  Ref<UiText> cost;                      ///< The lit item's price.
  Ref<UiRect> subGroup;                  ///< The pattern of a group's button.
  SubType subType = SubType::Unknow;     ///< The group that shows.
  Ref<UiImage> lastSelectImage;          ///< The lit slot.

  void SetVisible(bool b, InputControl* input);
  /// Closes it without running the lit item.
  void Dismiss();
  /// The item in the lit slot.
  Ref<WeaponeSelectItem> selectItem() const;
  /// Lights a slot, or none, and names its item.
  void Light(UiImage* slot);

  /// An item that is inactive in the layout would never be offered. Ask before the wheel is first opened.
  bool CheckOnRelease() override;

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDisabled() override;

 private:
  void AddSubGroup(std::string_view caption, float y, bool isHuman, SubType type);
  void PressedSubType(MenuButtonEvent& root);
  void Open(InputControl* input);
  /// The group that the toggle leads to: the current one when the other has nothing to show.
  SubType OtherGroup() const;
  void UpChangeSubType();
  void UpVisibleBySubType();
  void SelectRadioIfNeed();
  Vec2 PointerMotion();
  void UpSelectImg();
  void SetImgSelectByItem(const WeaponeSelectItem& item);
  void UpTouchEnd();
  Ref<UiImage> GetNearImage(const WeaponeSelectItem& item) const;
  Ref<WeaponeSelectItem> GetWeaponeItemSelectByCurImage() const;

  std::vector<Ref<WeaponeSelectItem>> items;
  std::vector<SubGroup> subGroups;
  Ref<UiRect> rootRect;
  float lastTimeChangeSubType = 0;  ///< Wall-clock ms.
  Vec2 lastTouchPos;                ///< Of the holding finger (pixels).
};

}  // namespace kestro
