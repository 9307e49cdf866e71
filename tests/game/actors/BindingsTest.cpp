/*
 * Checks which setting rows clash with one another, and how pad mappings are stored and parsed.
 * Two of the mapping tests share the persistent store, so each first clears or overwrites what is
 * there.
 */
#include <gtest/gtest.h>

#include "engine/platform/Store.h"
#include "game/actors/input/InputButHelps.h"
#include "game/actors/input/JoySticks_Mapping.h"

namespace kestro {

namespace {

TEST(KeySettings, RowsClashUnlessOneIsForDrivingAndTheOtherForWalking) {
  const struct {
    // The two answers are independent: rows 0 and 41 both clash and need separating, while 32 and
    // 41 only need separating.
    int first, second;
    bool clash, separated;
  } kPairs[] = {
      {21, 22, true, false}, {32, 41, false, true}, {0, 41, true, true}, {3, 21, true, true}, {0, 1, true, false}};
  for (const auto& pair : kPairs) {
    const auto first = InputButHelps::GetButBySettingsInex(pair.first),
               second = InputButHelps::GetButBySettingsInex(pair.second);
    EXPECT_EQ(InputButHelps::IfSameGroups(first, second), pair.clash) << pair.first << " " << pair.second;
    EXPECT_EQ(InputButHelps::IfNeedSeparate(first, second), pair.separated) << pair.first << " " << pair.second;
  }
  EXPECT_TRUE(InputButHelps::GetButBySettingsInex(30).isNone());
}

// A new object on each call has to take its mapping from the store, not from another instance's
// memory.
std::string StoredUp() { return JoySticks_Mapping().GetOrAddJoy("Pad").mapped[static_cast<int>(JoyStick::But::Up)]; }

TEST(PadMappings, SurviveARestart) {
  store::DeleteAll();
  JoySticks_Mapping mappings;
  mappings.GetOrAddJoy("Pad");
  mappings.Set("Pad", JoyStick::But::Up, "12");
  mappings.Save();
  EXPECT_EQ(StoredUp(), "12");
}

TEST(PadMappings, ADamagedDocumentGivesTheDefaults) {
  for (const char* text :
       {"", "<Joys><Joy Name=\"Pad\"><Up m=", "<Other><Joy Name=\"Pad\"/></Other>", "\x01 nonsense <<>"}) {
    store::SetString("JoyMapping", text);
    EXPECT_EQ(StoredUp(), "-7") << text;
  }
}

TEST(PadMappings, AButtonOutOfRangeIsUnmapped) {
  const JoyStick pad("Absent");
  // Besides numbers that are too large, this covers a doubled sign, the smallest int, which has no
  // positive counterpart, and text without digits.
  for (const char* text : {"20", "99999", "--2147483648", "-2147483648", "+10", "x", ""}) {
    JoyStick::XBox2Engine button;
    button.UpMapping(text, pad);
    button.Capture(pad);
    EXPECT_EQ(button.fromKeyCode, Key::None) << text;
    EXPECT_EQ(button.value, 0) << text;
  }
}

}  // namespace

}  // namespace kestro
