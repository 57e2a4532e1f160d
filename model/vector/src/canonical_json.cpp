#include "model/vector/canonical_json.hpp"

#include "platform/overloaded.hpp"
#include "enum_names.hpp"
#include "platform/json_writer.hpp"

namespace model::vector {

namespace {

using JsonOut = platform::json::Writer;

// The variant name lower-case and hyphenated: "ColorBurn" as "color-burn".
template <class E>
void put_enum(JsonOut& o, E v) {
    const std::string_view camel = enum_name(v);
    std::string word;
    for (std::size_t i = 0; i < camel.size(); ++i) {
        const char c = camel[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0) word += '-';
            word += static_cast<char>(c - 'A' + 'a');
        } else {
            word += c;
        }
    }
    o.string(word);
}

void put(JsonOut& o, const Point& p) {
    o.begin_object();
    o.key("x").number(p.x);
    o.key("y").number(p.y);
    o.end_object();
}

void put(JsonOut& o, const Rect& r) {
    o.begin_object();
    o.key("x0").number(r.x0);
    o.key("y0").number(r.y0);
    o.key("x1").number(r.x1);
    o.key("y1").number(r.y1);
    o.end_object();
}

void put(JsonOut& o, const Affine& t) {
    o.begin_array();
    for (double v : {t.a, t.b, t.c, t.d, t.e, t.f}) o.number(v);
    o.end_array();
}

void put(JsonOut& o, const Color& c) {
    o.begin_object();
    o.key("r").number(c.r);
    o.key("g").number(c.g);
    o.key("b").number(c.b);
    o.key("a").number(c.a);
    o.end_object();
}

void put_pair(JsonOut& o, const std::pair<double, double>& p) {
    o.begin_array();
    o.number(p.first);
    o.number(p.second);
    o.end_array();
}

void put_optional_text(JsonOut& o, const std::optional<std::string>& v) {
    if (v) {
        o.string(*v);
    } else {
        o.null();
    }
}

void put(JsonOut& o, const BezierPath& path) {
    o.begin_array();
    for (const PathElement& el : path.elements) {
        o.begin_object();
        std::visit(platform::Overloaded{
                       [&](const MoveTo& m) {
                           o.key("type").string("move-to");
                           put(o.key("p"), m.p);
                       },
                       [&](const LineTo& l) {
                           o.key("type").string("line-to");
                           put(o.key("p"), l.p);
                       },
                       [&](const QuadTo& q) {
                           o.key("type").string("quad-to");
                           put(o.key("p1"), q.p1);
                           put(o.key("p2"), q.p2);
                       },
                       [&](const CurveTo& c) {
                           o.key("type").string("curve-to");
                           put(o.key("p1"), c.p1);
                           put(o.key("p2"), c.p2);
                           put(o.key("p3"), c.p3);
                       },
                       [&](const ClosePath&) { o.key("type").string("close-path"); },
                   },
                   el);
        o.end_object();
    }
    o.end_array();
}

void put(JsonOut& o, const ShapeGeometry& shape) {
    using G = ShapeGeometry;
    o.begin_object();
    std::visit(platform::Overloaded{
                   [&](const G::Rect& s) {
                       o.key("type").string("rect");
                       put(o.key("rect"), s.rect);
                       o.key("corners").begin_array();
                       for (const Corner& c : s.corners) {
                           o.begin_object();
                           o.key("radius").number(c.radius);
                           put_enum(o.key("kind"), c.kind);
                           o.end_object();
                       }
                       o.end_array();
                   },
                   [&](const G::Ellipse& s) {
                       o.key("type").string("ellipse");
                       put(o.key("rect"), s.rect);
                       o.key("pie");
                       s.pie ? put_pair(o, *s.pie) : o.null();
                   },
                   [&](const G::Polygon& s) {
                       o.key("type").string("polygon");
                       put(o.key("center"), s.center);
                       o.key("radius").number(s.radius);
                       o.key("sides").integer(s.sides);
                       o.key("rotation").number(s.rotation);
                       o.key("corner_radius").number(s.corner_radius);
                   },
                   [&](const G::Star& s) {
                       o.key("type").string("star");
                       put(o.key("center"), s.center);
                       o.key("outer").number(s.outer);
                       o.key("inner").number(s.inner);
                       o.key("points").integer(s.points);
                       o.key("rotation").number(s.rotation);
                   },
                   [&](const G::Line& s) {
                       o.key("type").string("line");
                       put(o.key("from"), s.from);
                       put(o.key("to"), s.to);
                   },
                   [&](const G::Arc& s) {
                       o.key("type").string("arc");
                       put(o.key("from"), s.from);
                       put(o.key("to"), s.to);
                       o.key("concave").boolean(s.concave);
                       o.key("closed").boolean(s.closed);
                   },
                   [&](const G::Spiral& s) {
                       o.key("type").string("spiral");
                       put(o.key("center"), s.center);
                       o.key("radius").number(s.radius);
                       o.key("decay").number(s.decay);
                       o.key("segments").integer(s.segments);
                       o.key("clockwise").boolean(s.clockwise);
                   },
               },
               shape.v);
    o.end_object();
}

void put(JsonOut& o, const Paint& paint) {
    o.begin_object();
    std::visit(platform::Overloaded{
                   [&](const Paint::Solid& s) {
                       o.key("type").string("solid");
                       put(o.key("color"), s.color);
                   },
                   [&](const Gradient& g) {
                       o.key("type").string("gradient");
                       put_enum(o.key("kind"), g.kind);
                       put(o.key("start"), g.start);
                       put(o.key("end"), g.end);
                       o.key("focus");
                       g.focus ? put_pair(o, *g.focus) : o.null();
                       o.key("stops").begin_array();
                       for (const GradientStop& s : g.stops) {
                           o.begin_object();
                           o.key("offset").number(s.offset);
                           put(o.key("color"), s.color);
                           o.key("midpoint").number(s.midpoint);
                           o.end_object();
                       }
                       o.end_array();
                       put_enum(o.key("extend"), g.extend);
                       put(o.key("transform"), g.transform);
                   },
                   [&](const FreeformGradient& g) {
                       o.key("type").string("freeform");
                       o.key("points").begin_array();
                       for (const FreeformPoint& p : g.points) {
                           o.begin_object();
                           put(o.key("position"), p.position);
                           put(o.key("color"), p.color);
                           o.key("spread").number(p.spread);
                           o.end_object();
                       }
                       o.end_array();
                   },
                   [&](const PatternPaint& p) {
                       o.key("type").string("pattern");
                       o.key("pattern").integer(p.pattern);
                       put(o.key("transform"), p.transform);
                   },
               },
               paint.v);
    o.end_object();
}

void put_arrow(JsonOut& o, const std::optional<Arrowhead>& arrow) {
    if (!arrow) return o.null();
    o.begin_object();
    put_enum(o.key("kind"), arrow->kind);
    o.key("scale").number(arrow->scale);
    o.end_object();
}

void put_stroke_fields(JsonOut& o, const Stroke& s) {
    put(o.key("paint"), s.paint);
    o.key("width").number(s.width);
    o.key("opacity").number(s.opacity);
    put_enum(o.key("blend"), s.blend);
    o.key("visible").boolean(s.visible);
    put_enum(o.key("cap"), s.cap);
    put_enum(o.key("join"), s.join);
    o.key("miter_limit").number(s.miter_limit);
    o.key("dashes").begin_array();
    for (double d : s.dashes) o.number(d);
    o.end_array();
    o.key("dash_offset").number(s.dash_offset);
    put_enum(o.key("align"), s.align);
    o.key("profile");
    if (s.profile) {
        o.begin_object();
        o.key("points").begin_array();
        for (const auto& p : s.profile->points) put_pair(o, p);
        o.end_array();
        o.end_object();
    } else {
        o.null();
    }
    put_arrow(o.key("start_arrow"), s.start_arrow);
    put_arrow(o.key("end_arrow"), s.end_arrow);
}

void put(JsonOut& o, const Appearance& appearance) {
    o.begin_object();
    o.key("items").begin_array();
    for (const AppearanceItem& item : appearance.items) {
        o.begin_object();
        std::visit(platform::Overloaded{
                       [&](const Stroke& s) {
                           o.key("type").string("stroke");
                           put_stroke_fields(o, s);
                       },
                       [&](const Fill& f) {
                           o.key("type").string("fill");
                           put(o.key("paint"), f.paint);
                           o.key("opacity").number(f.opacity);
                           put_enum(o.key("blend"), f.blend);
                           o.key("visible").boolean(f.visible);
                       },
                   },
                   item);
        o.end_object();
    }
    o.end_array();
    o.end_object();
}

void put(JsonOut& o, const TextFrame& frame) {
    using F = TextFrame;
    o.begin_object();
    std::visit(platform::Overloaded{
                   [&](const F::Point& f) {
                       o.key("type").string("point");
                       put(o.key("origin"), f.origin);
                   },
                   [&](const F::Area& f) {
                       o.key("type").string("area");
                       put(o.key("rect"), f.rect);
                       o.key("columns").integer(f.columns);
                       o.key("gutter").number(f.gutter);
                   },
                   [&](const F::Shape& f) {
                       o.key("type").string("shape");
                       put(o.key("path"), f.path);
                   },
                   [&](const F::OnPath& f) {
                       o.key("type").string("on-path");
                       put(o.key("path"), f.path);
                       o.key("start_offset").number(f.start_offset);
                       o.key("flip").boolean(f.flip);
                   },
               },
               frame.v);
    o.end_object();
}

void put(JsonOut& o, const ParagraphStyle& s) {
    o.begin_object();
    put_enum(o.key("align"), s.align);
    o.key("indent_left").number(s.indent_left);
    o.key("indent_right").number(s.indent_right);
    o.key("indent_first").number(s.indent_first);
    o.key("space_before").number(s.space_before);
    o.key("space_after").number(s.space_after);
    o.key("hyphenate").boolean(s.hyphenate);
    put_optional_text(o.key("named"), s.named);
    o.end_object();
}

void put(JsonOut& o, const CharStyle& s) {
    o.begin_object();
    o.key("family").string(s.family);
    o.key("face").string(s.face);
    o.key("size").number(s.size);
    o.key("leading");
    s.leading ? o.number(*s.leading) : o.null();
    o.key("tracking").number(s.tracking);
    o.key("baseline_shift").number(s.baseline_shift);
    o.key("horizontal_scale").number(s.horizontal_scale);
    o.key("vertical_scale").number(s.vertical_scale);
    put_enum(o.key("caps"), s.caps);
    put_enum(o.key("position"), s.position);
    o.key("underline").boolean(s.underline);
    o.key("strikethrough").boolean(s.strikethrough);
    o.key("ligatures").boolean(s.ligatures);
    o.key("fill");
    s.fill ? put(o, *s.fill) : o.null();
    put_optional_text(o.key("named"), s.named);
    o.end_object();
}

void put_text_object(JsonOut& o, const TextObject& t) {
    put(o.key("frame"), t.frame);
    o.key("paragraphs").begin_array();
    for (const Paragraph& p : t.paragraphs) {
        o.begin_object();
        put(o.key("style"), p.style);
        o.key("runs").begin_array();
        for (const TextRun& run : p.runs) {
            o.begin_object();
            o.key("text").string(run.text);
            put(o.key("style"), run.style);
            o.end_object();
        }
        o.end_array();
        o.end_object();
    }
    o.end_array();
    o.key("vertical").boolean(t.vertical);
    put(o.key("appearance"), t.appearance);
}

void put_image(JsonOut& o, const ImageObject& image) {
    o.key("source").begin_object();
    std::visit(platform::Overloaded{
                   [&](const ImageSource::Linked& s) {
                       o.key("type").string("linked");
                       o.key("path").string(s.path);
                       put_optional_text(o.key("cached"), s.cached);
                   },
                   [&](const ImageSource::Embedded& s) {
                       o.key("type").string("embedded");
                       o.key("asset").string(s.asset);
                   },
               },
               image.source.v);
    o.end_object();
    put(o.key("rect"), image.rect);
    o.key("pixel_width").integer(image.pixel_width);
    o.key("pixel_height").integer(image.pixel_height);
}

void put_extra(JsonOut& o, const Extra& extra) {
    for (const auto& [key, value] : extra.entries) o.key(key).value(value);
}

void put_node(JsonOut& o, const NodeRef& node);

void put_nodes(JsonOut& o, const NodeList& nodes) {
    o.begin_array();
    for (const NodeRef& n : nodes) put_node(o, n);
    o.end_array();
}

void put_kind(JsonOut& o, const NodeKind& kind) {
    std::visit(platform::Overloaded{
                   [&](const Layer& k) {
                       o.key("type").string("layer");
                       put_nodes(o.key("children"), k.children);
                       put(o.key("color"), k.color);
                       o.key("template").boolean(k.template_);
                   },
                   [&](const Group& k) {
                       o.key("type").string("group");
                       put_nodes(o.key("children"), k.children);
                       o.key("isolated").boolean(k.isolated);
                       o.key("knockout").boolean(k.knockout);
                   },
                   [&](const PathObject& k) {
                       o.key("type").string("path");
                       put(o.key("path"), k.path);
                       put(o.key("appearance"), k.appearance);
                       put_enum(o.key("fill_rule"), k.fill_rule);
                   },
                   [&](const ShapeObject& k) {
                       o.key("type").string("shape");
                       put(o.key("shape"), k.shape);
                       put(o.key("appearance"), k.appearance);
                   },
                   [&](const TextObject& k) {
                       o.key("type").string("text");
                       put_text_object(o, k);
                   },
                   [&](const ImageObject& k) {
                       o.key("type").string("image");
                       put_image(o, k);
                   },
                   [&](const ClipGroup& k) {
                       o.key("type").string("clip");
                       put_node(o.key("clip"), k.clip);
                       put_nodes(o.key("children"), k.children);
                   },
                   [&](const Instance& k) {
                       o.key("type").string("instance");
                       o.key("symbol").integer(k.symbol);
                   },
               },
               kind);
}

void put_node(JsonOut& o, const NodeRef& ref) {
    if (!ref) return o.null();
    const Node& n = *ref;
    o.begin_object();
    o.key("id").integer(n.id);
    if (!n.name.empty()) o.key("name").string(n.name);
    if (!n.note.empty()) o.key("note").string(n.note);
    if (!n.visible) o.key("visible").boolean(false);
    if (n.locked) o.key("locked").boolean(true);
    if (n.transform != Affine{}) put(o.key("transform"), n.transform);
    if (n.opacity != 1.0f) o.key("opacity").number(n.opacity);
    if (n.blend != MixMode::Normal) put_enum(o.key("blend"), n.blend);
    if (n.mask) {
        o.key("mask").begin_object();
        put_node(o.key("node"), n.mask->node);
        o.key("clip").boolean(n.mask->clip);
        o.key("invert").boolean(n.mask->invert);
        o.end_object();
    }
    put_kind(o, n.kind);
    put_extra(o, n.extra);
    o.end_object();
}

}  // namespace

