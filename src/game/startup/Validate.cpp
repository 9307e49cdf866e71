/*
 * Runs two checks and reports failures to the log and to analytics. One reads a marker file from
 * the game's data and, if it is not as expected, asks the player whether to open the web site. The
 * other clears a slice of a small array texture to red and then to blue, and compares what it
 * reads back.
 */
#include "game/startup/Validate.h"

#include "engine/platform/Files.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Rendering.h"
#include "game/core/help/nHelpText.h"
#include "game/startup/GameType.h"
#include "game/startup/Platform.h"
#include "game/startup/services/Analitics.h"
#include "game/ui/menus/AskBoxUI.h"

namespace kestro::Validate {
namespace {

// The mean of red, green and blue over the bitmap, without alpha. The bitmap must have pixels,
// since the sum is divided by their number.
Vec3 AverageColor(const Bitmap& bitmap) {
  Vec3 sum;
  for (const Color8 pixel : bitmap.pixels) sum += pixel.ToColor().ToVec4().XYZ();
  return sum / static_cast<float>(bitmap.pixels.size());
}

/// Clears the first slice to a colour and reads it back.
bool ValidateColor(Vec3 baseVal, CommandBuffer& buff, const std::shared_ptr<RenderTexture>& texture) {
  buff.SetTarget(TextureSlice{texture, 0});
  buff.ClearTarget(Color{baseVal.x, baseVal.y, baseVal.z}, true);
  render::Execute(buff);
  // Empties the buffer, so that the next colour's call records its own commands alone.
  buff.Reset();

  constexpr float kTolerance = 0.1f;
  const Vec3 average = AverageColor(texture->Read(0));
  const float difference = DistanceBetween(baseVal, average);
  // A slice that stayed black would differ from pure red by 1, far beyond the tolerance of 0.1.
  if (difference < kTolerance) return true;

  if (!Platform::isEditor()) Analitics::SendEvent("Validates", "ArrayTextureFail_v2", "1");
  const std::string report =
      Format("{} ResultImg {} diffLen {}", nHelp::ToStringMy(baseVal), nHelp::ToStringMy(average), difference);
  LogInfo("baseVal {}", report);
  LogError("ValidateFail - ArrayTexture: baseVal {}", report);
  return false;
}

}  // namespace

void ValidateAndroidOBB() {
  if (!Platform::isAndroid()) return;
  // A file that cannot be read counts as empty text and so fails the comparison below.
  const std::string text = files::ReadDataText("check_obb_file.txt").value_or("");
  LogInfo("ValidateAndroidOBB: {}", text);
  if (text == "obb_is_exits") return;
  Analitics::SendEvent("Fails", "OBB_Not_Found", device::Get().name);
  AskBoxUI::Show("obb_not_found", [](AskBoxUI& box) {
    if (box.isYes) GameType::openApplicationWebSite();
  });
}

bool DoValidateArrayTexture() {
  if (Platform::isOS()) return true;
  if (!render::IsStarted()) return false;
  const auto texture =
      RenderTexture::Create({.width = 32, .height = 32, .depth = true, .slices = 2}, "DoValidateArrayTexture");
  CommandBuffer buff("DoValidateArrayTexture buff");
  // Two colours are needed: a slice that happened to hold the first one already would pass a
  // single test.
  return ValidateColor({1, 0, 0}, buff, texture) && ValidateColor({0, 0, 1}, buff, texture);
}

}  // namespace kestro::Validate
