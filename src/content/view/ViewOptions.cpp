/*
 * Turns the command line into a set of options, starting from the defaults and changing what the
 * arguments name. Each argument is tried as a subject, then as a flag, then as an option that
 * takes the next argument as its value. What fits none of these, and numbers that do not parse
 * completely, end in a `StartupError`.
 */
#include "content/view/ViewOptions.h"

#include <charconv>

#include "engine/platform/Format.h"
#include "engine/platform/Process.h"

namespace kestro::view {
namespace {

/// Numbers with any one character between them.
Vec3 ParseNumbers(std::string_view text, int count) {
  Vec3 numbers;
  const char* cursor = text.data();
  const char* const end = cursor + text.size();
  for (int i = 0; i < count; ++i) {
    const auto [next, error] = std::from_chars(cursor, end, numbers[i]);
    // The text must end exactly after the last number. For two numbers "1500x760" passes, "1500"
    // fails because it ends after the first, and "1500x760x" fails because something is left after
    // the second. An empty text fails in `from_chars`.
    if (error != std::errc{} || (next == end) != (i == count - 1)) {
      throw StartupError(Format("\"{}\" is not {} number(s); see --help", text, count));
    }
    // Steps over one separator, whatever it is, so "35-16" reads as 35 and 16, and a negative
    // second number needs its own sign: "35,-16". A space after the comma is refused, as
    // `from_chars` does not skip it.
    cursor = next + 1;
  }
  return numbers;
}

// Tells whether the name was a flag. If it was not, the caller treats it as an option with a
// value.
bool SetFlag(std::string_view name, ViewOptions& options) {
  bool* flag = name == "--together"   ? &options.together
               : name == "--night"    ? &options.night
               : name == "--deferred" ? &options.deferred
               : name == "--help"     ? &options.help
                                      : nullptr;
  if (flag) *flag = true;
  // Handled apart from the others because it clears an option that is on by default.
  if (name == "--no-ground") options.ground = false;
  return flag || name == "--no-ground";
}

void SetValue(std::string_view name, std::string_view value, ViewOptions& options) {
  constexpr int kSmallest = 64, kLargest = 4096;
  // An empty file name matches no branch and so ends in the error at the bottom.
  if (name == "--out" && !value.empty()) {
    options.output = value;
  } else if (name == "--node") {
    options.nodes.emplace_back(value);
  } else if (name == "--size") {
    const Vec3 size = ParseNumbers(value, 2);
    // Sizes out of range are clamped, not refused: "10x9000" gives 64 by 4096. A repeated --size
    // replaces the earlier one, while --side and --node add to their lists.
    options.width = ClampInt(ToInt(size.x), kSmallest, kLargest);
    options.height = ClampInt(ToInt(size.y), kSmallest, kLargest);
  } else if (name == "--side") {
    options.sides.push_back(ParseNumbers(value, 2).XY());
  } else if (name == "--eye") {
    options.eye = ParseNumbers(value, 3);
  } else if (name == "--target") {
    options.target = ParseNumbers(value, 3);
  } else if (name == "--fov") {
    options.field_of_view = ParseNumbers(value, 1).x;
  } else {
    throw StartupError(Format("cannot use \"{}\"; see --help", name));
  }
}

}  // namespace

// The values in brackets repeat the defaults of `ViewOptions`, so change both together.
const char* const kUsage = R"(Usage: kestro-view [OPTION]... SUBJECT...
Draws templates ("Actors/Cars/Lexi") or baked models ("Models/City/Bench.glb") into one PNG file.
  --out FILE          where to write (view.png)
  --size WxH          the size of the whole sheet (1500x760)
  --side YAW,PITCH    a side to look from, in place of the usual ones; 0,0 is the front. May be repeated
  --eye X,Y,Z         one view from this point
  --target X,Y,Z      what the view from --eye looks at (the subject's centre)
  --fov DEGREES       the vertical field of view
  --node NAME         show only objects whose names start so, with what is below them. May be repeated
  --together          put all subjects into one scene
  --night, --no-ground, --deferred
)";

ViewOptions ParseViewOptions(std::span<const std::string_view> arguments) {
  ViewOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with('-')) {
      options.subjects.emplace_back(argument);
    } else if (!SetFlag(argument, options)) {
      // The next argument is taken as the value even if it starts with a dash, which lets "--side
      // -60,55" work. At the end of the line the value is empty, and the options that need numbers
      // refuse that.
      SetValue(argument, ++i < arguments.size() ? arguments[i] : "", options);
    }
  }
  // A request for help is the one case in which the list of subjects may be empty.
  if (options.subjects.empty() && !options.help) throw StartupError("name a template or a model; see --help");
  return options;
}

}  // namespace kestro::view
