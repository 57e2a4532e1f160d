/*
 * Checks that marking a layer leaves one template_field entry beside its other extra entries, that
 * field ids map to their labels, and that a template kind and its id lead back to each other.
 * Misses are part of the contract: an unknown field gets the label Field, while an unknown kind
 * gives a null pointer and an unknown id no value.
 */
#include "document/templates/template_fields.hpp"

#include <gtest/gtest.h>

#include <string>

#include "document/templates/template_kind.hpp"

namespace document {
namespace {

TEST(MarkTemplateField, ReplacesAnEarlierMarkWithAJsonString) {
    model::Layer layer;
    layer.extra.entries.emplace("other", platform::json::Value(3u));
    mark_template_field(layer, "title");
    mark_template_field(layer, "name");
    ASSERT_EQ(layer.extra.entries.size(), 2u);
    const platform::json::Value& mark = layer.extra.entries.at("template_field");
    ASSERT_TRUE(mark.is_string());
    EXPECT_EQ(mark.str(), "name");
}

TEST(TemplateFieldLabel, NamesEveryFieldAndFallsBackToField) {
    // Matching is by exact case, so Title with a capital falls back just as the empty id does.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"background", "Background"},
        {"accent", "Accent"},
        {"title", "Title"},
        {"subtitle", "Subtitle"},
        {"name", "Name"},
        {"role", "Job title"},
        {"logo", "Logo"},
        {"Title", "Field"},
        {"", "Field"},
    };
    for (const auto& c : cases) EXPECT_EQ(template_field_label(c.first), c.second) << c.first;
}

TEST(TemplateKind, IdsLeadBackToTheirKinds) {
    for (std::uint8_t byte = 0; byte < kTemplateKinds; ++byte) {
        const auto kind = static_cast<TemplateKind>(byte);
        const TemplateInfo* info = template_info(kind);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(template_from_id(info->id), kind) << info->id;
    }
    // The count is also the first byte past the last kind, so the kinds must stay numbered from 0
    // without gaps.
    EXPECT_EQ(template_info(static_cast<TemplateKind>(kTemplateKinds)), nullptr);
    EXPECT_EQ(template_from_id("Logo"), std::nullopt);
    EXPECT_EQ(template_from_id(""), std::nullopt);
}

}  // namespace
}  // namespace document
