/*
 * Finds the data and profile folders and reads or writes whole files through POSIX descriptors.
 * The data functions pass their relative path through `DataPath` first, which refuses one that
 * leads out of the folder, and then share `Read`. Reading reports failure as an empty result,
 * whereas writing throws. `Write` changes the file in place; `Replace` writes a draft beside it
 * and renames that over the old file.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Format.h"

namespace kestro::files {
namespace {

namespace fs = std::filesystem;

/// An open file or folder.
class Descriptor {
 public:
  // `O_CLOEXEC` keeps the descriptor from programs that this one starts. The mode counts only when
  // a file is created, less the process's umask.
  Descriptor(const fs::path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(number_);
  }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

 private:
  int number_;
};

enum class Flush { kLater, kNow };

void WriteWhole(const fs::path& file, std::span<const uint8_t> content, Flush flush) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Reads `errno` when called, so it must directly follow the call that failed.
  const auto fail = [&] { throw std::system_error(errno, std::generic_category(), file.string()); };
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!out.IsOpen()) fail();
  // `write` may take only part of the bytes, or be interrupted by a signal; the loop goes on with
  // whatever is left.
  while (!content.empty()) {
    const ssize_t written = write(out.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) fail();
    if (written > 0) content = content.subspan(written);
  }
  if (flush == Flush::kNow && fsync(out.Number()) != 0) fail();
}

fs::path UsualProfileFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over, as if it were not set.
  if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "kestro";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/kestro";
}

struct Folders {
  fs::path data = fs::read_symlink("/proc/self/exe").parent_path() / "data";
  fs::path profile = UsualProfileFolder();
};

Folders& TheFolders() {
  // Both folders are worked out at the first use of either, even if a setter then replaces one.
  static Folders folders;
  return folders;
}

}  // namespace

const fs::path& DataFolder() { return TheFolders().data; }
void SetDataFolder(fs::path folder) { TheFolders().data = std::move(folder); }
const fs::path& ProfileFolder() { return TheFolders().profile; }
void SetProfileFolder(fs::path folder) { TheFolders().profile = std::move(folder); }

std::optional<fs::path> DataPath(std::string_view relative_path) {
  // The system call would end the path at the zero byte and so open another file than the one
  // checked.
  if (relative_path.find('\0') != relative_path.npos) return std::nullopt;
  const fs::path path = fs::path(relative_path).lexically_normal();
  // After normalising, a ".." that climbs out can only stand in front: "a/../../b" becomes "../b"
  // and is refused, while "a/../b" becomes "b" and passes.
  if (path.is_absolute() || (!path.empty() && *path.begin() == "..")) return std::nullopt;
  return DataFolder() / path;
}

bool DataExists(std::string_view relative_path) {
  const auto path = DataPath(relative_path);
  // With an error code, a failed lookup counts as absent instead of throwing.
  std::error_code error;
  return path && fs::is_regular_file(*path, error);
}

std::optional<Bytes> ReadData(std::string_view relative_path) {
  const auto path = DataPath(relative_path);
  return path ? Read(*path) : std::nullopt;
}

std::optional<std::string> ReadDataText(std::string_view relative_path) {
  const auto bytes = ReadData(relative_path);
  if (!bytes) return std::nullopt;
  return std::string(AsText(*bytes));
}

std::optional<Bytes> Read(const fs::path& file) {
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);  // Opening a pipe must not wait for its writer.
  struct stat status;
  // The status is taken from the open descriptor, so it describes the very file that is read.
  if (!in.IsOpen() || fstat(in.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  Bytes bytes(status.st_size);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = read(in.Number(), bytes.data() + done, bytes.size() - done);
    // An end before the expected size means that the file shrank meanwhile; half a file is not
    // returned. An empty file skips the loop and gives empty bytes, not nothing.
    if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
    if (count > 0) done += count;
  }
  return bytes;
}

void Write(const fs::path& file, std::span<const uint8_t> content) { WriteWhole(file, content, Flush::kLater); }

void Replace(const fs::path& file, std::span<const uint8_t> content) {
  // The draft lies in the same folder because a rename is atomic only within one file system. The
  // process number keeps two running programs off each other's drafts.
  const fs::path draft = Format("{}.{}.new", file.string(), getpid());
  try {
    // Flushed before the rename; otherwise a power cut could leave the new name on incomplete
    // content.
    WriteWhole(draft, content, Flush::kNow);
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    // Failures of the rename come here too, as `filesystem_error` derives from `system_error`. The
    // old file is then still untouched.
    unlink(draft.c_str());
    throw;
  }
  // The new name is on disk only once its folder is.
  if (const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY); folder.IsOpen()) fsync(folder.Number());
}

}  // namespace kestro::files
