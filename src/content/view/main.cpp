/*
 * Parses the command line, draws the sheet off screen and writes it as an image, then tears the
 * engine down after success, help and failure alike. The exit code is 1 only if the guarded part
 * fails.
 */
#include <iostream>

#include "content/bake/toolkit/Output.h"
#include "content/templates/Content.h"
#include "content/view/Viewer.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  using namespace kestro;
  const bool succeeded = Guarded("kestro-view", [&] {
    const view::ViewOptions options = view::ParseViewOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << view::kUsage;
      return;
    }
    display::Open(display::Kind::kOffScreen);
    render::Start();
    RegisterContent();
    bake::Output(std::filesystem::current_path()).WriteImage(options.output, view::DrawSheet(options));
  });
  scene::DestroyEverything();
  assets::Clear();
  // A request for help gets here without rendering having been started.
  if (render::IsStarted()) render::Stop();
  display::Close();
  return succeeded ? 0 : 1;
}
