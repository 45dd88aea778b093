#pragma once

namespace rv {

// The primitive shapes models are built from. Each is made at unit size and
// scaled by its MeshInstance's size.
enum class MeshKind {
    Box,       // size: width, height, depth
    Plane,     // size: width and depth (x, z); faces up
    Sphere,    // size: diameters (an ellipsoid when they differ)
    Capsule,   // size: x and z diameters, y total height
    Cylinder,  // size: x and z diameters, y height
    Cone,      // size: base diameters, y height; tip up
    Quad,      // size: width and height (x, y); faces +z, for screens and decals
};

}  // namespace rv
