#pragma once
// The project limits: what every project held, saved or opened again must keep.

#include <cstddef>
#include <cstdint>

#include "model/document_error.hpp"
#include "model/project.hpp"
#include "platform/expected.hpp"

namespace model {

// The most pins one puppet effect holds.
inline constexpr std::size_t kMaxPuppetPins = 15;
// The most animators one text holds.
inline constexpr std::size_t kMaxTextAnimators = 64;
// The most effects one layer holds.
inline constexpr std::size_t kMaxLayerEffects = 64;
// The largest width or height of a composition, in pixels.
inline constexpr std::uint32_t kMaxCompSide = 16384;
// The largest width or height of a solid, in pixels.
inline constexpr std::uint32_t kMaxSolidSide = 16384;
// The frame rates a composition may have, in frames per second.
inline constexpr double kMinFrameRate = 0.01;
inline constexpr double kMaxFrameRate = 1000;
// The shortest composition an editor makes, in seconds (one frame at 25 frames per second).
inline constexpr double kMinCompDuration = 0.04;
// The longest composition, in seconds.
inline constexpr double kMaxCompDuration = 100000;
// The most motion blur samples of a composition.
inline constexpr std::uint32_t kMaxBlurSamples = 64;
// The most characters (code points) of a text layer's text, or of one of its keys.
inline constexpr std::size_t kMaxTextChars = 20000;
// The most keys one text holds.
inline constexpr std::size_t kMaxTextKeys = 10000;
// The most bytes of one expression's source.
inline constexpr std::size_t kMaxExpressionBytes = 65536;
// The most markers one composition or layer holds.
inline constexpr std::size_t kMaxMarkers = 20000;
// The most bytes of a file path a project keeps.
inline constexpr std::size_t kMaxPathBytes = 4096;

// Checks counts and sizes, unique ids, references and the animated values of a whole
// project, in a fixed order; the first broken rule is the result. Changes nothing.
tl::expected<void, DocumentError> check_project_limits(const Project& project);

// The same verdict and first error as `check_project_limits(next)`, when `known_good`
// passes that check. Reads only what differs from `known_good`: compositions and layers
// that are the same element of both are skipped, so an edit of a few layers costs a
// walk of the lists plus those layers. Compositions or layers added, removed or moved,
// changed files or main composition, and any failure go through the full check.
tl::expected<void, DocumentError> check_project_limits_since(const Project& next, const Project& known_good);

}  // namespace model
