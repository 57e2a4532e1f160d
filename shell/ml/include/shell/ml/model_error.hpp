#pragma once
// The one error of the models subsystem: ten variants, each with a fixed display text and
// one owned detail (`Cancelled` carries none).

#include <cstdint>
#include <string>
#include <string_view>

namespace shell::ml {

class [[nodiscard]] ModelError {
public:
    // In this order; the number is the variant's.
    enum class Kind : std::uint8_t {
        Manifest,
        NotInstalled,
        NotForThisComputer,
        Download,
        Damaged,
        Io,
        Cancelled,
        Model,
        Input,
        Unavailable,
    };

    // Every kind but `Cancelled` takes its detail; `Cancelled` ignores it.
    ModelError(Kind kind, std::string detail)
        : kind_(kind), detail_(kind == Kind::Cancelled ? std::string{} : std::move(detail)) {}
    static ModelError cancelled() { return ModelError(Kind::Cancelled, {}); }

    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }

    // The fixed text with the detail in place of "{}": "the model list is damaged: too large".
    std::string display() const;
    // The variant's name and the detail quoted with escapes: `Manifest("too large")`;
    // `pretty` puts the detail on its own indented line followed by ",".
    std::string debug(bool pretty = false) const;

    bool operator==(const ModelError&) const = default;

private:
    Kind kind_;
    std::string detail_;
};

}  // namespace shell::ml
