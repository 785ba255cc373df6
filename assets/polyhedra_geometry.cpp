#include "polyhedra_geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace art::poly {
namespace {

const double phi = (1 + std::sqrt(5.0)) / 2;

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(Vec3 a) { return std::sqrt(dot(a, a)); }
Vec3 normalized(Vec3 a) { return a * (1 / length(a)); }
double distance(Vec3 a, Vec3 b) { return length(a - b); }
bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

// The three cyclic arrangements of (0, a, b) with every choice of signs.
void addCyclic(std::vector<Vec3>& out, double a, double b)
{
    for (double sa : {-1.0, 1.0})
        for (double sb : {-1.0, 1.0}) {
            out.push_back({0, sa * a, sb * b});
            out.push_back({sa * a, sb * b, 0});
            out.push_back({sb * b, 0, sa * a});
        }
}

std::vector<Vec3> icosahedronVertices()  // edge 2
{
    std::vector<Vec3> v;
    addCyclic(v, 1, phi);
    return v;
}

std::vector<Vec3> dodecahedronVertices()  // edge 2 / phi, the cube's corners among them
{
    std::vector<Vec3> v;
    for (double x : {-1.0, 1.0})
        for (double y : {-1.0, 1.0})
            for (double z : {-1.0, 1.0})
                v.push_back({x, y, z});
    addCyclic(v, 1 / phi, phi);
    return v;
}

// The points of `ring` sorted by their angle about `axis`.
std::vector<Vec3> aroundAxis(std::vector<Vec3> ring, Vec3 axis)
{
    const Vec3 n = normalized(axis);
    const Vec3 helper = std::abs(n.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 u = normalized(cross(n, helper));
    const Vec3 w = cross(n, u);
    std::sort(ring.begin(), ring.end(), [&](Vec3 a, Vec3 b) {
        return std::atan2(dot(a, w), dot(a, u)) < std::atan2(dot(b, w), dot(b, u));
    });
    return ring;
}

Vec3 centroid(const std::vector<Vec3>& pts)
{
    Vec3 c;
    for (Vec3 p : pts)
        c = c + p;
    return c * (1.0 / pts.size());
}

void addPentagon(Solid& s, const std::vector<Vec3>& ring, int colour)
{
    const Vec3 c = centroid(ring);
    for (int i = 0; i < 5; ++i)
        s.triangles.push_back({{c, ring[i], ring[(i + 1) % 5]}, {true, false, false}, colour});
}

// A pentagram on the regular pentagon `ring` (in angular order): its five
// points and the inner pentagon where its sides cross, which is the pentagon
// turned half round and shrunk by phi squared.
void addPentagram(Solid& s, const std::vector<Vec3>& ring, int colour)
{
    const Vec3 c = centroid(ring);
    std::vector<Vec3> inner;
    for (Vec3 p : ring)
        inner.push_back(c - (p - c) * (1 / (phi * phi)));
    for (int i = 0; i < 5; ++i)
        s.triangles.push_back({{ring[i], inner[(i + 2) % 5], inner[(i + 3) % 5]}, {false, true, true}, colour});
    for (int i = 0; i < 5; ++i)
        s.triangles.push_back({{c, inner[i], inner[(i + 1) % 5]}, {false, false, false}, colour});
}

std::vector<Vec3> neighbours(const std::vector<Vec3>& verts, Vec3 v, double d)
{
    std::vector<Vec3> out;
    for (Vec3 w : verts)
        if (near(distance(v, w), d))
            out.push_back(w);
    return out;
}

// Twelve five-fold axes taken from `all`, one of each opposite pair first,
// so that axis k and axis k + 6 are opposite.
std::vector<Vec3> pairedAxes(const std::vector<Vec3>& all)
{
    std::vector<Vec3> axes;
    for (Vec3 v : all) {
        bool seen = false;
        for (Vec3 a : axes)
            seen = seen || near(distance(a, v * -1), 0);
        if (!seen)
            axes.push_back(v);
    }
    for (int i = 0; i < 6; ++i)
        axes.push_back(axes[i] * -1);
    return axes;
}

// Faces on the five neighbours of each icosahedron vertex: pentagons give the
// great dodecahedron, pentagrams the small stellated dodecahedron.
Solid neighbourFaces(bool star)
{
    Solid s;
    const std::vector<Vec3> verts = icosahedronVertices();
    const std::vector<Vec3> axes = pairedAxes(verts);
    for (size_t k = 0; k < axes.size(); ++k) {
        const std::vector<Vec3> ring = aroundAxis(neighbours(verts, axes[k], 2), axes[k]);
        if (ring.size() != 5)
            continue;
        if (star)
            addPentagram(s, ring, int(k % 6));
        else
            addPentagon(s, ring, int(k % 6));
    }
    return s;
}

// Twenty triangles on the icosahedron's vertices, each side joining two
// vertices that are next but one.
Solid greatIcosahedron()
{
    Solid s;
    const std::vector<Vec3> v = icosahedronVertices();
    const double d = 2 * phi;
    int colour = 0;
    for (size_t i = 0; i < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            for (size_t k = j + 1; k < v.size(); ++k)
                if (near(distance(v[i], v[j]), d) && near(distance(v[j], v[k]), d) && near(distance(v[i], v[k]), d))
                    s.triangles.push_back({{v[i], v[j], v[k]}, {true, true, true}, colour++});
    return s;
}

// Pentagrams on the dodecahedron's vertices: about each five-fold axis the
// vertices lie in four rings of five, and the face is the second ring.
Solid greatStellatedDodecahedron()
{
    Solid s;
    const std::vector<Vec3> verts = dodecahedronVertices();
    // The dodecahedron's face centres point along the icosahedron's vertices
    // turned a quarter round: (0, phi, 1) and its cyclic arrangements.
    std::vector<Vec3> centres;
    addCyclic(centres, phi, 1);
    const std::vector<Vec3> axes = pairedAxes(centres);
    for (size_t k = 0; k < axes.size(); ++k) {
        const Vec3 n = normalized(axes[k]);
        std::vector<double> heights;
        for (Vec3 v : verts)
            heights.push_back(dot(v, n));
        std::vector<double> levels = heights;
        std::sort(levels.begin(), levels.end(), std::greater<>());
        const double second = levels[5];
        std::vector<Vec3> ring;
        for (size_t i = 0; i < verts.size(); ++i)
            if (near(heights[i], second))
                ring.push_back(verts[i]);
        if (ring.size() != 5)
            continue;
        addPentagram(s, aroundAxis(ring, axes[k]), int(k % 6));
    }
    return s;
}

// The ten regular tetrahedra whose corners are dodecahedron vertices (edge
// 2 sqrt 2, the diagonals of the five inscribed cubes). The first five found
// that are pairwise disjoint make one of the two mirror-image compounds of
// five.
std::vector<std::array<Vec3, 4>> tetrahedra()
{
    const std::vector<Vec3> v = dodecahedronVertices();
    const double d = 2 * std::sqrt(2.0);
    std::vector<std::array<Vec3, 4>> out;
    const size_t n = v.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b) {
            if (!near(distance(v[a], v[b]), d))
                continue;
            for (size_t c = b + 1; c < n; ++c) {
                if (!near(distance(v[a], v[c]), d) || !near(distance(v[b], v[c]), d))
                    continue;
                for (size_t e = c + 1; e < n; ++e)
                    if (near(distance(v[a], v[e]), d) && near(distance(v[b], v[e]), d) && near(distance(v[c], v[e]), d))
                        out.push_back({v[a], v[b], v[c], v[e]});
            }
        }
    return out;
}

bool shareCorner(const std::array<Vec3, 4>& s, const std::array<Vec3, 4>& t)
{
    for (Vec3 a : s)
        for (Vec3 b : t)
            if (near(distance(a, b), 0))
                return true;
    return false;
}

void addTetrahedron(Solid& s, const std::array<Vec3, 4>& t, int colour)
{
    for (int skip = 0; skip < 4; ++skip) {
        Triangle tri;
        int k = 0;
        for (int i = 0; i < 4; ++i)
            if (i != skip)
                tri.corner[k++] = t[i];
        tri.colour = colour;
        s.triangles.push_back(tri);
    }
}

// The compound of five is one family of five disjoint tetrahedra; the
// compound of ten adds the mirror family. Colours 0 to 4 go to the first
// family and 5 to 9 to the second.
Solid tetrahedronCompound(bool ten)
{
    const std::vector<std::array<Vec3, 4>> all = tetrahedra();
    const int n = int(all.size());
    int family = 0;
    for (int mask = 0; mask < (1 << n) && family == 0; ++mask) {
        if (std::popcount(unsigned(mask)) != 5)
            continue;
        bool disjoint = true;
        for (int i = 0; i < n && disjoint; ++i)
            for (int j = i + 1; j < n && disjoint; ++j)
                if ((mask & (1 << i)) && (mask & (1 << j)))
                    disjoint = !shareCorner(all[i], all[j]);
        if (disjoint)
            family = mask;
    }
    Solid s;
    int first = 0, second = 5;
    for (int i = 0; i < n; ++i) {
        if (family & (1 << i))
            addTetrahedron(s, all[i], first++);
        else if (ten)
            addTetrahedron(s, all[i], second++);
    }
    return s;
}

Vec3 rotate(Vec3 p, const View& view)
{
    const double y = view.yaw * M_PI / 180, x = view.pitch * M_PI / 180, z = view.roll * M_PI / 180;
    Vec3 a{p.x * std::cos(y) + p.z * std::sin(y), p.y, -p.x * std::sin(y) + p.z * std::cos(y)};
    Vec3 b{a.x, a.y * std::cos(x) - a.z * std::sin(x), a.y * std::sin(x) + a.z * std::cos(x)};
    return {b.x * std::cos(z) - b.y * std::sin(z), b.x * std::sin(z) + b.y * std::cos(z), b.z};
}

}  // namespace

Solid makeSolid(Kind kind)
{
    switch (kind) {
    case Kind::GreatStellatedDodecahedron:
        return greatStellatedDodecahedron();
    case Kind::GreatIcosahedron:
        return greatIcosahedron();
    case Kind::SmallStellatedDodecahedron:
        return neighbourFaces(true);
    case Kind::CompoundOfTenTetrahedra:
        return tetrahedronCompound(true);
    case Kind::CompoundOfFiveTetrahedra:
        return tetrahedronCompound(false);
    case Kind::GreatDodecahedron:
        return neighbourFaces(false);
    }
    return {};
}

QImage renderSolid(const Solid& solid, int size, const View& view, double fill)
{
    const int ss = 3;  // samples per pixel along each axis
    const int w = size * ss;
    std::vector<float> depth(size_t(w) * w, -1e30f);
    QImage big(w, w, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);

    double radius = 0;
    for (const Triangle& t : solid.triangles)
        for (Vec3 c : t.corner)
            radius = std::max(radius, length(c));
    if (radius <= 0 || solid.palette.empty())
        return big.scaled(size, size);
    const double scale = fill * 0.5 * w / radius;
    const double centre = w / 2.0;

    // Lights in view space, y up, the viewer on +z: a warm key light from the
    // upper left and a cool fill from the lower right.
    const Vec3 keyPos = Vec3{-2.6, 3.2, 4.0} * radius;
    const Vec3 fillDir = normalized({0.8, -0.6, 0.5});
    const Vec3 eye{0, 0, 7 * radius};
    const double tie = 1e-4 * radius;
    const double edgeWidth = std::max(0.8, size / 190.0) * ss;

    for (const Triangle& t : solid.triangles) {
        std::array<Vec3, 3> v;
        for (int i = 0; i < 3; ++i)
            v[i] = rotate(t.corner[i], view);
        Vec3 n = cross(v[1] - v[0], v[2] - v[0]);
        if (length(n) < 1e-12)
            continue;
        n = normalized(n);
        // Whichever side of a face the viewer sees is the lit side.
        if (n.z < 0)
            n = n * -1;

        double sx[3], sy[3];
        for (int i = 0; i < 3; ++i) {
            sx[i] = centre + v[i].x * scale;
            sy[i] = centre - v[i].y * scale;
        }
        const double area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
        if (std::abs(area) < 1e-9)
            continue;
        double heightOf[3];
        for (int i = 0; i < 3; ++i) {
            const int a = (i + 1) % 3, b = (i + 2) % 3;
            heightOf[i] = std::abs(area) / std::hypot(sx[b] - sx[a], sy[b] - sy[a]);
        }
        const QColor base = solid.palette[size_t(t.colour) % solid.palette.size()];
        const double br = base.redF(), bg = base.greenF(), bb = base.blueF();

        const int x0 = std::max(0, int(std::floor(std::min({sx[0], sx[1], sx[2]}))));
        const int x1 = std::min(w - 1, int(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
        const int y0 = std::max(0, int(std::floor(std::min({sy[0], sy[1], sy[2]}))));
        const int y1 = std::min(w - 1, int(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
        for (int py = y0; py <= y1; ++py) {
            QRgb* line = reinterpret_cast<QRgb*>(big.scanLine(py));
            for (int px = x0; px <= x1; ++px) {
                const double qx = px + 0.5, qy = py + 0.5;
                double l[3];
                for (int i = 0; i < 3; ++i) {
                    const int a = (i + 1) % 3, b = (i + 2) % 3;
                    l[i] = ((sx[b] - sx[a]) * (qy - sy[a]) - (qx - sx[a]) * (sy[b] - sy[a])) / area;
                }
                if (l[0] < 0 || l[1] < 0 || l[2] < 0)
                    continue;
                const double z = l[0] * v[0].z + l[1] * v[1].z + l[2] * v[2].z;
                float& d = depth[size_t(py) * w + px];
                // Faces of the compound of ten lie on one another in pairs:
                // the face drawn first keeps a tie, so no stripes appear.
                if (z <= d + tie)
                    continue;
                d = float(z);

                const Vec3 pos{(qx - centre) / scale, (centre - qy) / scale, z};
                const Vec3 toLight = normalized(keyPos - pos);
                const Vec3 toEye = normalized(eye - pos);
                const double diffuse = std::max(0.0, dot(n, toLight));
                const double fillLight = std::max(0.0, dot(n, fillDir));
                const Vec3 half = normalized(toLight + toEye);
                const double highlight = std::pow(std::max(0.0, dot(n, half)), 48);
                const double shade = 0.30 + 0.70 * diffuse + 0.22 * fillLight;
                double r = br * shade + highlight * 0.6;
                double g = bg * shade + highlight * 0.6;
                double b = bb * shade + highlight * 0.6 + 0.03 * fillLight;

                double nearest = 1e9;
                for (int i = 0; i < 3; ++i)
                    if (t.edge[i])
                        nearest = std::min(nearest, l[i] * heightOf[i]);
                if (nearest < edgeWidth) {
                    const double k = 0.45;
                    r *= k;
                    g *= k;
                    b *= k;
                }
                auto channel = [](double c) { return int(std::clamp(c, 0.0, 1.0) * 255 + 0.5); };
                line[px] = qRgba(channel(r), channel(g), channel(b), 255);
            }
        }
    }
    return big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace art::poly
