// The glass of a car's lamp, which shines in its own colour.
#define LAMP
@include Vehicle.shader
@property _Data 0 0 0 1  // r: brightness; g: 1 once it is broken.
@property _Gloss 0.8
