#pragma once
// Lists of additional layer information blocks.

#include <vector>

#include "pictures/psd/psd_file.hpp"

namespace pictures::psd {

// Blocks from the cursor's position up to `end`; a foreign signature or fewer than 12
// bytes end the list, and the cursor is left at `end`.
Result<std::vector<TaggedBlock>> read_tagged_blocks(ByteCursor& cursor, std::uint64_t end, bool is_psb,
                                                    std::uint64_t max_bytes);

}  // namespace pictures::psd
