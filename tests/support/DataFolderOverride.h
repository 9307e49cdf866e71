#pragma once

#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace kestro {

/// Makes an empty temporary folder the data folder, for as long as it lives.
class DataFolderOverride : public TemporaryFolder {
 public:
  DataFolderOverride() { files::SetDataFolder(Path()); }
  ~DataFolderOverride() { files::SetDataFolder(usual_); }

 private:
  std::filesystem::path usual_ = files::DataFolder();
};

}  // namespace kestro
