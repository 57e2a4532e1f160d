// The key text of graphs, layers and nodes, and the keys made from it.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "compositor/cache/render_keys.hpp"

namespace compositor::cache {
namespace {

// Returns the text before hashing, so a mismatch shows which field differs, which a digest could
// not.
std::string graph_text(const RenderGraph& graph) {
    KeyWriter w;
    write_graph_key_json(graph, w);
    return w.text();
}

std::string node_text(const RenderNode& node) {
    KeyWriter w;
    write_node_key_json(node, w);
    return w.text();
}

// One sample with a 2 x 1 red source. Opacity is the one value that varies, so tests can make keys
// differ through a single number.
GraphLayer solid_layer(float opacity) {
    GraphLayer layer;
    GraphSample sample;
    sample.source = node::Solid{2, 1, Rgba{1, 0, 0, 1}};
    sample.opacity = opacity;
    layer.samples.push_back(std::move(sample));
    return layer;
}

RenderGraph graph_of(std::vector<GraphLayer> layers) {
    RenderGraph g;
    g.width = 4;
    g.height = 3;
    g.layers = std::move(layers);
    return g;
}

TEST(RenderKeys, GraphAndLayerText) {
    RenderGraph g = graph_of({solid_layer(0.1f)});
    // The text is compared whole because field order and number form are part of the key: floats
    // keep a decimal point, integers have none, and absent values are written as null. Any change
    // here changes the keys made from it.
    EXPECT_EQ(graph_text(g),
              R"({"width":4,"height":3,"background":null,"layers":[{"blend":"normal","adjustment":false,)"
              R"("samples":[{"source":{"kind":"solid","width":2,"height":1,"color":[1.0,0.0,0.0,1.0]},)"
              R"("matrix":[1.0,0.0,0.0,1.0,0.0,0.0],"opacity":0.1,"masks":[],"effects":[]}],"matte":null}]})")
        << "an f32 field prints the float nearest 0.1 as 0.1";
    g.background = Rgba{0.5f, 0.25f, 0, 1};
    EXPECT_NE(graph_text(g).find(R"("background":[0.5,0.25,0.0,1.0])"), std::string::npos);

    GraphLayer matted = solid_layer(1);
    matted.blend = BlendMode::Multiply;
    // The matte's layer goes through the same layer text, so even an empty one writes its blend,
    // samples and matte fields.
    GraphMatte matte{MatteMode::LumaInverted, GraphLayer{}};
    matted.matte = platform::Box<GraphMatte>(std::move(matte));
    EXPECT_NE(
        graph_text(graph_of({matted}))
            .find(
                R"("matte":{"mode":"luma-inverted","layer":{"blend":"normal","adjustment":false,"samples":[],)"
                R"("matte":null}})"),
        std::string::npos);
}

TEST(RenderKeys, MaskVerticesWriteOnlyTangentsThatBend) {
    GraphLayer layer = solid_layer(1);
    MaskOp mask;
    mask.closed = true;
    // A tangent of exactly zero is left out, so the first vertex writes just its out tangent. The
    // second has a NaN in its in tangent; NaN is not equal to zero, so the tangent is written,
    // with null in place of the NaN.
    mask.vertices = {animation::Vertex{{1, 2}, {0, 0}, {1, 0}}, animation::Vertex{{3, 4}, {std::nan(""), 0}, {0, 0}}};
    mask.mode = MaskMode::Subtract;
    mask.feather = 2;
    layer.samples[0].masks.push_back(mask);
    EXPECT_NE(graph_text(graph_of({layer}))
                  .find(R"("masks":[{"path":{"closed":true,"vertices":[{"point":[1.0,2.0],"out_tangent":[1.0,0.0]},)"
                        R"({"point":[3.0,4.0],"in_tangent":[null,0.0]}]},"mode":"subtract","inverted":false,)"
                        R"("feather":2.0,"opacity":1.0,"expansion":0.0}])"),
              std::string::npos);
}

TEST(RenderKeys, NodeTexts) {
    node::Text text;
    text.scale = 2;
    // Holds a quote, a line feed and a control character, to check that each is escaped: the first
    // two in short form, the last as a four-digit code.
    text.block.text = "a\"b\n\x01";
    text.block.family = "Sans";
    text.block.size = 12;
    text.block.fill = Rgba{1, 1, 1, 1};
    text.block.visible_chars = 4;
    EXPECT_EQ(node_text(std::move(text)),
              R"({"kind":"text","text":{"text":"a\"b\n\u0001","family":"Sans","weight":400,"italic":false,)"
              R"("size":12.0,"tracking":0.0,"leading":null,"align":"left","box_width":null,)"
              R"("fill":[1.0,1.0,1.0,1.0],"outline":null,"background":null,"visible_chars":4},"scale":2.0})");

