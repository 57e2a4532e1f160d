/*
 * Builds one context on the first call and returns it ever after.
 */
#include "text-engine/hyphenation.hpp"

namespace text_engine {

const HyphenationContext& shared_hyphenation_context() {
    static const HyphenationContext kShared;
    return kShared;
}

}  // namespace text_engine