void write_canonical_json(const Document& doc, const std::function<void(std::string_view)>& sink) {
    JsonOut o(sink);
    o.begin_object();
    o.key("version").integer(doc.version);
    o.key("artboards").begin_array();
    for (const Artboard& a : doc.artboards) {
        o.begin_object();
        o.key("name").string(a.name);
        put(o.key("rect"), a.rect);
        o.key("background");
        a.background ? put(o, *a.background) : o.null();
        o.end_object();
    }
    o.end_array();
    put_nodes(o.key("layers"), doc.layers);
    o.key("symbols").begin_array();
    for (const auto& s : doc.symbols) {
        if (!s) {
            o.null();
            continue;
        }
        o.begin_object();
        o.key("id").integer(s->id);
        o.key("name").string(s->name);
        put_nodes(o.key("children"), s->children);
        o.end_object();
    }
    o.end_array();
    o.key("patterns").begin_array();
    for (const auto& p : doc.patterns) {
        if (!p) {
            o.null();
            continue;
        }
        o.begin_object();
        o.key("id").integer(p->id);
        o.key("name").string(p->name);
        put(o.key("tile"), p->tile);
        put_nodes(o.key("children"), p->children);
        o.end_object();
    }
    o.end_array();
    o.key("assets").begin_object();
    for (const auto& [id, asset] : doc.assets) {
        o.key(id);
        if (!asset) {
            o.null();
            continue;
        }
        o.begin_object();
        o.key("mime").string(asset->mime);
        o.key("data");
        asset->data ? o.hex(*asset->data) : o.null();
        o.end_object();
    }
    o.end_object();
    o.key("next_id").integer(doc.next_id);
    put_extra(o, doc.extra);
    o.end_object();
}

std::string canonical_json(const Document& doc) {
    std::string out;
    write_canonical_json(doc, [&](std::string_view piece) { out += piece; });
    return out;
}

}  // namespace model::vector
