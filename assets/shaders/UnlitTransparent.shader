// Markers and signs that are blended by their alpha.
#define BLENDED
@include include/Unlit.glsl
@order 300
@pass FORWARD blend=alpha depth_write=off
