#pragma once
// The diagnostic text of the scene records, for logs and failure reports: the record's
// name, then its fields in declaration order between braces (`multiline` puts each
// field on a line of its own); a union shows its variant's name and its data. Animated
// values show their constant, or their number of keys.

#include <string>

#include "model/scene/comp.hpp"

namespace model::scene {

std::string diagnostic_text(const LayerId& v, bool multiline = false);
std::string diagnostic_text(const Transform& v, bool multiline = false);
std::string diagnostic_text(const TimeMap& v, bool multiline = false);
std::string diagnostic_text(const TrackMatte& v, bool multiline = false);
std::string diagnostic_text(const Layer& v, bool multiline = false);
std::string diagnostic_text(const Comp& v, bool multiline = false);

std::string diagnostic_text(const Source& v, bool multiline = false);
std::string diagnostic_text(const pictures::FloatImage& v,
                            bool multiline = false);  // as "Buffer", samples shown by count
std::string diagnostic_text(const Pixels& v, bool multiline = false);
std::string diagnostic_text(const ShapeSource& v, bool multiline = false);
std::string diagnostic_text(Align v, bool multiline = false);
std::string diagnostic_text(const TextStyle& v, bool multiline = false);
std::string diagnostic_text(const TextOutline& v, bool multiline = false);
std::string diagnostic_text(const TextBox& v, bool multiline = false);
std::string diagnostic_text(const TextSource& v, bool multiline = false);
std::string diagnostic_text(Direction v, bool multiline = false);
std::string diagnostic_text(const Transition& v, bool multiline = false);
std::string diagnostic_text(const TransitionSource& v, bool multiline = false);

// "ContentId" and the 32 byte values as a bracketed list.
std::string content_id_text(const ContentId& id);

}  // namespace model::scene
