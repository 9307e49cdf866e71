// Leaves and fences: seen from both sides, with holes where the alpha is low.
@include include/Surface.glsl
@property _Cutoff 0.5
@order 240
@pass FORWARD cull=off
@pass DEFERRED cull=off
@pass SHADOW cull=off offset=1.5 features=TEXTURED,CUT_OUT,BONE_MATRICES,BONE_VECTORS,ONE_BONE_PER_VERTEX
