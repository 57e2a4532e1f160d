#include "install_lock.hpp"

namespace shell::ml {

// Never destroyed: a download thread may still run while the process exits.
std::mutex& install_lock() {
    static std::mutex* const lock = new std::mutex;
    return *lock;
}

}  // namespace shell::ml
