/*
 * Cuts texts without copying, so the results are views that stay valid no longer than the caller's
 * characters.
 */
#include "engine/platform/Text.h"

namespace kestro {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
    const size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    // After a piece that reaches the end of the text, `end` is `npos`; this search then finds
    // nothing and the loop stops.
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace kestro
