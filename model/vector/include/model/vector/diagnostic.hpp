#pragma once
// The diagnostic text of the vector records, for logs and assertion messages: the
// record's name, then its fields in declaration order between braces (`multiline` puts
// each field on a line of its own); a union shows its variant's name and its data; an
// enumeration its variant's name.

#include <string>

#include "model/vector/document.hpp"

// The plane geometry's records, declared in their own namespace so that the field texts
// find them by argument-dependent lookup.
namespace platform::geometry {

std::string diagnostic_text(const Point& v, bool multiline = false);
std::string diagnostic_text(const Rect& v, bool multiline = false);
std::string diagnostic_text(const Affine& v, bool multiline = false);
std::string diagnostic_text(const PathElement& v, bool multiline = false);

}  // namespace platform::geometry

namespace model::vector {

using platform::geometry::diagnostic_text;

std::string diagnostic_text(MixMode v, bool multiline = false);
std::string diagnostic_text(FillRule v, bool multiline = false);
std::string diagnostic_text(CornerKind v, bool multiline = false);
std::string diagnostic_text(GradientKind v, bool multiline = false);
std::string diagnostic_text(Extend v, bool multiline = false);
std::string diagnostic_text(LineCap v, bool multiline = false);
std::string diagnostic_text(LineJoin v, bool multiline = false);
std::string diagnostic_text(StrokeAlign v, bool multiline = false);
std::string diagnostic_text(ArrowKind v, bool multiline = false);
std::string diagnostic_text(ParagraphAlign v, bool multiline = false);
std::string diagnostic_text(Caps v, bool multiline = false);
std::string diagnostic_text(CharPosition v, bool multiline = false);

std::string diagnostic_text(const BezierPath& v, bool multiline = false);
std::string diagnostic_text(const Color& v, bool multiline = false);
std::string diagnostic_text(const Corner& v, bool multiline = false);
std::string diagnostic_text(const ShapeGeometry& v, bool multiline = false);

std::string diagnostic_text(const GradientStop& v, bool multiline = false);
std::string diagnostic_text(const Gradient& v, bool multiline = false);
std::string diagnostic_text(const FreeformPoint& v, bool multiline = false);
std::string diagnostic_text(const FreeformGradient& v, bool multiline = false);
std::string diagnostic_text(const PatternPaint& v, bool multiline = false);
std::string diagnostic_text(const Paint& v, bool multiline = false);
std::string diagnostic_text(const WidthProfile& v, bool multiline = false);
std::string diagnostic_text(const Arrowhead& v, bool multiline = false);
std::string diagnostic_text(const Stroke& v, bool multiline = false);
std::string diagnostic_text(const Fill& v, bool multiline = false);
std::string diagnostic_text(const AppearanceItem& v, bool multiline = false);
std::string diagnostic_text(const Appearance& v, bool multiline = false);

std::string diagnostic_text(const TextFrame& v, bool multiline = false);
std::string diagnostic_text(const ParagraphStyle& v, bool multiline = false);
std::string diagnostic_text(const CharStyle& v, bool multiline = false);
std::string diagnostic_text(const TextRun& v, bool multiline = false);
std::string diagnostic_text(const Paragraph& v, bool multiline = false);
std::string diagnostic_text(const TextObject& v, bool multiline = false);

std::string diagnostic_text(const Layer& v, bool multiline = false);
std::string diagnostic_text(const Group& v, bool multiline = false);
std::string diagnostic_text(const PathObject& v, bool multiline = false);
std::string diagnostic_text(const ShapeObject& v, bool multiline = false);
std::string diagnostic_text(const ImageSource& v, bool multiline = false);
std::string diagnostic_text(const ImageObject& v, bool multiline = false);
std::string diagnostic_text(const ClipGroup& v, bool multiline = false);
std::string diagnostic_text(const Instance& v, bool multiline = false);
std::string diagnostic_text(const NodeKind& v, bool multiline = false);
std::string diagnostic_text(const OpacityMask& v, bool multiline = false);
std::string diagnostic_text(const Node& v, bool multiline = false);
std::string diagnostic_text(const Artboard& v, bool multiline = false);
std::string diagnostic_text(const Symbol& v, bool multiline = false);
std::string diagnostic_text(const PatternDef& v, bool multiline = false);
std::string diagnostic_text(const Asset& v, bool multiline = false);  // bytes shown by count
std::string diagnostic_text(const Document& v, bool multiline = false);

}  // namespace model::vector
