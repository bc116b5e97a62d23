/*
 * Checks plane geometry on points, segments and polygons, then the rectangles polygonFill makes
 * from an outline. Coordinates follow the screen, with y growing downwards, and angles are in
 * degrees, which decides what clockwise and right mean in these cases. Results that go through
 * roots or trigonometry are compared with a tolerance, while values made of small whole numbers
 * are often compared exactly. polygonFill takes its polygon by reference and can add vertices to
 * it, so tests hand it a copy of the shared square.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "VantelLib/MathUtils.h"
#include "VantelLib/Random.h"
#include "VantelLib/mathlib.h"

namespace M = VantelLib::mathlib;
using M::Point;

namespace {

constexpr double kEps = 1e-9;

void expectPoint(const Point& got, double x, double y) {
    EXPECT_NEAR(got.x, x, kEps);
    EXPECT_NEAR(got.y, y, kEps);
}

const M::Polygon kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(MathUtils, EdgesCountAsInside) {
    using namespace VantelLib::MathUtils;
    EXPECT_DOUBLE_EQ(distance(0, 0, 3, 4), 5);
    // The arguments are the point, the rectangle's corner, then its width and height; the two
    // points tried first are opposite corners.
    EXPECT_TRUE(pointInRect(10, 20, 10, 20, 5, 5));
    EXPECT_TRUE(pointInRect(15, 25, 10, 20, 5, 5));
    EXPECT_FALSE(pointInRect(15.01, 25, 10, 20, 5, 5));
    // The point (3, 4) lies exactly 5 from the centre, so it sits on the rim.
    EXPECT_TRUE(isPointInCircle(3, 4, 0, 0, 5));
    EXPECT_FALSE(isPointInCircle(3, 4.01, 0, 0, 5));
}

TEST(Mathlib, Angles) {
    // Angles run from 0 up to 360 and are never negative here: straight up the screen is 270, not
    // -90.
    const std::pair<Point, double> angles[] = {
        {{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (auto [p, want] : angles) EXPECT_NEAR(M::angleOf(p), want, kEps) << p.x << "," << p.y;
    // With two points the direction runs from the first to the second: (1, 1) to (1, 0) is (0,
    // -1), hence 270.
    EXPECT_NEAR(M::angleOf({1, 1}, {1, 0}), 270, kEps);

    // The result is the first angle minus the second, wrapped to the short way round: 350 - 10 =
    // 340 becomes -20.
    EXPECT_EQ(M::smallestAngleDiff(350, 10), -20);
    EXPECT_EQ(M::smallestAngleDiff(10, 350), 20);
    EXPECT_EQ(M::smallestAngleDiff(90, 0), 90);

    // The first point is the vertex and the other two set the arms.
    EXPECT_NEAR(M::angleAt({0, 0}, {1, 0}, {0, 1}), 90, kEps);
    EXPECT_NEAR(M::angleAt({0, 0}, {1, 0}, {2, 0}), 0, kEps);  // no NaN from rounding
    EXPECT_NEAR(M::angleAt({0, 0}, {1, 0}, {-3, 0}), 180, kEps);
    // An arm of no length has no direction, so the answer is 0 and not a division by zero.
    EXPECT_EQ(M::angleAt({0, 0}, {0, 0}, {1, 1}), 0);

    EXPECT_TRUE(M::isPointInAngle({0, 0}, {10, 0}, {0, 10}, {3, 3}));
    EXPECT_TRUE(M::isPointInAngle({0, 0}, {10, 0}, {0, 10}, {5, 0}));  // on a ray
    EXPECT_FALSE(M::isPointInAngle({0, 0}, {10, 0}, {0, 10}, {-3, 3}));
}

TEST(Mathlib, RotateAndForces) {
    expectPoint(M::rotateTo({1, 0}, 90), 0, 1);
    // Rotation works on the offset from the centre: (2, 1) - (1, 1) = (1, 0) turns into (0, 1),
    // and adding the centre back gives (1, 2).
    expectPoint(M::rotateTo({2, 1}, 90, Point{1, 1}), 1, 2);
    // Here y is flipped, so 90 degrees pushes up the screen, whereas rotateTo at 90 turns towards
    // positive y.
    expectPoint(M::forcesByAngle(5, 90), 0, -5);
    expectPoint(M::forcesByAngle(2, 0), 2, 0);
}

TEST(Mathlib, ExtrudeToLen) {
    // The vector (3, 4) has length 5, so stretching it to 10 doubles it to (6, 8).
    auto e = M::extrudeToLen({0, 0}, {3, 4}, 10);
    EXPECT_NEAR(e.x, 6, kEps);
    EXPECT_NEAR(e.y, 8, kEps);
    ASSERT_TRUE(e.dx && e.dy);
    EXPECT_NEAR(*e.dx, 6, kEps);
    EXPECT_NEAR(*e.dy, 8, kEps);

    // Given a lower and an upper length, 5 already fits between 1 and 10: the point comes back as
    // it was, and the empty dx tells the caller nothing moved.
    auto within = M::extrudeToLen({0, 0}, {3, 4}, 1, 10);
    EXPECT_EQ(within.x, 3);
    EXPECT_EQ(within.y, 4);
    EXPECT_FALSE(within.dx.has_value());

    // Length 50 is cut to 10, and below length 0.5 is raised to 1, both along the same direction.
    auto capped = M::extrudeToLen({0, 0}, {30, 40}, 1, 10);
    EXPECT_NEAR(capped.x, 6, kEps);
    EXPECT_NEAR(capped.y, 8, kEps);
    auto raised = M::extrudeToLen({0, 0}, {0.3, 0.4}, 1, 10);
    EXPECT_NEAR(raised.x, 0.6, kEps);
    // Coinciding points give no direction to extend along, so the end point is returned unchanged.
    auto same = M::extrudeToLen({2, 2}, {2, 2}, 5);
    EXPECT_EQ(same.x, 2);
    EXPECT_FALSE(same.dx.has_value());
}

TEST(Mathlib, VectorProducts) {
    Point p{3, 4};
    // Normalise changes the point in place and returns its former length; a zero vector stays zero
    // and returns 0.
    EXPECT_EQ(M::Normalise(p), 5);
    expectPoint(p, 0.6, 0.8);
    Point zero{};
    EXPECT_EQ(M::Normalise(zero), 0);
    expectPoint(zero, 0, 0);

    EXPECT_EQ(M::dotProduct({1, 2, 3}, {4, 5, 6}), 32);
    EXPECT_EQ(M::dotProduct({1, 2}, {4, 5}), 14);
    // Each operand is a pair of end points whose difference is the vector: (1, 2) and (4, 5) give
    // 4 + 10 = 14.
    EXPECT_EQ(M::dotProductByDimensions({{1, 1}, {2, 3}}, {{0, 0}, {4, 5}}), 14);
    EXPECT_NEAR(M::dotProductByCos({1, 2}, {4, 5}), 14, 1e-9);
    auto c = M::crossProduct({1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(c.z, 1);
    EXPECT_EQ(M::b2CrossVectVect({1, 2}, {3, 4}), -2);
    // Vector times number gives (3 * 2, -3 * 1); swapping the operands negates both parts.
    expectPoint(M::b2CrossVectFloat({1, 2}, 3), 6, -3);
    expectPoint(M::b2CrossFloatVect(3, {1, 2}), -6, 3);
    // The whole comes first and the part second: 50 / 200 = 0.25.
    EXPECT_EQ(M::fractionOf(200, 50), 0.25);
    EXPECT_EQ(M::percentageOf(200, 50), 25);
    EXPECT_EQ(M::clamp(11, 0, 10), 10);
}

TEST(Mathlib, LinesAndSegments) {
    expectPoint(M::midPoint({{0, 0}, {2, 4}, {4, 2}}), 2, 2);
    // No points gives the origin, avoiding 0 / 0.
    expectPoint(M::midPoint({}), 0, 0);
    EXPECT_EQ(M::midPointOfShape({0, 0, 2, 4, 4, 2}), (std::pair<double, double>{2, 2}));

    auto [right, cross] = M::isOnRight({0, 0}, {10, 0}, {5, 5});
    EXPECT_TRUE(right);  // below the line on screen is to its right
    // The cross product is 10 * 5 - 0 * 5 = 50, and its positive sign is what means right.
    EXPECT_EQ(cross, 50);
    EXPECT_FALSE(M::isOnRight({0, 0}, {10, 0}, {5, -5}).first);

    expectPoint(M::reflect({0, 0}, {10, 0}, {3, 4}), 3, -4);
    expectPoint(M::reflect({0, 0}, {1, 1}, {1, 0}), 0, 1);
    // When both line points coincide there is no axis to mirror in, so the point is returned as
    // given.
    expectPoint(M::reflect({1, 1}, {1, 1}, {3, 4}), 3, 4);

    auto hit = M::doLinesIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0});
    ASSERT_TRUE(hit);
    expectPoint(*hit, 5, 5);
    EXPECT_FALSE(M::doLinesIntersect({0, 0}, {10, 0}, {5, 0}, {15, 0}));  // collinear overlap
    // The endless lines would meet at (5, 5), past the first segment's end at (1, 1).
    EXPECT_FALSE(M::doLinesIntersect({0, 0}, {1, 1}, {0, 10}, {10, 0}));  // lines cross, segments don't

    // The foot of the perpendicular would be (15, 0), so it is held to the segment's end.
    expectPoint(M::GetClosestPoint({0, 0}, {10, 0}, {15, 3}), 10, 0);
    expectPoint(M::GetClosestPoint({0, 0}, {10, 0}, {-5, 3}), 0, 0);
    expectPoint(M::GetClosestPoint({0, 0}, {10, 0}, {4, 3}), 4, 0);
    expectPoint(M::GetClosestPoint({2, 2}, {2, 2}, {4, 3}), 2, 2);
}

TEST(Mathlib, Polygons) {
    EXPECT_EQ(M::polygonArea(kSquare), 100);
    EXPECT_EQ(M::polygonArea({{0, 0}, {4, 0}, {0, 3}}), 6);
    EXPECT_TRUE(M::pointInPolygon(kSquare, {5, 5}));
    EXPECT_FALSE(M::pointInPolygon(kSquare, {15, 5}));
    EXPECT_FALSE(M::pointInPolygon(kSquare, {-1, 5}));
    M::Polygon far = {{100, 100}, {110, 100}, {110, 110}};
    EXPECT_TRUE(M::pointInPolygons({far, kSquare}, {5, 5}));
    EXPECT_FALSE(M::pointInPolygons({far}, {5, 5}));

    EXPECT_TRUE(M::isPolyClockwise(kSquare));  // clockwise on a y-down screen
    EXPECT_FALSE(M::isPolyClockwise({{0, 0}, {0, 10}, {10, 10}, {10, 0}}));

    // Two points make no polygon, which is reported as no answer and not as false.
    EXPECT_EQ(M::isPolygonConcave({{0, 0}, {1, 1}}), std::nullopt);
    // Go by the values and not the name: true belongs to the square, whose corners all turn the
    // same way, and false to the outline dented at (5, 2).
    EXPECT_EQ(M::isPolygonConcave(kSquare), true);
    EXPECT_EQ(M::isPolygonConcave({{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}), false);
}

TEST(Mathlib, PolygonFillRows) {
    M::Polygon square = kSquare;
    // Untiled rows span the polygon, so the width argument of 0 is ignored and only the height of
    // 2 acts as a step.
    auto rows = M::polygonFill(square, false, false, 0, 2, M::Color{1, 0, 0});
    // Rows at y 0, 2, ..., 10; the top row has no edge straddling it.
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& r : rows) {
        // x is the middle of the row, not its left end: 5 with a width of 10 covers 0 to 10.
        EXPECT_EQ(r.x, 5);
        EXPECT_EQ(r.width, 10);
        EXPECT_EQ(r.height, 2);
        EXPECT_EQ(r.color.r, 1);
    }
    EXPECT_EQ(rows.front().y, 2);
    EXPECT_EQ(rows.back().y, 10);

    auto tiles = M::polygonFill(square, false, true, 5, 5);
    ASSERT_EQ(tiles.size(), 6u);  // rows y 5, 10; tiles x 0, 5, 10
    // No colour was passed, so each tile gets its own; only the range of its red part is checked.
    for (const auto& t : tiles) {
        EXPECT_GE(t.color.r, 100 / 255.0);
        EXPECT_LE(t.color.r, 1.0);
    }
    EXPECT_EQ(square.size(), 4u);
}

TEST(Mathlib, PolygonFillOutsideJoinsTheScreenFrame) {
    M::Polygon poly = {{300, 400}, {200, 300}, {400, 300}};
    auto rects = M::polygonFill(poly, true, false, 0, 10, M::Color{0, 0, 0});
    // Three vertices grow to nine: a copy of the nearest vertex, the four frame corners and the
    // first corner again are inserted, so the path goes out to the frame and returns along the
    // same line.
    ASSERT_EQ(poly.size(), 9u);
    // Inserted before the vertex closest to the origin, (200, 300).
    expectPoint(poly[1], 200, 300);
    expectPoint(poly[2], 0, 0);
    expectPoint(poly[3], M::kContentWidth, 0);
    expectPoint(poly[6], 0, 0);
    expectPoint(poly[7], 200, 300);
    EXPECT_FALSE(rects.empty());
}

TEST(Mathlib, PolygonFillWithAStepOfZeroOrLessMakesNothing) {
    struct Case {
        bool tiled;
        double w, h;
    };
    // A step of 0 would never advance and a negative one would move away from the end, while NaN
    // makes every ordering comparison false. Width is a step only for tiles, so the untiled cases
    // keep it at 1.
    const Case cases[] = {{false, 1, 0}, {false, 1, -2}, {true, 0, 5},
                          {true, -1, 5}, {true, 5, 0},   {false, 1, std::nan("")}};
    auto start = std::chrono::steady_clock::now();
    for (const auto& c : cases) {
        M::Polygon square = kSquare;
        EXPECT_TRUE(M::polygonFill(square, false, c.tiled, c.w, c.h).empty()) << c.tiled << " " << c.w << " " << c.h;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
