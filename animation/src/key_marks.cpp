/*
 * Lists the keys of a parameter as marks, each with a time and one shape. A value with its own
 * track gives one mark per key in track order. A value split into parts gathers the marks of its
 * keyed parts into one list, which is then sorted and thinned; any other value gives an empty
 * list.
 */
#include "animation/key_marks.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "animation/total_order.hpp"

namespace animation {
namespace {

constexpr double kMarkMergeGap = 1e-9;

template <class T>
void push_marks(const Track<T>& track, std::vector<KeyMark>& marks) {
    for (const Key<T>& k : track.keys()) {
        Interp shape = Interp::Linear;
        // An outgoing hold wins over everything else, so a key with Bezier in and Hold out is
        // marked Hold.
        if (k.interp_out == Interp::Hold) shape = Interp::Hold;
        else if (k.interp_in == Interp::Bezier || k.interp_out == Interp::Bezier || k.auto_) shape = Interp::Bezier;
        marks.push_back({k.time, shape});
    }
}

// Sorted by time (marks of one time stay in part order), each run thinned against the
// last mark kept.
void merge_part_marks(std::vector<KeyMark>& marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const KeyMark& a, const KeyMark& b) { return total_order_less(a.time, b.time); });
    std::size_t kept = 0;
    for (std::size_t k = 1; k < marks.size(); ++k) {
        // The gap is measured from the last mark kept, not from the previous one: of 0, 0.6e-9 and
        // 1.2e-9 only the middle one is dropped. The kept mark's shape stands.
        if (std::fabs(marks[k].time - marks[kept].time) < kMarkMergeGap) continue;
        marks[++kept] = marks[k];
    }
    // Without the test an empty list would grow to one default mark.
    if (!marks.empty()) marks.resize(kept + 1);
}

}  // namespace

std::vector<KeyMark> key_marks(const Param& param) {
    return std::visit(
        [](const auto& value) {
            std::vector<KeyMark> marks;
            if (const auto* track = value.track()) {
                push_marks(*track, marks);
            } else if (const Parts* parts = value.separate()) {
                for (const Animated<double>& part : *parts)
                    if (const Track<double>* keyed = part.track()) push_marks(*keyed, marks);
                merge_part_marks(marks);
            }
            return marks;
        },
        param);
}

}  // namespace animation
