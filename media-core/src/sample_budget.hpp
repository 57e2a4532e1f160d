#pragma once
// The one error of sound past the sample budget, for the budget check and the collector.

#include "media-core/audio_error.hpp"

namespace media_core {

// "too much audio to hold in memory": past the budget, or past what memory can hold of it.
AudioError over_sample_budget();

}  // namespace media_core
