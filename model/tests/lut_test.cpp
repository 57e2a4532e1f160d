/*
 * Checks that LutData compares by content, with the identifier, the parsed table and the cube text
 * each counting alone, and that its diagnostic text nests correctly on one line and indented.
 */
#include <gtest/gtest.h>

#include "builders.hpp"
#include "model/lut.hpp"

namespace {

using namespace model;

TEST(LutData, ComparesIdentifierTableAndText) {
    const LutData a = test::lut_data("LUT_3D_SIZE 2\n");
    EXPECT_EQ(a, a);
    EXPECT_EQ(a, test::lut_data("LUT_3D_SIZE 2\n"));  // built apart, same content

    LutData other_text = test::lut_data("LUT_3D_SIZE 2\n");
    other_text.cube = std::make_shared<const std::string>("LUT_3D_SIZE 2\r");
    EXPECT_NE(a, other_text);

    LutData other_id = a;
    other_id.id[31] = 1;
    EXPECT_NE(a, other_id);

    LutData other_table = a;
    // other_table still points at the table of a, so the edit goes into a copy; writing through
    // the shared table would change both sides.
    auto lut = std::make_shared<Lut>(*a.lut);
    lut->cube->data[3][1] = 0.25f;
    other_table.lut = lut;
    EXPECT_NE(a, other_table);
}

TEST(LutData, HasADiagnosticText) {
    LutData data;
    data.id.fill(0xab);
    auto lut = std::make_shared<Lut>();
    lut->title = "warm";
    lut->domain_max = {1, 1, 1};
    lut->cube_range = {0, 1};
    lut->shaper = Table1d{2, {Rgb{0, 0, 0}, Rgb{1, 1, 0.5f}}};
    data.lut = lut;
    data.cube = std::make_shared<const std::string>("TITLE \"warm\"\n");

    std::string id;
    // Each of the 32 id bytes is 0xab and prints as two hex digits, 64 characters in all.
    for (int i = 0; i < 32; ++i) id += "ab";
    EXPECT_EQ(diagnostic_text(data),
              "LutData { id: " + id +
                  ", lut: Lut { title: \"warm\", domain_min: [0, 0, 0], domain_max: [1, 1, 1], cube_range: [0, 1], "
                  "shaper: Some(Table1d { size: 2, data: [[0, 0, 0], [1, 1, 0.5]] }), cube: None }, "
                  "cube: \"TITLE \\\"warm\\\"\\n\" }");
    EXPECT_EQ(diagnostic_text(*lut->shaper, true), "Table1d {\n    size: 2,\n    data: [[0, 0, 0], [1, 1, 0.5]],\n}");
    // The shaper's own fields stand eight spaces in: four for Lut and four more for Table1d.
    const std::string nested = diagnostic_text(*lut, true);
    EXPECT_NE(nested.find("\n    shaper: Some(Table1d {\n        size: 2,\n"), std::string::npos) << nested;
}

}  // namespace
