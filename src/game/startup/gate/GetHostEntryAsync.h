#pragma once

#include <memory>
#include <string>

namespace kestro {

/// Resolves a host name on a thread of its own, which nobody ever waits for.
class GetHostEntryAsync {
 public:
  /// The host may come with a web scheme and a path.
  explicit GetHostEntryAsync(std::string host_text);
  GetHostEntryAsync(const GetHostEntryAsync&) = delete;
  GetHostEntryAsync& operator=(const GetHostEntryAsync&) = delete;
  ~GetHostEntryAsync() { Destroy(); }

  /// Abandons the lookup: a late result is dropped.
  void Destroy();
  /// Finished or abandoned.
  bool isReady() const;
  /// Empty until it is known, and for a host that has none.
  std::string getResutIpAddress() const;
  const std::string& hostAddress() const { return host; }

 private:
  /// Shared with the thread, which may outlive this object.
  struct Lookup;

  std::string host;
  std::shared_ptr<Lookup> lookup_;
};

}  // namespace kestro
