#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kestro {

class Control;
class TrafficItem;

/// The pool that every car, or every human, in play comes from and goes back to.
class ControlArray : public Component {
 public:
  enum class Type { None, Human, Car, Count };

  /// One actor template.
  struct ControlItem : std::enable_shared_from_this<ControlItem> {
    std::array<uint8_t, 16> id128 = {};  ///< Its identifier on the network.
    Ref<ControlArray> parent;
    std::string name;
    std::string fileGUID;  ///< Its package.
    Ref<Control> control;  ///< The template, once loaded.
    int instancesCount = 0;
    bool isCanLoad = true;
    bool wasLoaded = false;  ///< With or without a template.

    bool isLoaded() const { return wasLoaded; }
    bool nowIsLoading() const { return !wasLoaded && !isCanLoad; }
    void LoadControl();
    Ref<SceneObject> Spawn(Vec3 position, const std::array<uint8_t, 16>& assetId);
    void UnSpawn(SceneObject& obj);
  };
  using ItemPtr = std::shared_ptr<ControlItem>;
  /// An empty filter accepts every actor.
  using Filter = std::function<bool(Control&)>;

  static inline std::array<Ref<ControlArray>, 4> instances;  ///< By `Type`.

  Type type = Type::Human;
  std::vector<ItemPtr> controls;
  std::vector<Ref<TrafficItem>> free_items;
  std::vector<Ref<TrafficItem>> used_items;
  float lastTimeCreateNew = 0;  ///< Game ms.
  float lastControlLoaded = 0;  ///< Wall-clock ms; -1 once every template is loaded.
  int createdCount = 0;
  /// How many actors the pool may hold, free or in use, beside the most that its traffic spawner may have about at the
  /// density set; negative for no bound. A street lined with parking places would otherwise leave the pool as large as
  /// the most it ever filled at once.
  int mostBesideTraffic = -1;

  static Ref<ControlArray> byType(Type type) { return instances[static_cast<size_t>(type)]; }
  /// Negative for no bound.
  int MostActors() const;
  /// Fills both pools' template lists from whichever sources exist by now.
  static void InitControlItems();
  static void AllBack2Cache();
  /// Spares the player's car and held ones.
  static void RemoveCarsNear(Vec3 position, float radius);

  // Each gives nothing when it has neither a free actor nor a loaded template to match. `GetOrCreate`, which serves
  // traffic and spawn places, also gives nothing when the pool is full and every actor is in use.
  Ref<TrafficItem> GetOrCreate(const Filter& filter = {});
  Ref<TrafficItem> GetOrCreateByName(std::string_view name);
  Ref<TrafficItem> GetOrCreateByGUID(std::string_view guid);

  Ref<TrafficItem> TakeFromFree(const Filter& filter);
  /// The accepted free actor whose template has the fewest instances, taken back into use.
  Ref<TrafficItem> TakeLeastUsedFree(const Filter& filter);
  /// The accepted template with the fewest instances, or -1.
  int GetBestIndexToCreate(const Filter& filter) const;
  Ref<TrafficItem> CreateFrom(const ItemPtr& item);
  Ref<TrafficItem> GetBackFromFree(int index);
  void ToFreeArr(SceneObject& obj);
  void Used2Cache();
  void RemoveAllCache();

  ItemPtr GetReadyControl() const;
  ItemPtr GetByName(std::string_view name) const;
  ItemPtr GetRandomControl() const;
  /// The next character after `c` that the player may become.
  ItemPtr NextFromWalidFrom(const Control& c) const;

  void WhenCreated() override;
  void FrameStep() override;
  void WhenDestroyed() override;

 private:
  Ref<TrafficItem> GetOrCreateBy(std::string ControlItem::*key, std::string_view value);
  /// Whether there is room for another actor, after destroying the free one whose template has the most copies if the
  /// pool is full.
  bool MakeRoom();
  void ForgetDestroyedActors();
};

}  // namespace kestro
