#include <iostream>
#include <vector>

#include "content/bake/Baker.h"

int main(int argc, char** argv) {
  // The build copies assets/ into the data folder, so a file there is never baked over, however the bake is run.
  std::vector<std::string_view> arguments = {"--hand-made", KESTRO_ASSETS_FOLDER};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  return kestro::bake::RunBaker(arguments, kestro::bake::Generators(), std::cout);
}
