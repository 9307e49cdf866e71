// Opaque, and as bright by night as by day.
@include include/Unlit.glsl
@pass FORWARD
@pass SHADOW offset=1.5 features=BONE_MATRICES,BONE_VECTORS,ONE_BONE_PER_VERTEX drawn_as=engine/Caster
