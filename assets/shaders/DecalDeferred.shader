// A decal that a command buffer blends into the four surface buffers.
@include include/Decal.glsl
@pass DEFERRED blend=keep_alpha depth_write=off offset=-2
