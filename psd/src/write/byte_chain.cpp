/*
 * Gathers buffers as a list of moved pieces and joins them once at the end, so that large parts
 * are not copied at each step.
 */
#include "psd/byte_chain.hpp"

#include <iterator>

namespace psd {

void ByteChain::add(pictures::psd::Buffer piece) {
    if (piece.empty()) return;
    size_ += piece.size();
    pieces_.push_back(std::move(piece));
}

void ByteChain::add(ByteChain chain) {
    size_ += chain.size_;
    pieces_.insert(pieces_.end(), std::make_move_iterator(chain.pieces_.begin()),
                   std::make_move_iterator(chain.pieces_.end()));
}

void ByteChain::append_to(pictures::psd::Buffer& out) {
    for (pictures::psd::Buffer& piece : pieces_) {
        pictures::psd::push_bytes(out, piece);
        // Frees each piece once it is copied, so the chain shrinks while `out` grows.
        pictures::psd::Buffer().swap(piece);
    }
    pieces_.clear();
    size_ = 0;
}

}  // namespace psd
