#pragma once

namespace kestro {

/// A loaded package of models, shared by its holders.
// TODO(world): the packages themselves.
class LinkResourceFile {
 public:
  static void UnloadUnused() {}
};

}  // namespace kestro
