#pragma once
// The partial files that download jobs of this process are fetching into: a path is held
// by one job at a time, so two downloads that need the same file never write it together.

#include <filesystem>
#include <functional>
#include <optional>

namespace shell::ml {

class PartialClaim {
public:
    // Holds `path`, waiting while another job holds it; none when `cancelled` turns true
    // meanwhile (asked a few times a second).
    static std::optional<PartialClaim> take(const std::filesystem::path& path, const std::function<bool()>& cancelled);

    PartialClaim(PartialClaim&& other) noexcept;
    PartialClaim& operator=(PartialClaim&&) = delete;
    PartialClaim(const PartialClaim&) = delete;
    ~PartialClaim();

private:
    explicit PartialClaim(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<std::filesystem::path> path_;  // none once moved from
};

}  // namespace shell::ml
