/*
 * Settles, key by key, whether a record's own value or a kept one is written, and closes the
 * object.
 */
#include "write/record_writer.hpp"

#include <algorithm>

namespace model::write {

bool RecordWriter::own(std::string_view key) {
    if (failed()) return false;
    if (!kept_ || kept_->entries.empty()) return true;
    const auto found = kept_->entries.find(key);
    if (found == kept_->entries.end()) return true;
    out_.key(key).value(found->second);
    // Stores the map's own key, not the argument, whose text may not live until finish().
    replaced_.push_back(found->first);
    return false;
}

Status RecordWriter::finish() && {
    // After a refusal the object stays open and the remaining kept keys are not written.
    if (error_) return tl::unexpected(std::move(*error_));
    if (kept_) {
        for (const auto& [key, value] : kept_->entries) {
            if (std::find(replaced_.begin(), replaced_.end(), key) == replaced_.end()) out_.key(key).value(value);
        }
    }
    out_.end_object();
    return {};
}

}  // namespace model::write
