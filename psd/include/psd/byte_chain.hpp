#pragma once
// Encoded bytes kept in the buffers they were made in, in file order. The writer joins
// them once, into room reserved for the whole file, so that each byte is copied one time.

#include <cstdint>
#include <vector>

#include "pictures/psd/descriptor_writer.hpp"

namespace psd {

class ByteChain {
public:
    void add(pictures::psd::Buffer piece);
    void add(ByteChain chain);
    std::uint64_t size() const { return size_; }
    // Appends every piece to `out` in order, letting each go once copied; the chain is
    // left empty.
    void append_to(pictures::psd::Buffer& out);

private:
    std::vector<pictures::psd::Buffer> pieces_;
    std::uint64_t size_ = 0;
};

}  // namespace psd
