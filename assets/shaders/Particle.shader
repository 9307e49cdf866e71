// Smoke, dust and debris, which dim with the daylight.
@include include/Particle.glsl
@property _Lit 1
@pass FORWARD blend=alpha depth_write=off cull=off
