// Flat layers of a map, each over the one drawn before it.
#define BLENDED
@include include/Unlit.glsl
@property _Fog 0
@order 300
@pass FORWARD blend=alpha depth_test=off cull=off
