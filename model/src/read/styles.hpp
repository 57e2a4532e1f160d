#pragma once
// How the project reader's records word their refusals, and the names their field tables
// share. Each family of records keeps one style all the way down to its parameters.

#include <optional>
#include <string_view>

#include "animation/param_read.hpp"
#include "platform/json_read.hpp"

namespace model::doc_read {

using platform::json::Absence;
using platform::json::Field;
using platform::json::Forms;
using platform::json::into;
using platform::json::Read;
using platform::json::read_f64;
using platform::json::read_string;
using platform::json::read_u32;
using platform::json::read_u64;
using platform::json::read_whole;
using platform::json::ReadError;
using platform::json::ReadStatus;
using platform::json::ReadStyle;
using platform::json::RecordShape;
using platform::json::store;
using platform::json::Value;
using platform::json::word;

// The project, its files and compositions, layers, markers, materials, and the contents
// that are not cameras, lights or text, with the parameters they hold: null is "unit
// value", a one-word object holds null only, a short array is counted by its elements
// and a content's kind is named by its word alone.
inline constexpr ReadStyle kStructure{.null_text = "unit value",
                                      .word_body_accepts_empty_object = false,
                                      .surplus = ReadStyle::Surplus::FewerInArray,
                                      .tuple = ReadStyle::Tuple::ArrayOfLength,
                                      .short_length = ReadStyle::ShortLength::GivenCount,
                                      .variant_index_accepted = false};

// The body of a solid, image, video, audio, precomp, shape, null or adjustment content:
// as `kStructure`, but a long array gives "{n} elements in sequence".
inline constexpr ReadStyle kContentBody{.null_text = "unit value",
                                        .word_body_accepts_empty_object = false,
                                        .surplus = ReadStyle::Surplus::InSequence,
                                        .tuple = ReadStyle::Tuple::ArrayOfLength,
                                        .short_length = ReadStyle::ShortLength::GivenCount,
                                        .variant_index_accepted = false};

// Transform properties, cameras, lights and text records: null is "null", a one-word
// object may hold null or {}, number arrays are "a sequence of n f64 values".
inline constexpr ReadStyle kParams{.null_text = "null",
                                   .word_body_accepts_empty_object = true,
                                   .surplus = ReadStyle::Surplus::InSequence,
                                   .tuple = ReadStyle::Tuple::SequenceOfF64};

// A layer's effect stack: the effect reader words its parameters as `kParams` does.
inline constexpr ReadStyle kEffectStack = kParams;

// Masks, mattes, expressions and the transform's array form: as `kParams`, but a
// one-word object holds null only and a long array gives "fewer elements in array".
inline constexpr ReadStyle kMasks{.null_text = "null",
                                  .word_body_accepts_empty_object = false,
                                  .surplus = ReadStyle::Surplus::FewerInArray,
                                  .tuple = ReadStyle::Tuple::SequenceOfF64};

}  // namespace model::doc_read
