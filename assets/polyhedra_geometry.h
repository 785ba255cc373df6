#pragma once
// The star polyhedra and tetrahedron compounds of the polyhedra theme, built
// from the exact vertices of the icosahedron and the dodecahedron, and a small
// depth-buffered renderer that shades them.
//
// The solids' faces pass through one another (a great icosahedron shows only
// small pieces of each of its twenty triangles), so no ordering of whole faces
// can draw them right: the renderer keeps a depth per pixel instead, renders
// several samples per pixel and averages them for smooth edges.

#include <QColor>
#include <QImage>

#include <array>
#include <vector>

namespace art::poly {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

// One triangle of a solid's surface. `edge[i]` says whether the side opposite
// corner i is a true edge of the face (drawn as a crease line) or only a seam
// of the face's split into triangles.
struct Triangle {
    std::array<Vec3, 3> corner;
    std::array<bool, 3> edge{true, true, true};
    int colour = 0;  // index into the solid's palette
};

struct Solid {
    std::vector<Triangle> triangles;
    std::vector<QColor> palette;
};

enum class Kind {
    GreatStellatedDodecahedron,
    GreatIcosahedron,
    SmallStellatedDodecahedron,
    CompoundOfTenTetrahedra,
    CompoundOfFiveTetrahedra,
    GreatDodecahedron,
};

// The solid's faces in model coordinates; the colours are left to the caller.
Solid makeSolid(Kind kind);

// How the solid is turned towards the viewer, in degrees.
struct View {
    double yaw = 0, pitch = 0, roll = 0;
};

// Renders `solid` centred in a transparent square image of `size` pixels, its
// farthest vertex `fill` of the half-width from the centre.
QImage renderSolid(const Solid& solid, int size, const View& view, double fill = 0.9);

}  // namespace art::poly
