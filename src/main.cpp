/*
 * Runs the program: it stores the arguments, prints an answer and quits if the options call for
 * one, and otherwise sets up the device and content before loading the first scene and entering
 * the main loop.
 */
#include <cstdio>
#include <cstdlib>

#include "content/templates/Content.h"
#include "engine/app/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Process.h"

// The try block spans the whole body, so a standard exception from any step ends in a message and
// a failure code.
int main(int argc, char** argv) try {
  using namespace kestro;
  process::SetArguments({argv + 1, argv + argc});
  const Options options = ParseOptions(process::Arguments());
  if (!options.answer.empty()) {
    std::puts(options.answer.c_str());
    return EXIT_SUCCESS;
  }
  device::Set(device::Detect());
  Application application(options);
  RegisterContent();
  application.LoadFirstScene(kFirstScene);
  application.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "kestro: %s\n", error.what());
  return EXIT_FAILURE;
}
