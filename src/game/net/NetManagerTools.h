#pragma once

#include "engine/platform/Process.h"

namespace kestro {

/// What the command line asks of a server.
// TODO(online): the server's options, log and status answers.
class NetManagerTools {
 public:
  static inline bool ignoreLogUnloadAsset = false;

  static bool isCommandLineArgHaveServerStr() { return process::HasArgument("-RunAsServer"); }
  static bool isCommandLineArgBatchmode() { return process::HasArgument("-batchmode"); }
};

}  // namespace kestro
