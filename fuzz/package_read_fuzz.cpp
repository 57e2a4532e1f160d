// Any bytes opened as a package, through the whole read of a project held in memory (the
// archive, the entry loop with its limits, the package checks and the project reader),
// and read for their thumbnail. Nothing in the bytes may crash the reader, hang it, read
// out of bounds or allocate more than the limits let the bytes claim (the fuzz run caps
// each allocation and the process size), and a project that opens can be saved again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "document/package_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> package(data, size);
    (void)document::read_package_thumbnail(package, document::kPackageLimits);
    auto opened = document::read_project(package, "/fuzz/package.bkinema");
    if (opened && !document::contents_to_save(opened->loaded, opened->kept)) std::abort();
    return 0;
}
