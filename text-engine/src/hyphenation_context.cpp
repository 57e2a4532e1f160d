#include "text-engine/hyphenation.hpp"

namespace text {

const HyphenationContext& shared_hyphenation_context() {
    static const HyphenationContext kShared;
    return kShared;
}

}  // namespace text
