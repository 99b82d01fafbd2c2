/*
 * Checks how the extent of a drawing, in grid cells, becomes the scale and the shifts of an
 * export. Points or comments widen a BoxBuilder, and `finish` adds a margin of 2 cells on every
 * side. `fit_scale` then stretches the longer side to 10000 units, and `mapping_for` turns cells
 * into output coordinates with that box and scale.
 */
#include "export/exportframe.h"

#include <gtest/gtest.h>

namespace quorla {
namespace {

TEST(ExportFrame, WideDrawingSpansTheWidthAndIsCentredInTheHeight) {
    BoxBuilder b;
    b.widen(5, 5);
    b.widen(15, 8);
    const BoundingBox box = b.finish();
    EXPECT_EQ(box.minx, 3);
    EXPECT_EQ(box.maxx, 17);
    EXPECT_EQ(box.miny, 3);
    EXPECT_EQ(box.maxy, 10);
    const Scaling s = fit_scale(box);
    EXPECT_NEAR(s.expscale, 10000.0 / 14, 1e-9);
    EXPECT_EQ(s.xshift, 0);
    // The 7 cells of height take 5000 units at 10000 / 14 per cell. They are centred in 10000 *
    // 23.5 / 19.8 = 11868.69 units, not in 10000, which leaves 3434.34 on either side.
    EXPECT_NEAR(s.yshift, (10000 * 23.5 / 19.8 - 5000) / 2, 1e-9);
    EXPECT_NEAR(s.yshift, 3434.34, 0.005);
}

TEST(ExportFrame, TallDrawingSpansTheHeightAndIsCentredInTheWidth) {
    BoxBuilder b;
    b.widen(5, 5);
    b.widen(8, 20);
    const BoundingBox box = b.finish();
    EXPECT_EQ(box.maxx - box.minx, 7);
    EXPECT_EQ(box.maxy - box.miny, 19);
    const Scaling s = fit_scale(box);
    EXPECT_NEAR(s.expscale, 526.3158, 1e-4);
    // The width is 7 * 526.3158 = 3684.21 units, and half of the rest of 10000 is 3157.89.
    EXPECT_NEAR(s.xshift, 3157.89, 0.005);
    EXPECT_EQ(s.yshift, 0);
}

TEST(ExportFrame, EmptyDrawingGivesTheMarginAlone) {
    const BoundingBox box = BoxBuilder().finish();
    EXPECT_EQ(box.minx, -2);
    EXPECT_EQ(box.maxx, 2);
    EXPECT_EQ(box.miny, -2);
    EXPECT_EQ(box.maxy, 2);
    EXPECT_EQ(fit_scale(box).expscale, 2500);
}

struct CommentCase {
    const char* what;
    std::string comment;
    int size;
    bool framed;
    std::int64_t maxx, maxy;  // before the margin
};

TEST(ExportFrame, CommentsWidenByTheirLinesEndedByCrAndByTheirFrames) {
    // A line adds size / 100 cells of height and size / 160 cells of width per character, and the
    // sums are cut to whole cells: "cdefgh" at size 100 reaches 10 + 6 * 100 / 160 = 13.75, so 13.
    // A frame starts half a cell before the anchor: 9.5 + 5 = 14.5, so 14.
    const CommentCase cases[] = {
        {"no CR: anchor and one line of height", "abc", 150, false, 10, 11},
        {"one line ended by CR", "abcdefgh\r", 160, false, 18, 11},
        {"text after the last CR does not widen", "ab\rcdefghijk", 160, false, 12, 11},
        {"two lines", "ab\rcdefgh\r", 100, false, 13, 12},
        {"frame of 5 x 3 cells", "a\r", 20, true, 14, 12},
    };
    for (const CommentCase& c : cases) {
        SCOPED_TRACE(c.what);
        BoxBuilder b;
        b.widen_comment(10, 10, c.comment, c.size, c.framed, 5, 3);
        const BoundingBox box = b.finish();
        EXPECT_EQ(box.minx, 8);
        EXPECT_EQ(box.miny, 8);
        EXPECT_EQ(box.maxx, c.maxx + 2);
        EXPECT_EQ(box.maxy, c.maxy + 2);
    }
}

TEST(ExportFrame, ALongLineFarRightReachesBeyondTheGridWithoutWrapping) {
    BoxBuilder b;
    b.widen_comment(100, 100, std::string(200, 'w') + "\r", 255, false, 0, 0);
    const BoundingBox box = b.finish();
    EXPECT_EQ(box.maxx, 418 + 2);  // 100 + 255 / 160 * 200 = 418.75
    EXPECT_EQ(box.maxy, 102 + 2);  // 100 + 2.55
    EXPECT_NEAR(fit_scale(box).expscale, 10000.0 / 322, 1e-9);
}

TEST(ExportFrame, MappingFlipsYAndDxfStaysInCells) {
    const BoundingBox box{3, 17, 3, 10};
    const Scaling s = fit_scale(box);
    const ExportMapping cells = mapping_for(ExportFormat::Dxf, box, s);
    EXPECT_EQ(cells.x(5), 2);
    EXPECT_EQ(cells.y(5), 5);
    EXPECT_EQ(cells.length(0.25), 0.25);
    const ExportMapping units = mapping_for(ExportFormat::Latex, box, s);
    EXPECT_NEAR(units.x(5), 1428.5714, 1e-4);
    // Row 10 is `maxy`, the lowest row. It maps to 0 although `yshift` is 3434.34 for this box, so
    // the mapping itself leaves the centring out.
    EXPECT_NEAR(units.y(10), 0, 1e-12);
    EXPECT_NEAR(units.length(0.25), 178.5714, 1e-4);
}

}  // namespace
}  // namespace quorla
