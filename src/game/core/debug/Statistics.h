#pragma once

namespace kestro {

/// What the hot paths cost. They add to these counters, and only the developers' overlay reads them.
// TODO(overlays): the overlay that averages, shows and resets the counters.
class Statistics {
 public:
  // Milliseconds of work.
  static inline float up_ph_time = 0;            ///< The cars' physics steps.
  static inline float up_ph_time2 = 0;           ///< The cars' first physics stage.
  static inline float test = 0;                  ///< Whatever is being measured at the moment.
  static inline float time_cam = 0;              ///< Applying the camera.
  static inline float up_player_pre_thread = 0;  ///< The characters' steps.
  static inline float up_player_threaded = 0;    ///< The characters' physics.
  static inline float up_spawn = 0;              ///< Spawning pedestrians.
  static inline float total_control_up = 0;      ///< All actors' steps.
  static inline float up_distance = 0;           ///< The distance system.
  static inline float up_imposters = 0;          ///< Drawing impostors.
  static inline float up_imposters_cam = 0;      ///< The impostors' camera.
  static inline float up_view_pos = 0;           ///< Moving the actors' views, in the last frame.

  static inline float total_control_up_count = 0;  ///< The steps that `total_control_up` covers.
  static inline int imposter_enable_disable = 0;   ///< Impostors switched on or off.
  static inline int decal_count = 0;               ///< Visible decals.
  static inline int decal_mesh_count = 0;
  static inline bool sort_by_dist = true;
};

}  // namespace kestro
