#include <variant>

#include "compositor/cache/key_json.hpp"

namespace compositor::cache {

namespace {

// The record's fields by its rows; a choice puts the chosen form's word in its place and
// the form's own fields after the record's.
template <class Record>
void put_fields(KeyWriter& w, const Record& record) {
    ops::each_row<Record>([&](auto i) {
        constexpr auto& field = ops::kRow<Record, i>;
        if constexpr (field.reading == ops::Reading::Choice) {
            std::visit([&](const auto& form) { w.key(field.key).string(form.name); }, record.*field.member);
        } else if constexpr (!field.key.empty()) {
            put(w.key(field.key), record.*field.member);
        }
    });
    ops::each_row<Record>([&](auto i) {
        constexpr auto& field = ops::kRow<Record, i>;
        if constexpr (field.reading == ops::Reading::Choice) {
            std::visit([&](const auto& form) { put_fields(w, form); }, record.*field.member);
        }
    });
}

}  // namespace

void write_effect_op_json(const EffectOp& op, KeyWriter& w) {
    begin_kind(w, kEffectOpNames[op.index()]);
    std::visit([&](const auto& payload) { put_fields(w, payload); }, op);
    w.end_object();
}

}  // namespace compositor::cache
