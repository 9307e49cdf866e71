#include <iostream>
#include <vector>

#include "content/bake/Baker.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return kestro::bake::RunBaker(arguments, kestro::bake::Generators(), std::cout);
}
