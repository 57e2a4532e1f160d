#pragma once
// Orders a download's last cancel check and the move of a file into place against the
// deletion of a model's folder, so a deleted model never comes back.

#include <mutex>

namespace shell::ml {

std::mutex& install_lock();

}  // namespace shell::ml
