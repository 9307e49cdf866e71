// Tyre marks, blended into the albedo buffer before lighting.
#define BLENDED
@include include/Unlit.glsl
@property _Fog 0
@pass DEFERRED blend=keep_alpha depth_write=off cull=off offset=-2
