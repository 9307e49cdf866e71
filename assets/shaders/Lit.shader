// Texture x vertex colour x tint, with gloss, metal and emission where the material asks for them.
@include include/Opaque.glsl
