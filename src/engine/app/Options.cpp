/*
 * Turns the command line into `Options` in one pass from left to right, and refuses what it
 * doesn't know or can't read by throwing `StartupError`. Each turn of the loop takes one option
 * and, through `value`, the argument after it where one is needed. Options may come in either
 * order: a repeated one overwrites the earlier, and the rule that joins several of them is checked
 * after the loop.
 */
#include "engine/app/Options.h"

#include <algorithm>

#include "engine/platform/Format.h"
#include "engine/platform/Process.h"
#include "engine/platform/Text.h"

namespace kestro {
namespace {

// Kept in step with `ParseOptions` by hand: a new branch there needs its line here.
constexpr std::string_view kHelp = R"(Usage: kestro [OPTION]...

  --window WIDTHxHEIGHT   play in a window of this size, whatever the settings say
  --mute                  open no sound device
  --off-screen            draw without a window
  --headless              neither draw nor sound
  --data FOLDER           the game's files (data/ beside the program)
  --profile FOLDER        the player's files ($XDG_DATA_HOME/kestro)
  --scene NAME            start in this scene
  --frames COUNT          quit after this many logic frames
  --screenshot FILE       with --frames: save the last frame as a PNG
  --help, --version

For servers: -RunAsServer, -SManager, -SaveRemouteSettings, -port:PORT, -lang:CODE, -maxConn:COUNT,
-batchmode, -nographics, -silent-crashes, -logFile FILE)";

// Accepted for servers. The game reads those that it uses from `process::Arguments`; the rest wait for online play.
constexpr std::string_view kServerRoles[] = {"-RunAsServer", "-SManager", "-SaveRemouteSettings"};
constexpr std::string_view kPortOption = "-port:";
// An entry that ends in a colon is matched as a prefix, so "-lang:en" passes; the others must
// match whole.
constexpr std::string_view kServerOptions[] = {kPortOption, "-lang:", "-maxConn:", "-silent-crashes"};

// Being `[[noreturn]]`, it can end a branch that would otherwise have to produce a value. It adds
// the full stop itself, so `problem` comes without one.
[[noreturn]] void Refuse(std::string_view problem) { throw StartupError(Format("{}. See kestro --help.", problem)); }

/// A whole number from 1 to `highest`.
int ParsePositive(std::string_view text, int highest, std::string_view what) {
  const std::optional<int> number = ParseNumber<int>(text);
  // Text that is no number, zero, negatives and numbers above `highest` all end here, so callers
  // get a value in range.
  if (!number || *number < 1 || *number > highest) Refuse(Format("\"{}\" is not {}", text, what));
  return *number;
}

PixelSize ParseSize(std::string_view text) {
  constexpr int kLongestSide = 16384;
  const size_t cross = text.find('x');
  // Only a small x divides the sides: "1280x720" splits into "1280" and "720", while "1280X720" is
  // refused.
  if (cross == text.npos) Refuse(Format("\"{}\" is not a size like 1280x720", text));
  return {ParsePositive(text.substr(0, cross), kLongestSide, "a width"),
          ParsePositive(text.substr(cross + 1), kLongestSide, "a height")};
}

bool IsServerRole(std::string_view argument) { return std::ranges::count(kServerRoles, argument) > 0; }

bool IsServerOption(std::string_view argument) {
  return IsServerRole(argument) || std::ranges::any_of(kServerOptions, [&](std::string_view option) {
           return option.ends_with(':') ? argument.starts_with(option) : argument == option;
         });
}

/// The role and the port, such as "RunAsServer-7800".
std::string ServerStoreName(std::string_view role, std::span<const std::string> arguments) {
  // Drops the leading dash. Without a port the name is the role alone.
  std::string name(role.substr(1));
  // Searches the whole command line, so the port may stand before or after the role.
  for (const std::string_view argument : arguments) {
    if (!argument.starts_with(kPortOption)) continue;
    name += Format("-{}", ParsePositive(argument.substr(kPortOption.size()), UINT16_MAX, "a port"));
  }
  return name;
}

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    const auto value = [&]() -> const std::string& {
      // The next argument is taken as it stands, even if it looks like an option: "--data --mute"
      // names a folder "--mute".
      if (next == arguments.end()) Refuse(Format("{} needs a value", option));
      return *next++;
    };
    if (option == "--help") {
      options.answer = kHelp;
    } else if (option == "--version") {
      options.answer = "Kestro " KESTRO_VERSION;
    } else if (option == "--window") {
      options.window_size = ParseSize(value());
    } else if (option == "--mute") {
      options.sound = false;
    } else if (option == "--off-screen") {
      options.display = display::Kind::kOffScreen;
    } else if (option == "--headless" || option == "-batchmode" || option == "-nographics") {
      // This shares one field with --off-screen, so the later of the two wins.
      options.display = display::Kind::kHeadless;
    } else if (option == "--data") {
      options.data_folder = value();
    } else if (option == "--profile") {
      options.profile_folder = value();
    } else if (option == "--scene") {
      options.scene = value();
    } else if (option == "--frames") {
      // A count given here is at least 1, which leaves 0 to mean that there is no limit.
      options.frame_limit = ParsePositive(value(), INT32_MAX, "a number of frames");
    } else if (option == "--screenshot") {
      options.screenshot = value();
    } else if (option == "-logFile") {
      // An empty path means no log, as `OpenLogFile` then returns at once.
      options.log_file = value();
    } else if (!IsServerOption(option)) {
      Refuse(Format("Unknown option \"{}\"", option));
    }
    // The store's file is named after this, so servers on different ports keep separate stores:
    // -RunAsServer with -port:7800 opens "RunAsServer-7800.store". With two roles the later one
    // counts.
    if (IsServerRole(option)) options.store_name = ServerStoreName(option, arguments);
  }
  // The picture is saved with the last frame of a limited run, which an endless one never reaches,
  // and a headless run draws none. Checked here because --frames may follow --screenshot.
  if (!options.screenshot.empty() && (options.frame_limit == 0 || options.display == display::Kind::kHeadless)) {
    Refuse("--screenshot needs --frames and a run that draws");
  }
  return options;
}

}  // namespace kestro
