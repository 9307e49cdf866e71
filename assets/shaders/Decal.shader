// A decal as an ordinary renderer, for the forward path.
@include include/Decal.glsl
@pass FORWARD blend=alpha depth_write=off offset=-2
