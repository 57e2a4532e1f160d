/*
 * Instantiates part 0 of the three that fill the table.
 */
#include "read/effect_kind_readers.hpp"

namespace model::detail {

template void put_kind_readers<0>(KindReaders&);

}  // namespace model::detail
