#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

class XmlElement;

/// The game's texts in every language, by key.
class LocalizationManager {
 public:
  struct Lang {
    /// The entries of one element of the document.
    struct Group {
      Group(const XmlElement& element, std::string_view language);
      /// Its own entries first, then its groups, depth first. Null when none has the key.
      const std::string* Find(std::string_view key) const;

      std::string name;
      std::map<std::string, std::string, std::less<>> KeyValue;
      std::vector<Group> childs;
    };

    std::string lang;  ///< The code, such as "en".
    Group root;
  };

  /// Null until `Settings` has been created.
  static inline LocalizationManager* me = nullptr;

  explicit LocalizationManager(std::string_view document);
  LocalizationManager(const LocalizationManager&) = delete;
  LocalizationManager& operator=(const LocalizationManager&) = delete;
  ~LocalizationManager();

  /// A document that does not parse is logged, and declares no language.
  void Load(std::string_view document);
  /// Follows the "Language" setting, and refreshes every `Localize` when the language changes.
  void UpCurrent();
  std::vector<std::string> GetLanguages() const;
  /// The key itself when it is unknown, or while there is no table or no language.
  static std::string KeyToString(std::string_view curKey);

  std::vector<Lang> langArr;
  const Lang* curLang = nullptr;
};

}  // namespace kestro
