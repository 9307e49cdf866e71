// A lit surface that is drawn on both paths and casts shadows.
@include include/Surface.glsl
@pass FORWARD
@pass DEFERRED features=TEXTURED,CRISP,SIGN_LETTERS,HAS_EMISSION,EMISSION_MAP,FLOODLIT,PANE_MASK,CUT_OUT,HAS_HOLE,NIGHT,BONE_MATRICES,BONE_VECTORS,ONE_BONE_PER_VERTEX
@pass SHADOW offset=1.5 features=BONE_MATRICES,BONE_VECTORS,ONE_BONE_PER_VERTEX drawn_as=engine/Caster
