#pragma once

namespace rv {
class PictureRegistry;
}

namespace rv::art {

// Seamless 256 x 256 surface textures for 3D materials: "tex_Floor" (tiles),
// "tex_Concrete", "tex_Grass", "tex_Sand", "tex_Brick", "tex_Metal"
// (tread plate), "tex_Crate" (one wooden crate face), "tex_Asphalt", and
// the light ones a material's colour tints: "tex_Plaster", "tex_Corrugated"
// (ribbed sheet with rust), "tex_Planks", "tex_Blocks" (a wall of cast
// blocks), "tex_MudBrick" (mud render over brick), and "tex_Earth" (a packed
// earth street).
void RegisterSurfacePictures(PictureRegistry& registry);

}  // namespace rv::art
