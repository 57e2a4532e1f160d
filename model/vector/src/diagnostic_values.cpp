// The diagnostic texts that the field lists do not give: the plane geometry's records,
// which live in a namespace of their own, and the enumerations' names.

#include "model/vector/diagnostic.hpp"

#include "enum_names.hpp"

namespace platform::geometry {

// These overloads stand in the namespace of their argument types, where argument-dependent lookup
// finds them from generic code. Each forwards to the shared record writer, which gives for example
// `Point { x: 1.5, y: -2 }`.
std::string diagnostic_text(const Point& v, bool ml) { return model::vector::record_text(v, ml); }
std::string diagnostic_text(const Rect& v, bool ml) { return model::vector::record_text(v, ml); }
std::string diagnostic_text(const Affine& v, bool ml) { return model::vector::record_text(v, ml); }
// An element is one of several alternatives, so it goes to the union writer instead: a quadratic
// segment prints as `QuadTo(Point { x: 1, y: 2 }, Point { x: 3, y: 4 })` and a closing element as
// the bare `ClosePath`.
std::string diagnostic_text(const PathElement& v, bool ml) { return model::vector::union_text(v, ml); }

}  // namespace platform::geometry

namespace model::vector {

// The layout flag is unnamed because a name reads the same in both forms; it stays in the
// signature so that enumerations are called like the records. The table's view is copied into a
// string to match the common return type.
std::string diagnostic_text(MixMode v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(FillRule v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(CornerKind v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(GradientKind v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(Extend v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(LineCap v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(LineJoin v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(StrokeAlign v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(ArrowKind v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(ParagraphAlign v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(Caps v, bool) { return std::string(enum_name(v)); }
std::string diagnostic_text(CharPosition v, bool) { return std::string(enum_name(v)); }

}  // namespace model::vector
