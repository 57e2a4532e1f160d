/*
 * Builds font contexts for the tests: one shared context over the machine's fonts, or fresh ones
 * over listed files, with a configuration that answers with empty lists.
 */
#include "fonts_fixture.hpp"

namespace text_engine::testing {

namespace {

class NoConfiguration final : public FontConfiguration {
public:
    std::vector<std::string> generic_families(std::string_view) const override { return {}; }
    std::vector<std::string> substitutes(std::string_view) const override { return {}; }
    std::vector<std::string> fallback_families(const ScriptTag&, const std::optional<std::string>&) const override {
        return {};
    }
};

}  // namespace

FontContext& system_fonts() {
    // Caches filled by one test remain for the next, so tests that count entries use fonts_from()
    // instead.
    static FontContext fonts = load_system_fonts();
    return fonts;
}

std::shared_ptr<const FontConfiguration> no_configuration() { return std::make_shared<NoConfiguration>(); }

FontContext fonts_from(const std::vector<std::string>& files) {
    return make_font_context(FontSources{files, {}}, no_configuration());
}

StyleSpan span_of(const std::string& family, float size) {
    StyleSpan span;
    span.family = family;
    span.size = size;
    return span;
}

}  // namespace text_engine::testing
