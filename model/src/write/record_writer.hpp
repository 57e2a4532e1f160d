#pragma once
// One object of the document written field by field through the field writers. After the
// first refusal every further call does nothing, and `finish` gives the refusal; what was
// written by then is the caller's to drop.
//
// A record with kept keys (the keys reading did not know) writes them after its own, in
// ascending byte order; a kept key that is also one of the record's own takes that key's
// place and value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/extra.hpp"
#include "model/write/fields.hpp"
#include "write/encode.hpp"
#include "write/words.hpp"

namespace model::write {

// The array of a list's elements, each written by `write`; the first refusal ends it.
template <class List, class Write>
Status write_list(Out& out, const List& list, Write&& write) {
    out.begin_array();
    for (const auto& element : list) {
        if (Status s = write(out, element); !s) return s;
    }
    out.end_array();
    return {};
}

class RecordWriter {
public:
    explicit RecordWriter(Out& out, const Extra* kept = nullptr) : out_(out), kept_(kept) { out_.begin_object(); }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    bool failed() const { return error_.has_value(); }

    // true, only when set.
    void flag(std::string_view key, bool set) {
        if (set && own(key)) put_true_field(out_, key);
    }
    void boolean(std::string_view key, bool value) {
        if (own(key)) put_bool_field(out_, key, value);
    }
    void uint(std::string_view key, std::uint64_t value) {
        if (own(key)) put_uint_field(out_, key, value);
    }
    void string(std::string_view key, std::string_view value) {
        if (own(key)) put_string_field(out_, key, value);
    }
    // The enumeration value's word; a code without a word is refused.
    template <std::size_t N, class E>
    void word(std::string_view key, const std::string_view (&words)[N], E value) {
        if (own(key)) check(put_word_field(out_, key, words, value));
    }
    void number(std::string_view key, double value) {
        if (own(key)) check(put_number_field(out_, key, value));
    }
    template <class T>
    void param(std::string_view key, const animation::Animated<T>& value) {
        if (own(key)) check(put_param_field(out_, key, value));
    }
    // Nothing for an absent value.
    template <class T>
    void param(std::string_view key, const std::optional<animation::Animated<T>>& value) {
        if (value) param(key, *value);
    }
    template <class T>
    void prop(std::string_view key, const animation::Prop<T>& value) {
        if (own(key)) check(put_prop_field(out_, key, value));
    }
    // A field whose writer writes key and value itself: Status write(Out&).
    template <class Write>
    void field(std::string_view key, Write&& write) {
        if (own(key)) check(write(out_));
    }
    // A value written by `write`: Status write(Out&), after the key.
    template <class Write>
    void value(std::string_view key, Write&& write) {
        if (own(key)) check(write(out_.key(key)));
    }
    // An array of `list`'s elements, each written by Status write(Out&, const T&).
    template <class List, class Write>
    void list(std::string_view key, const List& list, Write&& write) {
        value(key, [&](Out& out) { return write_list(out, list, write); });
    }

    // Writes the kept keys that are left and closes the object; the first refusal, if any.
    Status finish() &&;

private:
    // Whether the record writes its own value under `key`: not after a refusal, nor when a
    // kept key of that name is written in its place.
    bool own(std::string_view key);
    void check(Status s) {
        if (!s) error_ = std::move(s.error());
    }

    Out& out_;
    const Extra* kept_;
    std::vector<std::string_view> replaced_;  // kept keys written in the place of own ones
    std::optional<DocumentError> error_;
};

}  // namespace model::write