    const auto transition = [](Transition t) {
        node::Transition n{0.5f, platform::Box<RenderGraph>(graph_of({})), platform::Box<RenderGraph>(graph_of({})),
                           std::move(t)};
        const std::string s = node_text(RenderNode(std::move(n)));
        // Cuts the text before the progress field, so the checks below compare the transition
        // alone and not the two nested graphs.
        return s.substr(0, s.find(R"(,"progress")"));
    };
    // A feather of 0 is left out of the text while 0.5 is written; the iris follows the same rule.
    EXPECT_EQ(transition({Transition::Wipe{90, 0}}),
              R"({"kind":"transition","transition":{"kind":"wipe","angle":90.0})");
    EXPECT_EQ(transition({Transition::Wipe{90, 0.5}}),
              R"({"kind":"transition","transition":{"kind":"wipe","angle":90.0,"feather":0.5})");
    EXPECT_EQ(transition({Transition::Iris{0}}), R"({"kind":"transition","transition":{"kind":"iris"})");
    EXPECT_EQ(transition({Transition::Push{model::scene::Direction::Up}}),
              R"({"kind":"transition","transition":{"kind":"push","direction":"up"})");
    // A transition's colour is written as an object with named channels, unlike the four-number
    // arrays used for fills and solids.
    EXPECT_EQ(transition({Transition::DipToColor{{1, 0.5, 0, 1}}}),
              R"({"kind":"transition","transition":{"kind":"dip-to-color","color":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}})");
}

TEST(RenderKeys, NonFiniteValuesShareTheirKey) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // JSON has no NaN or infinity, so both are written as null and the two graphs hash alike. The
    // next check makes sure that ordinary opacities still give different keys.
    EXPECT_EQ(graph_cache_key(graph_of({solid_layer(nan)})), graph_cache_key(graph_of({solid_layer(inf)})));
    EXPECT_NE(graph_cache_key(graph_of({solid_layer(1)})), graph_cache_key(graph_of({solid_layer(0.5f)})));
}

TEST(RenderKeys, PixelsKeyIsTheDigestAlone) {
    model::ContentId id{};
    id[0] = 12;
    const auto placed = [&](double w) {
        GraphLayer layer;
        // The image pointer is null, so making these keys cannot depend on the samples; the digest
        // stands for them.
        layer.samples.push_back(GraphSample{node::Pixels{id, w, w, nullptr}});
        return graph_of({layer});
    };
    // One digest placed at two sizes gives two graph keys, because the size is part of the node's
    // text. The pixels key takes the digest alone and so is shared between sizes.
    EXPECT_NE(graph_cache_key(placed(10)), graph_cache_key(placed(20)));
    EXPECT_NE(pixels_cache_key(id), graph_cache_key(placed(10)));
    model::ContentId other = id;
    // Changes the last byte, to show that the whole digest is used and not just its start.
    other[31] = 1;
    EXPECT_NE(pixels_cache_key(id), pixels_cache_key(other));
    // The key is BLAKE3 of "pixels", a zero byte and the digest's array text.
    std::string input("pixels\0[12", 10);
    // Adds the other 31 bytes, all zero, for 32 numbers in total.
    for (int i = 1; i < 32; ++i) input += ",0";
    input += "]";
    EXPECT_EQ(pixels_cache_key(id), platform::blake3_digest(input));
}

TEST(RenderKeys, NestedChangesReachTheOuterKey) {
    // Puts the changing opacity two compositions below the outer graph, so it reaches the outer
    // key only if nested graphs are written in full at each level.
    const auto nested = [](float opacity) {
        GraphLayer inner_layer = solid_layer(opacity);
        RenderGraph inner = graph_of({inner_layer});
        GraphLayer middle;
        middle.samples.push_back(GraphSample{node::Comp{platform::Box<RenderGraph>(graph_of({}))}});
        // Swaps the real inner graph in for the empty one that the node was made with.
        std::get<node::Comp>(middle.samples[0].source).graph = platform::Box<RenderGraph>(std::move(inner));
        GraphLayer outer;
        outer.samples.push_back(GraphSample{node::Comp{platform::Box<RenderGraph>(graph_of({middle}))}});
        return graph_of({outer});
    };
    EXPECT_EQ(graph_cache_key(nested(1)), graph_cache_key(nested(1)));
    EXPECT_NE(graph_cache_key(nested(1)), graph_cache_key(nested(0.75f)));
    // Copies the node out, because the graph it comes from is a temporary that is gone at the end
    // of this statement.
    const RenderNode comp = nested(1).layers[0].samples[0].source;
    EXPECT_NE(node_cache_key(kRasterTag, comp), node_cache_key(kTransitionTag, comp)) << "the tag is hashed";
}

}  // namespace
}  // namespace compositor::cache
