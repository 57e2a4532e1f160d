#pragma once
// Action descriptors built in code: a number, a descriptor of a class and its items, and a
// descriptor as the value of another's item.

#include <string>
#include <utility>
#include <vector>

#include "pictures/psd/descriptor.hpp"
#include "platform/box.hpp"

namespace pictures::testing {

inline pictures::psd::DescriptorValue num(double v) {
    return pictures::psd::DescriptorValue{pictures::psd::value::Double{v}};
}

inline pictures::psd::DescriptorValue boxed(pictures::psd::Descriptor d) {
    return pictures::psd::DescriptorValue{platform::Box<pictures::psd::Descriptor>(std::move(d))};
}

inline pictures::psd::Descriptor descriptor(const char* class_id,
                                            std::vector<std::pair<std::string, pictures::psd::DescriptorValue>> items) {
    pictures::psd::Descriptor d;
    d.class_id = pictures::psd::byte_string(class_id);
    for (auto& [k, v] : items) d.items.emplace_back(pictures::psd::byte_string(k), std::move(v));
    return d;
}

}  // namespace pictures::testing
