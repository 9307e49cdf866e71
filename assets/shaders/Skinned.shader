// People. In the bind pose until the material is given "bones" or "bones_vec".
@include include/Opaque.glsl
