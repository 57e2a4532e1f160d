// The schema documents of the argument records, compared as compact text so that key order
// counts.

#include <gtest/gtest.h>

#include <string>

#include "ai/tool_schema.hpp"
#include "platform/json.hpp"

namespace ai {
namespace {

using platform::json::Value;

struct SchemaCase {
    const char* record;
    // The address of one instance of the template, so a single loop can cover records of different
    // types.
    Value (*schema)();
    // A std::string and not a literal, because the rows with a layer id are joined from pieces at
    // run time.
    std::string want;
};

// A fragment without braces, so that a description can be appended before the object is closed.
// The optional comp of LayersArgs cannot use it, since its type is a pair with "null".
const std::string kIdDoc = R"("type":"integer","format":"uint64","minimum":0)";
// Must stand after kIdDoc and before kSchemaCases: these objects are initialised in the order they
// are written, and moving one up would make it read a string not yet constructed.
const std::string kLayerId = R"("layer":{)" + kIdDoc + R"(,"description":"The layer id from list_layers."})";

// Some patterns hold across the rows. A nullable field has "null" in its type and "default":null,
// and is left out of "required". A record with nothing required, such as LayersArgs, has no
// "required" key, and NoArgs has no "properties" either. The value of KeyArgs has no "type" at all
// yet is required, while whole in RenderArgs is a plain boolean with the default false.
const SchemaCase kSchemaCases[] = {
    {"NoArgs", &tool_input_schema<NoArgs>, R"({"type":"object","additionalProperties":false})"},
    {"LayersArgs", &tool_input_schema<LayersArgs>,
     R"({"type":"object","additionalProperties":false,"properties":{"comp":{"type":["integer","null"],)"
     R"("format":"uint64","minimum":0,)"
     R"("description":"The composition id from list_comps. Default: the one in view.","default":null}}})"},
    {"AddLayerArgs", &tool_input_schema<AddLayerArgs>,
     R"({"type":"object","additionalProperties":false,"properties":{)"
     R"("kind":{"type":"string","description":"solid, shape, null, adjustment, camera or light."},)"
     R"("name":{"type":["string","null"],"description":"The layer's name. Optional.","default":null},)"
     R"("color":{"type":["string","null"],"description":"A colour as #RRGGBB for solids and shapes. Optional.",)"
     R"("default":null}},"required":["kind"]})"},
    {"AddTextArgs", &tool_input_schema<AddTextArgs>,
     R"({"type":"object","additionalProperties":false,"properties":{)"
     R"("text":{"type":"string","description":"The text; line breaks as \\n. At most 2000 characters."},)"
     R"("size":{"type":["number","null"],"format":"double",)"
     R"("description":"Size in pixels, 4 to 600. Default: a tenth of the composition's height.","default":null},)"
     R"("color":{"type":["string","null"],"description":"Colour as #RRGGBB. Default white.","default":null},)"
     R"("position":{"type":["array","null"],"items":{"type":"number","format":"double"},"minItems":2,)"
     R"("maxItems":2,"description":"Where its baseline centre goes, in composition pixels [x, y]. )"
     R"(Default: the middle.","default":null}},"required":["text"]})"},
    {"KeyArgs", &tool_input_schema<KeyArgs>,
     R"({"type":"object","additionalProperties":false,"properties":{)" + kLayerId +
         R"(,"property":{"type":"string","description":"position, scale, rotation, opacity or anchor."},)"
         R"("time":{"type":"number","format":"double","description":"Seconds of the composition."},)"
         R"("value":{"description":"position and anchor: [x, y]; scale: percent; rotation: degrees; )"
         R"(opacity: percent 0 to 100."},)"
         R"("ease":{"type":["string","null"],"description":"even, smooth (default) or jump.","default":null}},)"
         R"("required":["layer","property","time","value"]})"},
    {"PresetArgs", &tool_input_schema<PresetArgs>,
     R"({"type":"object","additionalProperties":false,"properties":{)" + kLayerId +
         R"(,"preset":{"type":"string","description":"fade-in, slide-up, pop, slide-left, spin-in, blur-in, )"
         R"(bounce, fade-out, shrink, slide-down, fade-in-out, typewriter, letters-rise, tracking-in, words, )"
         R"(slow-zoom, wiggle, pulse, spin or loop."},)"
         R"("at":{"type":["number","null"],"format":"double",)"
         R"("description":"Where it starts, in seconds of the composition. Default: the playhead.","default":null},)"
         R"("seconds":{"type":["number","null"],"format":"double",)"
         R"("description":"How long it takes in seconds, 0.1 to 10. Default 1.","default":null}},)"
         R"("required":["layer","preset"]})"},
    {"RenderArgs", &tool_input_schema<RenderArgs>,
     R"({"type":"object","additionalProperties":false,"properties":{)"
     R"("format":{"type":["string","null"],)"
     R"("description":"h264 (default), hevc, prores4444, prores, hevc-alpha, gif or lottie.","default":null},)"
     R"("whole":{"type":"boolean",)"
     R"("description":"Render the whole composition rather than its work area. Default false.","default":false}}})"},
};

TEST(ToolInputSchema, EachRecordGivesItsDocumentWithKeysInOrder) {
    for (const SchemaCase& c : kSchemaCases) {
        SCOPED_TRACE(c.record);
        // Comparing dumped text makes a moved key fail the test. A change to a field's description
        // or position in its record therefore has to be repeated in the table.
        EXPECT_EQ(platform::json::dump(c.schema()), c.want);
    }
}

TEST(ToolInputSchema, TheRootHoldsNoMetaSchemaOrTitleAndEachCallBuildsAFreshDocument) {
    for (const SchemaCase& c : kSchemaCases) {
        SCOPED_TRACE(c.record);
        Value first = c.schema();
        // Looks at the root only. "description" does occur deeper down, inside the properties.
        for (const char* key : {"$schema", "title", "description", "$defs"}) EXPECT_FALSE(first.contains(key)) << key;
        // Writes into the first document and then asks for another. If the two calls shared
        // storage, the second would show "changed" instead of "object".
        first["type"] = "changed";
        EXPECT_EQ(c.schema()["type"], Value("object"));
    }
}

TEST(ToolInputSchema, TheTextDescriptionHoldsABackslashAndAnNNotALineBreak) {
    // Held in a named variable because text below is only a view into it. Taken from a temporary
    // document, the view would dangle.
    const Value schema = tool_input_schema<AddTextArgs>();
    const std::string_view text = schema["properties"]["text"]["description"].str();
    // In C++ source "\\n" is two characters, a backslash and an n, while '\n' on the next line is
    // one line break. In the dumped table above the same backslash appears doubled, as JSON
    // escapes it.
    EXPECT_NE(text.find("\\n"), std::string_view::npos);
    EXPECT_EQ(text.find('\n'), std::string_view::npos);
}

}  // namespace
}  // namespace ai
