// Stand-ins for the two checks still being written.

#include <string>

#include "startup/selftest/checks.hpp"

namespace startup::selftest {

CheckResult check_photoshop_layers() { return tl::unexpected(std::string("not built yet")); }
CheckResult check_following_a_point() { return tl::unexpected(std::string("not built yet")); }

}  // namespace startup::selftest
