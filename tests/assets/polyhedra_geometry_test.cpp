// The solids of the polyhedra pictures are built from coordinates; a wrong
// axis or distance class gives a solid with missing or stray faces, which is
// easy to miss in a small picture. These check the built solids' structure.

#include "polyhedra_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using art::poly::Kind;
using art::poly::Solid;
using art::poly::Vec3;

const double phi = (1 + std::sqrt(5.0)) / 2;

double norm(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double dist(Vec3 a, Vec3 b) { return norm({a.x - b.x, a.y - b.y, a.z - b.z}); }

// The solid's outermost points (its vertices) and how many triangles touch each.
std::vector<std::pair<Vec3, int>> outerVertices(const Solid& s)
{
    double radius = 0;
    for (const auto& t : s.triangles)
        for (Vec3 c : t.corner)
            radius = std::max(radius, norm(c));
    std::vector<std::pair<Vec3, int>> out;
    for (const auto& t : s.triangles)
        for (Vec3 c : t.corner) {
            if (std::abs(norm(c) - radius) > 1e-9)
                continue;
            bool found = false;
            for (auto& [v, count] : out)
                if (dist(v, c) < 1e-9) {
                    ++count;
                    found = true;
                }
            if (!found)
                out.push_back({c, 1});
        }
    return out;
}

struct SolidCase {
    const char* name;
    Kind kind;
    size_t triangles;      // after splitting faces into triangles
    size_t vertices;       // outermost points
    int trianglesAtVertex; // triangles meeting at each of them
    double radius;         // distance of the vertices from the centre
    int colours;           // distinct colour indices
};

class SolidStructure : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidStructure, HasTheFacesAndVerticesOfTheSolid)
{
    const SolidCase& c = GetParam();
    const Solid s = art::poly::makeSolid(c.kind);
    ASSERT_EQ(s.triangles.size(), c.triangles);
    const auto vertices = outerVertices(s);
    ASSERT_EQ(vertices.size(), c.vertices);
    for (const auto& [v, count] : vertices) {
        EXPECT_EQ(count, c.trianglesAtVertex);
        EXPECT_NEAR(norm(v), c.radius, 1e-9);
    }
    std::map<int, int> colours;
    for (const auto& t : s.triangles)
        ++colours[t.colour];
    EXPECT_EQ(int(colours.size()), c.colours);
}

// Pentagram faces split into five points and a five-triangle centre, so each
// contributes ten triangles and one point per vertex; pentagons split into
// five triangles round their centre and do not reach their own vertices'
// radius at the centre, so every corner of theirs is counted.
INSTANTIATE_TEST_SUITE_P(
    Polyhedra, SolidStructure,
    testing::Values(
        SolidCase{"greatstell", Kind::GreatStellatedDodecahedron, 120, 20, 3, std::sqrt(3.0), 6},
        SolidCase{"smallstell", Kind::SmallStellatedDodecahedron, 120, 12, 5, std::sqrt(1 + phi * phi), 6},
        SolidCase{"greaticos", Kind::GreatIcosahedron, 20, 12, 5, std::sqrt(1 + phi * phi), 20},
        SolidCase{"greatdodec", Kind::GreatDodecahedron, 60, 12, 10, std::sqrt(1 + phi * phi), 6},
        SolidCase{"tetra5", Kind::CompoundOfFiveTetrahedra, 20, 20, 3, std::sqrt(3.0), 5},
        SolidCase{"tetra10", Kind::CompoundOfTenTetrahedra, 40, 20, 6, std::sqrt(3.0), 10}),
    [](const testing::TestParamInfo<SolidCase>& info) { return std::string(info.param.name); });

// Every drawn edge of a regular solid has one length: the great icosahedron's
// and the tetrahedra's triangles are equilateral, the pentagrams' points are
// golden triangles.
TEST(SolidEdges, AreRegular)
{
    struct EdgeCase {
        Kind kind;
        double edge;
    };
    const EdgeCase cases[] = {
        {Kind::GreatIcosahedron, 2 * phi},
        {Kind::CompoundOfFiveTetrahedra, 2 * std::sqrt(2.0)},
        {Kind::CompoundOfTenTetrahedra, 2 * std::sqrt(2.0)},
        {Kind::GreatDodecahedron, 2},
    };
    for (const EdgeCase& c : cases) {
        const Solid s = art::poly::makeSolid(c.kind);
        for (const auto& t : s.triangles) {
            for (int i = 0; i < 3; ++i) {
                if (t.edge[i]) {
                    EXPECT_NEAR(dist(t.corner[(i + 1) % 3], t.corner[(i + 2) % 3]), c.edge, 1e-9);
                }
            }
        }
    }
}

// The two compounds: the five tetrahedra use each of the twenty vertices once,
// and the ten are the five and their mirror images.
TEST(TetrahedronCompounds, FiveIsOneFamilyOfTen)
{
    const Solid five = art::poly::makeSolid(Kind::CompoundOfFiveTetrahedra);
    const Solid ten = art::poly::makeSolid(Kind::CompoundOfTenTetrahedra);
    for (const auto& t : five.triangles) {
        bool inTen = false;
        for (const auto& u : ten.triangles) {
            bool same = true;
            for (int i = 0; i < 3; ++i)
                same = same && dist(t.corner[i], u.corner[i]) < 1e-9;
            inTen = inTen || same;
        }
        EXPECT_TRUE(inTen);
    }
}

TEST(RenderSolid, FillsTheCentreAndLeavesTheCornersClear)
{
    Solid s = art::poly::makeSolid(Kind::SmallStellatedDodecahedron);
    s.palette = {Qt::red};
    const QImage image = art::poly::renderSolid(s, 60, {20, 20, 0});
    ASSERT_EQ(image.size(), QSize(60, 60));
    EXPECT_EQ(qAlpha(image.pixel(30, 30)), 255);
    EXPECT_GT(qRed(image.pixel(30, 30)), qBlue(image.pixel(30, 30)));
    for (QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 59), QPoint(59, 59)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
}

}  // namespace
