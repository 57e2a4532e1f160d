/*
 * Turns the drawn pieces of a text layer into one compositor source with its size and place.
 * text_content cuts the list at the first piece without a document, then takes a short path for a
 * single piece with zero blur and hands everything else to blurred_frame. There the pieces share
 * one margin and one origin, so the layer positions and the returned origin must be derived
 * together.
 */
#include "text_source.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <span>

#include "render/shapes/content_shapes.hpp"

namespace render {
namespace {

using compositor::EvaluatedFrame;
using compositor::EvaluatedLayer;

ContentShapes piece_shapes(const TextPiece& piece) {
    return content_shapes(piece.document, {piece.x0, piece.y0, piece.x1, piece.y1});
}

// The pieces as layers of one frame whose top-left corner sits at the returned origin.
TextContent blurred_frame(std::span<const TextPiece> pieces) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double margin = 0;
    animation::Vec2 lo{inf, inf}, hi{-inf, -inf};
    for (const TextPiece& p : pieces) {
        // The margin is three times the largest blur, rounded up below: for one piece from 0,0 to
        // 100,20 with blur 2.5, 7.5 becomes 8, the origin is -8,-8, the frame is 116 by 36 and the
        // layer sits at 8,8.
        margin = std::fmax(margin, 3 * p.blur);
        lo = {std::fmin(lo.x, p.x0), std::fmin(lo.y, p.y0)};
        hi = {std::fmax(hi.x, p.x1), std::fmax(hi.y, p.y1)};
    }
    margin = std::ceil(margin);
    const animation::Vec2 origin{lo.x - margin, lo.y - margin};
    const double width = std::ceil(hi.x - lo.x + 2 * margin);
    const double height = std::ceil(hi.y - lo.y + 2 * margin);
    // NaN and negative sizes become 0 and huge ones are capped, because casting an out-of-range
    // double to an integer is undefined.
    const auto side = [](double v) { return static_cast<std::uint32_t>(v > 0 ? std::min(v, 4294967295.0) : 0.0); };

    auto frame = std::make_shared<EvaluatedFrame>();
    frame->width = side(width);
    frame->height = side(height);
    frame->frame_rate = 30;
    frame->duration = 1e9;
    frame->layers.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const TextPiece& p = pieces[i];
        EvaluatedLayer layer;
        layer.id = compositor::LayerId{i + 1};
        layer.source.v = piece_shapes(p).source;
        layer.transform.position = animation::Vec2{p.x0 - origin.x, p.y0 - origin.y};
        // Endless in and out points keep the piece present at whatever time the frame is
        // evaluated.
        layer.in_point = -inf;
        layer.out_point = inf;
        if (p.blur > 0) layer.effects.push_back(model::EffectNode{true, model::effects::Blur{p.blur}});
        frame->layers.push_back(std::move(layer));
    }
    TextContent content;
    content.source.v = std::shared_ptr<const EvaluatedFrame>(std::move(frame));
    content.width = width;
    content.height = height;
    content.origin = origin;
    return content;
}

}  // namespace

std::optional<TextContent> text_content(const std::vector<TextPiece>& pieces) {
    const auto end = std::find_if(pieces.begin(), pieces.end(), [](const TextPiece& p) { return !p.document; });
    const std::span<const TextPiece> drawn(pieces.begin(), end);
    if (drawn.empty()) return std::nullopt;
    if (drawn.size() == 1 && drawn.front().blur == 0) {
        const TextPiece& p = drawn.front();
        ContentShapes shapes = piece_shapes(p);
        TextContent content;
        content.source.v = std::move(shapes.source);
        content.width = p.x1 - p.x0;
        content.height = p.y1 - p.y0;
        content.origin = shapes.origin;
        return content;
    }
    return blurred_frame(drawn);
}

}  // namespace render
