/*
 * Checks the effect catalogue against the effect types it describes. Each row builds a default
 * effect for a layer size, and the tests walk that effect's fields with each_field to see that the
 * row's parameters, switches, ranges and units agree with it. FieldFinder and has_switch turn a
 * key from a row into the matching field; the remaining tests pin ids, grouping, English texts and
 * the defaults computed from the layer size.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/catalogue.hpp"

namespace {

using namespace model;

// The constant numbers of the field `key` of an effect, and the field's row kind;
// none when the kind has no such animated field.
struct FieldValue {
    ParamKind kind;
    std::vector<double> numbers;
};

// Called once for each field of an effect. Overload resolution picks the row kind from the field's
// type, and take() keeps the field whose name equals key, so found stays empty when no animated
// field matches.
struct FieldFinder {
    std::string_view key;
    std::optional<FieldValue> found;

    template <class T>
    void take(std::string_view name, const animation::Animated<T>& value, ParamKind kind, auto numbers) {
        if (name != key) return;
        // constant() gives null when the value is not a constant. The numbers are then left empty,
        // which lets the caller tell a field that is missing from one that has no constant.
        const T* c = value.constant();
        found = FieldValue{kind, c ? numbers(*c) : std::vector<double>{}};
    }
    void operator()(std::string_view name, const AnimNumber& v) {
        take(name, v, ParamKind::Number, [](double x) { return std::vector<double>{x}; });
    }
    void operator()(std::string_view name, const AnimAngle& v) {
        take(name, v, ParamKind::Angle, [](Angle a) { return std::vector<double>{a.degrees}; });
    }
    void operator()(std::string_view name, const AnimVec2& v) {
        take(name, v, ParamKind::Vec2, [](Vec2 p) { return std::vector<double>{p.x, p.y}; });
    }
    void operator()(std::string_view name, const AnimColor& v) {
        take(name, v, ParamKind::Color, [](Color c) { return std::vector<double>{c.r, c.g, c.b, c.a}; });
    }
    // Takes the field types without an overload above, such as flags and seeds, so that each_field
    // can pass every field without a compile error. A key naming one of them therefore counts as
    // not found.
    void operator()(std::string_view, const auto&) {}
};

// std::visit opens the concrete effect kind first, because each_field needs the real type to hand
// over typed values.
std::optional<FieldValue> field(const Effect& effect, std::string_view key) {
    FieldFinder finder{key, std::nullopt};
    std::visit(
        [&](const auto& kind) {
            each_field(kind, [&](const auto& spec, const auto& value) { finder(spec.key, value); });
        },
        effect);
    return finder.found;
}

bool has_switch(const Effect& effect, std::string_view key) {
    bool found = false;
    std::visit(
        [&](const auto& kind) {
            each_field(kind, [&](const auto& spec, const auto& value) {
                // The type test is exact: a field of another type with the same key does not count
                // as a switch.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) found |= spec.key == key;
            });
        },
        effect);
    return found;
}

TEST(EffectCatalogue, HoldsEveryKindButLutOnce) {
    std::set<std::string_view> ids;
    for (const auto& entry : EFFECT_CATALOGUE) ids.insert(entry.id);
    // A set drops repeats, so this counts distinct ids: 56 rows, and 57 kinds once lut is added. A
    // repeated row shows up in the next test instead.
    EXPECT_EQ(ids.size(), 56u);
    ids.insert("lut");
    EXPECT_EQ(ids, std::set<std::string_view>(kEffectKindIds.begin(), kEffectKindIds.end()));
}

TEST(EffectCatalogue, EachRowBuildsItsOwnKindAndIsFoundByIt) {
    for (const auto& entry : EFFECT_CATALOGUE) {
        const Effect effect = entry.make_default(1920, 1080);
        EXPECT_EQ(effect_kind_id(effect), entry.id);
        // Compares addresses, which is why the loop must take entries by reference. Of two rows
        // for the same kind, the lookup could return just one, and the other would fail here.
        EXPECT_EQ(find_effect_entry(effect), &entry);
    }
    // Lut has no row, so callers of the lookup must expect null.
    EXPECT_EQ(find_effect_entry(effects::Lut{}), nullptr);
}

TEST(EffectCatalogue, BasicRowsByGroupAreExact) {
    std::vector<std::string_view> basic;
    // Groups are walked in category order and rows in table order within each, so moving a row
    // inside its group changes the expected list too.
    for (std::size_t category = 0; category < kEffectCategories; ++category) {
        for (const auto& entry : EFFECT_CATALOGUE) {
            if (entry.basic && static_cast<std::size_t>(entry.category) == category) basic.push_back(entry.id);
        }
    }
    const std::vector<std::string_view> expected = {
        "blur",        "color-correct", "black-white", "sepia",         "fill",      "tint",       "photo-filter",
        "mosaic",      "noise",         "outline",     "vignette",      "wave-warp", "chroma-key", "cutout",
        "drop-shadow", "glow",          "lens-flare",  "gradient-ramp", "particles", "echo",       "linear-wipe"};
    EXPECT_EQ(basic, expected);
}

// Every row names a field of its kind with the row's value kind, every constant default
// lies in the row's range, and every switch names a flag of the kind.
void expect_rows_describe(const EffectEntry& entry, double w, double h) {
    const Effect effect = entry.make_default(w, h);
    for (const auto& spec : entry.params) {
        // Names the row and width in every failure below, since one test runs this over the whole
        // catalogue at two sizes.
        SCOPED_TRACE(std::string(entry.id) + "." + std::string(spec.key) + " at width " + std::to_string(w));
        const auto value = field(effect, spec.key);
        // An ASSERT leaves this helper, not the test: the entry's remaining rows are skipped and
        // the caller goes on with the next entry.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->kind, spec.kind);
        // Needed before the loop, which would pass without checking anything if the list were
        // empty.
        ASSERT_FALSE(value->numbers.empty()) << "default is not a constant";
        // One range serves all components: both coordinates of a point and all four channels of a
        // colour must fit between min and max.
        for (double x : value->numbers) {
            EXPECT_GE(x, spec.min);
            EXPECT_LE(x, spec.max);
        }
        EXPECT_FALSE(spec.label().empty());
        if (spec.kind == ParamKind::Angle) {
            EXPECT_EQ(spec.unit, ParamUnit::Degrees);
        }
        if (spec.kind == ParamKind::Vec2) {
            EXPECT_EQ(spec.unit, ParamUnit::Px);
        }
        if (spec.kind == ParamKind::Color) {
            EXPECT_EQ(spec.unit, ParamUnit::Plain);
        }
    }
    for (const auto& spec : entry.switches) {
        EXPECT_TRUE(has_switch(effect, spec.key)) << entry.id << "." << spec.key;
        EXPECT_FALSE(spec.label().empty());
    }
}

TEST(EffectCatalogue, RowsDescribeTheirKindsDefaults) {
    for (const auto& entry : EFFECT_CATALOGUE) {
        // A small and a large layer, because defaults can depend on the size and must fit the
        // row's range at both.
        expect_rows_describe(entry, 82, 46);
        expect_rows_describe(entry, 1920, 1080);
    }
}

TEST(EffectCatalogue, ShowsTheEnglishTexts) {
    // Dereferenced unchecked: a kind looked up this way must have a row.
    const auto& blur = *find_effect_entry(effects::Blur{});
    EXPECT_EQ(blur.name(), "Blur");
    EXPECT_EQ(blur.description(), "Makes the layer soft.");
    EXPECT_EQ(blur.params[0].label(), "Strength");
    const auto& shadow = *find_effect_entry(effects::DropShadow{});
    EXPECT_EQ(shadow.name(), "Shadow");
    EXPECT_EQ(shadow.description(), "A soft shadow behind the layer.");
    const auto& correct = *find_effect_entry(effects::ColorCorrect{});
    EXPECT_EQ(correct.name(), "Colour and light");
    // Parameters are read by position here, so reordering the rows of an effect breaks these lines
    // even when their keys stay the same.
    EXPECT_EQ(correct.params[0].key, "brightness");
    EXPECT_EQ(correct.params[5].label(), "Warmth");
    const auto& cutout = *find_effect_entry(effects::Cutout{});
    EXPECT_EQ(cutout.switches[0].label(), "Keep the main subject instead of people (slower, best for pictures)");
    EXPECT_EQ(find_effect_entry(effects::Sharpen{})->search_names, "Sharpen, Unsharp Mask");
    EXPECT_EQ(kEffectCategoryNames[0](), "Blur and sharpen");
    EXPECT_EQ(kEffectCategoryNames[9](), "Reveal and hide");
    for (const auto& entry : EFFECT_CATALOGUE) {
        EXPECT_FALSE(entry.name().empty()) << entry.id;
        EXPECT_FALSE(entry.description().empty()) << entry.id;
    }
}

TEST(EffectDefaults, FollowTheLayerSize) {
    const auto timecode = [](double w, double h) {
        return std::get<effects::Timecode>(find_effect_entry(effects::Timecode{})->make_default(w, h));
    };
    // The sizes fit a tenth of the height held between 12 and 120: 1080 gives 108, 100 gives 10
    // and is raised to 12, 2160 gives 216 and is cut to 120.
    EXPECT_EQ(timecode(1920, 1080).size, AnimNumber(108.0));
    // Half the width, and 85 percent of the height: 0.85 * 1080 = 918.
    EXPECT_EQ(timecode(1920, 1080).position, AnimVec2(Vec2{960, 918}));
    EXPECT_EQ(timecode(1920, 100).size, AnimNumber(12.0));
    EXPECT_EQ(timecode(3840, 2160).size, AnimNumber(120.0));
    EXPECT_EQ(timecode(1920, 1080).fps, 30);

    const auto twirl = std::get<effects::Twirl>(find_effect_entry(effects::Twirl{})->make_default(82, 46));
    // Half the shorter side: 46 / 2 = 23.
    EXPECT_EQ(twirl.radius, AnimNumber(23.0));
    EXPECT_EQ(twirl.center, AnimVec2(Vec2{41, 23}));
    // A width that is not a number must not spread into the radius; the height of 46 alone still
    // gives 23.
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(std::get<effects::Bulge>(find_effect_entry(effects::Bulge{})->make_default(nan, 46)).radius,
              AnimNumber(23.0));
    const auto big = std::get<effects::Bulge>(find_effect_entry(effects::Bulge{})->make_default(8000, 7000));
    EXPECT_EQ(big.radius, AnimNumber(3500.0));  // stays as computed, above the slider's range

    const auto pin = std::get<effects::CornerPin>(find_effect_entry(effects::CornerPin{})->make_default(82, 46));
    // Each pin starts on its own corner of the layer.
    EXPECT_EQ(pin.top_left, AnimVec2(Vec2{0, 0}));
    EXPECT_EQ(pin.top_right, AnimVec2(Vec2{82, 0}));
    EXPECT_EQ(pin.bottom_left, AnimVec2(Vec2{0, 46}));
    EXPECT_EQ(pin.bottom_right, AnimVec2(Vec2{82, 46}));
}

TEST(EffectDefaults, FieldsWithoutRows) {
    const auto curves = std::get<effects::Curves>(find_effect_entry(effects::Curves{})->make_default(10, 10));
    ASSERT_NE(curves.master.constant(), nullptr);
    // Points with equal x and y lie on the diagonal, where a curve maps each value to itself.
    for (const auto& p : curves.master.constant()->points) EXPECT_EQ(p.x, p.y);
    EXPECT_EQ(curves.master.constant()->points.size(), 5u);
    EXPECT_FALSE(curves.red || curves.green || curves.blue);
    // Without rows the range checks above have nothing to visit for these two kinds, so their
    // defaults are checked here by hand.
    EXPECT_TRUE(find_effect_entry(effects::Curves{})->params.empty());
    EXPECT_TRUE(find_effect_entry(effects::Puppet{})->params.empty());
    EXPECT_TRUE(std::get<effects::Puppet>(find_effect_entry(effects::Puppet{})->make_default(10, 10)).pins.empty());
    EXPECT_FALSE(std::get<effects::Glow>(find_effect_entry(effects::Glow{})->make_default(10, 10)).use_color);

    // Stays empty when the kind has no std::uint32_t field called seed. An empty optional never
    // equals 0u, so a missing seed fails the comparison below as well.
    const auto seed = [](const Effect& e) {
        std::optional<std::uint32_t> s;
        std::visit(
            [&](const auto& k) {
                each_field(k, [&](const auto& spec, const auto& v) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::uint32_t>) {
                        if (spec.key == "seed") s = v;
                    }
                });
            },
            e);
        return s;
    };
    for (std::string_view id : {"noise", "turbulence", "fractal-noise", "particles", "block-dissolve"}) {
        // The result is used without comparing it to end(), so each id listed above must exist in
        // the catalogue.
        const auto* entry = std::find_if(EFFECT_CATALOGUE.begin(), EFFECT_CATALOGUE.end(),
                                         [&](const EffectEntry& e) { return e.id == id; });
        EXPECT_EQ(seed(entry->make_default(100, 100)), 0u) << id;
    }
}

}  // namespace
