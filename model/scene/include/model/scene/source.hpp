#pragma once
// What a scene layer shows: a solid, a decoded picture, a frame source, a vector
// document, a text ready for layout, a nested composition or a transition. Heavy parts
// are shared and never changed after building.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "model/animated_types.hpp"
#include "model/scene/picture.hpp"
#include "model/vector/document.hpp"
#include "platform/box.hpp"

namespace model::scene {

struct Comp;

// A vector document and the part of its plane, in layer pixels, that the layer shows.
struct ShapeSource {
    ContentId id{};  // digest of the document's canonical JSON
    std::shared_ptr<const vector::Document> doc;
    vector::Rect viewport;
};

enum class Align : std::uint8_t { Left, Center, Right };

struct TextStyle {
    std::string family;
    std::uint16_t weight = 400;
    bool italic = false;
    AnimNumber size = 12.0;  // pixels
    AnimNumber tracking = 0.0;
    std::optional<double> leading;  // distance between lines
    Align align = Align::Left;
};

struct TextOutline {
    AnimColor color;
    AnimNumber width = 1.0;
};

struct TextBox {
    AnimColor color;
    double padding = 0;
};

struct TextSource {
    std::string text;  // line breaks included
    TextStyle style;
    std::optional<double> box_width;  // none: no box
    AnimColor fill;
    std::optional<TextOutline> outline;
    std::optional<TextBox> background;
    AnimNumber reveal = 1.0;  // fraction of the characters (line breaks not counted) shown
};

// Position in declaration order: 0 Left (towards smaller x), 1 Right, 2 Up (towards
// smaller y), 3 Down.
enum class Direction : std::uint8_t { Left, Right, Up, Down };

// The kinds of change, numbered in order as the compositor's transition program does.
struct Transition {
    struct CrossDissolve {};
    struct DipToColor {
        Color color;
    };
    // An edge moving along (cos angle, sin angle); feather 0 or less: a hard edge.
    struct Wipe {
        double angle = 0;  // degrees
        double feather = 0;
    };
    struct Push {
        Direction direction = Direction::Left;
    };
    struct Slide {
        Direction direction = Direction::Left;
    };
    struct Iris {
        double feather = 0;
    };
    struct Zoom {};

    std::variant<CrossDissolve, DipToColor, Wipe, Push, Slide, Iris, Zoom> v;
};

struct TransitionSource {
    Transition transition;
    AnimNumber progress = 0.0;  // 0 shows `from`, 1 shows `to`
    std::shared_ptr<const Comp> from;
    std::shared_ptr<const Comp> to;
};

struct Source {
    struct None {};  // an adjustment layer's: no picture of its own
    struct Solid {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        AnimColor color;
    };

    // Alternatives in order: None, Solid, Image, Video, Shapes, Text, Comp, Transition.
    // Copying copies shared parts by reference and the text and transition anew.
    std::variant<None, Solid, Pixels, std::shared_ptr<const FrameSource>, ShapeSource, platform::Box<TextSource>,
                 std::shared_ptr<const Comp>, platform::Box<TransitionSource>>
        v;
};

}  // namespace model::scene
