#pragma once

#include <deque>
#include <map>

#include "game/actors/ControlArray.h"
#include "game/world/packages/Bundle.h"

namespace kestro {

class XmlElement;

/// Answers requests for templates by bundle identifier: from bundle files, or from the scene's `LinksToGUID`.
class DownloadAssetBundle : public Component {
 public:
  using Bundle = kestro::Bundle;
  using CallBackLoaded = Bundle::CallBackLoaded;

  static constexpr std::string_view pathToSreamAssets = "Bundles/";  ///< In the data folder.

  static inline Ref<DownloadAssetBundle> me;
  static inline bool useDirectLinksAndLinksLoaded = false;  ///< Every request is answered at once.

  std::string depsFile;         ///< The dependency list, as XML (see docs/streaming.md).
  bool useDirectLinks = false;  ///< No bundle file is opened.

  std::vector<ControlArray::ItemPtr> cars, players;
  Transient<std::vector<Bundle*>> renderSettings;  ///< The weather presets.
  int total = 0;                                   ///< Bundles ever queued.
  float allTime = 0, loadTime = 0, initTime = 0;   ///< Since creation, opening files, loading assets (s).

  static void DownloadByGUID(std::string_view objGUID, const CallBackLoaded& loadedCallBack);
  static void DownloadByPath(std::string_view pathInBundles, const CallBackLoaded& loadedCallBack);
  /// The callback may be empty, and may run inside the call.
  static void Download(Bundle* b, const CallBackLoaded& loadedCallBack);

  /// Unless `canBeNull`, an unknown identifier gets a record.
  Bundle* GetBundleByGUID(std::string_view guid, bool canBeNull);
  Bundle* GetBundleByName(std::string_view name) const;
  int loadingCount() const { return static_cast<int>(loading.size()); }
  /// Applies the scene's link table, if there is one.
  void initLinks();

  void WhenCreated() override;
  void FrameStep() override { UpLoading(); }

 private:
  void ReadList(const XmlElement& root);
  bool RegisterItem(const XmlElement& item);
  void ReadDependencies(const XmlElement& item);
  void UpLoading();

  Transient<std::map<std::string, Bundle, std::less<>>> bundles_by_guid;
  Transient<std::map<std::string, Bundle*, std::less<>>> bundles_by_name;
  Transient<std::deque<Bundle*>> loading;
  float allTimeStart = 0;   ///< Wall-clock ms.
  bool advancing_ = false;  ///< A callback may ask for another bundle while the queue is being walked.
};

}  // namespace kestro
