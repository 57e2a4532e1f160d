/*
 * Traces a small path into a Cairo context, reads it back with cairo_copy_path and compares it
 * element by element. The surface only serves to create the context; nothing is drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/cairo/handles.hpp"
#include "platform/cairo/trace_path.hpp"

namespace {

using namespace platform::geometry;
namespace pc = platform::cairo;

// One element of a Cairo path: its kind and its points.
struct Traced {
    cairo_path_data_type_t kind;
    std::vector<Point> points;
    bool operator==(const Traced&) const = default;
};

std::vector<Traced> traced(cairo_t* cr) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(cr), cairo_path_destroy);
    std::vector<Traced> out;
    // A header's length counts the header itself and its points, so it is the step to the next
    // element, and the points start at index 1.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const cairo_path_data_t* element = path->data + i;
        Traced t{element->header.type, {}};
        for (int k = 1; k < element->header.length; ++k) t.points.push_back({element[k].point.x, element[k].point.y});
        out.push_back(t);
    }
    return out;
}

TEST(TracePath, MapsPointsRaisesQuadraticsAndRestartsAfterClosing) {
    const pc::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 4, 4));
    const pc::Context cr(cairo_create(surface.get()));
    ASSERT_EQ(cairo_status(cr.get()), CAIRO_STATUS_SUCCESS);
    cairo_move_to(cr.get(), 99, 99);  // replaced, not added to
    const Affine m{3, 0, 0, 3, 10, 0};  // (x, y) to (3x + 10, 3y)
    // The quadratic's mapped points are (13, 3), (22, 3) and (13, 12). Its cubic controls lie two
    // thirds of the way from each end to the middle point: (19, 3) and (19, 6). The second MOVE_TO
    // expected below is added by Cairo itself after a close.
    pc::trace_path(cr.get(), {MoveTo{{1, 1}}, LineTo{{3, 1}}, ClosePath{}, QuadTo{{4, 1}, {1, 4}}}, m);
    // After the close the quadratic starts from the subpath's start, (13, 3).
    const std::vector<Traced> want{
        {CAIRO_PATH_MOVE_TO, {{13, 3}}},
        {CAIRO_PATH_LINE_TO, {{19, 3}}},
        {CAIRO_PATH_CLOSE_PATH, {}},
        {CAIRO_PATH_MOVE_TO, {{13, 3}}},
        {CAIRO_PATH_CURVE_TO, {{19, 3}, {19, 6}, {13, 12}}},
    };
    EXPECT_EQ(traced(cr.get()), want);
}

}  // namespace
