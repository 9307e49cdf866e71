// Glass.
#define BLENDED
@include include/Surface.glsl
@property _Gloss 0.9
@order 300
@pass FORWARD blend=alpha depth_write=off
