// Fire and sparks.
#define ADDITIVE
@include include/Particle.glsl
@pass FORWARD blend=add depth_write=off cull=off
