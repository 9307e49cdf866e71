#include "game/core/help/nHelpText.h"

#include <span>

#include "engine/platform/Format.h"
#include "engine/platform/Text.h"

namespace kestro::nHelp {
namespace {

/// Allows white space around the number, and a plus sign.
template <class Number>
std::optional<Number> ParseLenient(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseNumber<Number>(text);
}

/// The last component takes all that is left of the text; those beyond its end keep their values.
void ReadComponents(std::string_view text, std::initializer_list<float*> components) {
  if (text.find(' ') == text.npos) return;
  for (float* component : components) {
    const size_t space = component == *std::rbegin(components) ? text.npos : text.find(' ');
    *component = ToFloatSafe(text.substr(0, space));
    if (space == text.npos) return;
    text.remove_prefix(space + 1);
  }
}

}  // namespace

std::string ToStringMy(Vec3 c) { return Format("{} {} {}", FloatToText(c.x), FloatToText(c.y), FloatToText(c.z)); }

std::string ToStringMy(Color c) { return Format("{} {}", ToStringMy(Vec3{c.r, c.g, c.b}), FloatToText(c.a)); }

float ToFloatSafe(std::string_view str, float defVal) {
  const std::optional<double> value = ParseLenient<double>(str);
  return value && std::abs(*value) <= kFloatMax ? static_cast<float>(*value) : defVal;
}

std::optional<int> ParseInt(std::string_view str) { return ParseLenient<int>(str); }

Vec3 ToVector3My(std::string_view str) {
  Vec3 vector;
  ReadComponents(str, {&vector.x, &vector.y, &vector.z});
  return vector;
}

Color ToColorMy(std::string_view str) {
  Color color = Color::kBlack;
  ReadComponents(str, {&color.r, &color.g, &color.b, &color.a});
  return color;
}

std::string SeparateByStep(std::string_view src, int step, std::string_view separetor, bool last_of) {
  std::string grouped;
  for (size_t i = 0; i < src.size(); ++i) {
    if (i > 0 && step > 0 && (last_of ? src.size() - i : i) % step == 0) grouped += separetor;
    grouped += src[i];
  }
  return grouped;
}

}  // namespace kestro::nHelp
