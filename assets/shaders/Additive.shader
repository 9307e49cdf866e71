// Beams and flashes, which only add light.
#define ADDITIVE
@include include/Unlit.glsl
@order 300
@pass FORWARD blend=add depth_write=off cull=off
