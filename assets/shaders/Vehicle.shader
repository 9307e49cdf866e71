// Parts of a car. The vertex colours are its damage: scrapes in red, soot in green, bullet marks in blue.
#define DAMAGE
@include include/Opaque.glsl
@property _Killed 0  // 1 is burnt out.
@vertex_color 0 0 0 0
