#include "x_find.hpp"

#include <cstring>

namespace shell::testing {

::Window find_named(Display* d, ::Window parent, const char* title) {
    ::Window root = 0;
    ::Window up = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(d, parent, &root, &up, &children, &count) == 0) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        char* name = nullptr;
        if (XFetchName(d, children[i], &name) != 0 && name != nullptr) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
        if (found == 0) found = find_named(d, children[i], title);
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace shell::testing
