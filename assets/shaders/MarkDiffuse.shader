// Tyre marks, blended into the albedo buffer before lighting. The red of a vertex is how strong the mark is there.
#define BLENDED
#define STRENGTH_IN_RED
@include include/Unlit.glsl
@property _Fog 0
@pass DEFERRED blend=keep_alpha depth_write=off cull=off offset=-2
