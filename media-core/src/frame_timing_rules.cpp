// The small timing rules of frame reading.

#include "media-core/decoded_frame.hpp"
#include "media-core/frame_reader.hpp"

namespace media_core {

bool frame_covers(const DecodedFrame& frame, const Rational& t) {
    const Rational micro{1, 1000000};
    const Rational length = frame.duration > micro ? frame.duration : micro;
    // Times arrive in whole microseconds, so a frame starting between two of them is
    // taken to start at the nearer one.
    const Rational from = frame.start - Rational{1, 2000000};
    return from <= t && t < from + length;
}

Rational frame_duration_of(const std::optional<FrameRate>& rate) {
    if (!rate) return {1, 30};
    if (rate->num == 0) return {};
    return reduce(rate->den, rate->num);
}

Rational seek_start(const Rational& target, const std::optional<FrameRate>& rate, const Rational& frame_duration) {
    Rational start;
    if (rate && rate->num != 0) {
        // n = floor(T × num ÷ den); S = (n − 1) × den ÷ num.
        const Wide scaled = Wide(target.num) * rate->num;
        const Wide divisor = Wide(target.den) * rate->den;
        Wide n = scaled / divisor;
        if (scaled % divisor != 0 && scaled < 0) n -= 1;
        start = reduce_wide((n - 1) * rate->den, rate->num);
    } else {
        start = target - (frame_duration + frame_duration);
    }
    return start < Rational{} ? Rational{} : start;
}

}  // namespace media_core
