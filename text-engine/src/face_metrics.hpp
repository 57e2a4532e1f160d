#pragma once
// Making a FaceInstance: the face's metrics chosen once from its tables (with its variation
// applied), by the rules below, so that layout never asks the font again.

#include <cstdint>
#include <memory>
#include <string>

#include "face_tables.hpp"
#include "text-engine/face_instance.hpp"

namespace text_engine {

// The metrics of an instance from the face's raw tables (units per em raised to 16 first):
// ascent, descent and line gap from the first set that applies (typographic when the face
// asks for it; the horizontal header unless both are 0; typographic unless both are 0;
// Windows with no gap; the horizontal header as it is; 0.8 and 0.2 em), cap height and
// x-height (else 0.9 and 0.6 of the ascent), underline and strikeout (else -0.1 and 0.3 em,
// 0.05 em thick, never thinner than 1), superscript and subscript (else 0.65 / 0.35 and
// 0.65 / 0.14).
void choose_metrics(const RawFaceMetrics& raw, FaceInstance& out);

std::shared_ptr<const FaceInstance> build_face_instance(std::shared_ptr<const FaceHandle> face, std::uint64_t font_id,
                                                        std::uint32_t face_index, std::string family_name,
                                                        std::uint8_t embolden, float oblique_angle,
                                                        std::uint32_t oblique);

}  // namespace text_engine
