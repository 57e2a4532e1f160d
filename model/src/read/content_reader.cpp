// A layer's content: the kind named by "type" (or by the first element of the array
// form) and the kind's own fields, read where they stand.

#include "animation/param_read.hpp"
#include "fields/layer_fields.hpp"
#include "model/enum_names.hpp"
#include "model/read/layer_reader.hpp"
#include "model/read/shape_reader.hpp"
#include "read/readers.hpp"

namespace model {

namespace doc_read {
namespace {

// Content parameters are plain parameters: an "expr" beside their keys is ignored.
template <class T>
Read<animation::Animated<T>> read_content_param(const Value& v) {
    return animation::read_param<T>(v, kStructure);
}

constexpr Field<content::Solid> kSolidFields[] = {
    {"width", Absence::Required, into<&content::Solid::width, read_u32>},
    {"height", Absence::Required, into<&content::Solid::height, read_u32>},
    {"color", Absence::Required,
     [](const Value& v, content::Solid& c, const ReadStyle&) { return store(c.color, read_content_param<Color>(v)); }},
};
constexpr RecordShape<content::Solid> kSolid{"struct variant Content::Solid",
                                             Forms::ObjectOrArray, kSolidFields};

constexpr Field<content::Image> kImageFields[] = {
    {"asset", Absence::Required, into<&content::Image::asset, read_u64>},
};
constexpr RecordShape<content::Image> kImage{"struct variant Content::Image",
                                             Forms::ObjectOrArray, kImageFields};

constexpr Field<content::Video> kVideoFields[] = {
    {"asset", Absence::Required, into<&content::Video::asset, read_u64>},
};
constexpr RecordShape<content::Video> kVideo{"struct variant Content::Video",
                                             Forms::ObjectOrArray, kVideoFields};

constexpr Field<content::Audio> kAudioFields[] = {
    {"asset", Absence::Required, into<&content::Audio::asset, read_u64>},
    {"level", Absence::Default,
     [](const Value& v, content::Audio& c, const ReadStyle&) { return store(c.level, read_content_param<double>(v)); }},
};
constexpr RecordShape<content::Audio> kAudio{"struct variant Content::Audio",
                                             Forms::ObjectOrArray, kAudioFields};

constexpr Field<content::Precomp> kPrecompFields[] = {
    {"comp", Absence::Required, into<&content::Precomp::comp, read_u64>},
};
constexpr RecordShape<content::Precomp> kPrecomp{"struct variant Content::Precomp",
                                                 Forms::ObjectOrArray, kPrecompFields};

constexpr Field<content::Shape> kShapeFields[] = {
    {"items", Absence::Default,
     [](const Value& v, content::Shape& c, const ReadStyle&) { return store(c.items, shape_items_from_buffered(v)); }},
};
constexpr RecordShape<content::Shape> kShape{"struct variant Content::Shape",
                                             Forms::ObjectOrArray, kShapeFields};

// Null and adjustment layers have no fields: an object's other keys are skipped, an
// array must end after the kind.
constexpr RecordShape<content::Null> kNull{"struct variant Content::Null", Forms::ObjectOrArray, {}};
constexpr RecordShape<content::Adjustment> kAdjustment{"struct variant Content::Adjustment",
                                                       Forms::ObjectOrArray, {}};

template <class R>
Read<Content> read_plain_body(const Value& v, const RecordShape<R>& shape) {
    return read_tagged_whole(v, shape, kContentBody).map([](R r) { return Content(std::move(r)); });
}

template <class R, Read<R> (*ReadBody)(const Value&)>
Read<Content> read_own_body(const Value& v) {
    return ReadBody(v).map([](R r) { return Content(std::move(r)); });
}

using BodyReader = Read<Content> (*)(const Value&);

// By kind, in the order of the content kinds.
constexpr BodyReader kBodies[] = {
    [](const Value& v) { return read_plain_body(v, kSolid); },
    [](const Value& v) { return read_plain_body(v, kImage); },
    [](const Value& v) { return read_plain_body(v, kVideo); },
    [](const Value& v) { return read_plain_body(v, kAudio); },
    [](const Value& v) { return read_plain_body(v, kPrecomp); },
    [](const Value& v) { return read_plain_body(v, kShape); },
    read_own_body<TextLayer, read_text_body>,
    [](const Value& v) { return read_plain_body(v, kNull); },
    [](const Value& v) { return read_plain_body(v, kAdjustment); },
    read_own_body<Camera, read_camera_body>,
    read_own_body<Light, read_light_body>,
};
static_assert(std::size(kBodies) == std::size(kContentKindNames));

}  // namespace
}  // namespace doc_read

platform::json::Read<Content> read_content(const platform::json::Value& v) {
    auto kind = platform::json::read_tag(v, kContentKindNames, "internally tagged enum Content", doc_read::kStructure);
    if (!kind) return tl::unexpected(std::move(kind.error()));
    return doc_read::kBodies[*kind](v);
}

fields::ReadStatus fields::ContentCodec::read(const Value& v, Content& out, const ReadStyle&) {
    return store(out, read_content(v));
}

}  // namespace model
