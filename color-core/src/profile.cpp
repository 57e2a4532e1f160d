/*
 * Builds Profile objects on top of Little CMS, either from the bytes of an ICC file or from a
 * handle the library already holds. profile_from_icc checks the size, opens the data, refuses
 * classes and colour spaces it does not support, and keeps a copy of the bytes with the white and
 * the name. wrap_library_profile works the other way and has the library encode the handle. Each
 * constructed Profile takes a fresh id, and its black point can be cached later, under a mutex,
 * although the object is const.
 */
#include "color-core/profile.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/white_space.hpp"
#include "library_errors.hpp"
#include "platform/utf8.hpp"

namespace color_core {

namespace {

constexpr std::size_t kMaxNameChars = 256;

// Relaxed order is enough: the ids need to differ, but they order no other memory.
std::uint64_t next_profile_id() {
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

// Call this on the thread whose library call just failed, since take_error reads that thread's
// error.
tl::unexpected<ColorError> unreadable(const char* fallback) {
    return tl::unexpected(ColorError{ColorError::ProfileUnreadable{library::take_error(fallback)}});
}

// The record of a multi-localised text: the first English one, else the first.
std::optional<std::string> description_of(cmsHPROFILE profile) {
    // The tag belongs to the open profile, so it is not freed here.
    const auto* mlu = static_cast<const cmsMLU*>(cmsReadTag(profile, cmsSigProfileDescriptionTag));
    if (mlu == nullptr) return std::nullopt;
    const cmsUInt32Number records = cmsMLUtranslationsCount(mlu);
    char language[3] = {}, country[3] = {};
    for (cmsUInt32Number i = 0; i < records; ++i) {
        char l[3] = {}, c[3] = {};
        if (!cmsMLUtranslationsCodes(mlu, i, l, c)) continue;
        const bool english = l[0] == 'e' && l[1] == 'n';
        // Record 0 is the fallback that a later English record replaces. Three bytes are copied to
        // bring the closing zero along.
        if (i == 0 || english) std::copy(l, l + 3, language), std::copy(c, c + 3, country);
        if (english) break;
    }
    // The first call, without a buffer, asks for the size in bytes. That size includes the closing
    // zero, which is stripped from the text further down.
    const cmsUInt32Number bytes = cmsMLUgetWide(mlu, language, country, nullptr, 0);
    if (bytes == 0) return std::nullopt;
    std::wstring wide(bytes / sizeof(wchar_t), L'\0');
    cmsMLUgetWide(mlu, language, country, wide.data(), bytes);
    std::string utf8;
    for (const wchar_t w : wide) {
        const auto cp = static_cast<std::uint32_t>(w);
        // A surrogate such as 0xD800 or a number above 0x10FFFF is no Unicode character and
        // becomes U+FFFD, so the name stays valid UTF-8.
        platform::append_utf8(utf8, cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF) ? cp : 0xFFFD);
    }
    std::string_view text = utf8;
    while (!text.empty() && text.front() == '\0') text.remove_prefix(1);
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    std::string name(platform::utf8_prefix(platform::trim_white_space(text), kMaxNameChars));
    if (name.empty()) return std::nullopt;
    return name;
}

Xyz media_white(cmsHPROFILE profile) {
    const auto* w = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaWhitePointTag));
    // The comparisons are negated so that NaN fails them as well. A white written on a scale of
    // 100 has Y 100, is not below 2, and gives kD50White.
    if (w == nullptr || !(w->X > 0) || !(w->Z > 0) || !(w->Y > 0.1) || !(w->Y < 2)) return kD50White;
    return {static_cast<float>(w->X), static_cast<float>(w->Y), static_cast<float>(w->Z)};
}

// A signature of the profile's header, read from its bytes as a number: the library's
// enumerations cannot hold every value a file may carry there.
std::uint32_t header_signature(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // ICC numbers are big-endian: the bytes 52 47 42 20 (hex) give 0x52474220, which is
    // cmsSigRgbData.
    return std::uint32_t(bytes[offset]) << 24 | std::uint32_t(bytes[offset + 1]) << 16 |
           std::uint32_t(bytes[offset + 2]) << 8 | std::uint32_t(bytes[offset + 3]);
}

std::optional<ColorSpaceKind> device_space(std::uint32_t signature) {
    switch (signature) {
        case cmsSigGrayData: return ColorSpaceKind::Gray;
        case cmsSigRgbData: return ColorSpaceKind::Rgb;
        case cmsSigCmykData: return ColorSpaceKind::Cmyk;
        default: return std::nullopt;
    }
}

}  // namespace

// Takes over the handle. A failed open is passed through here as well, so the handle may be null
// and the deleter checks for that.
LibraryProfile own_library_profile(cmsHPROFILE profile) {
    return LibraryProfile(profile, [](void* p) {
        if (p != nullptr) cmsCloseProfile(p);
    });
}

Profile::Profile(ProfileKind kind_, LibraryProfile icc_, std::optional<std::string> name_,
                 std::shared_ptr<const std::vector<std::uint8_t>> icc_bytes_, Xyz white_, ColorSpaceKind space_)
    : kind(kind_), icc(std::move(icc_)), name(std::move(name_)), id(next_profile_id()),
      icc_bytes(std::move(icc_bytes_)), white(white_), space(space_) {}

// Ignores the id, the kind, the white and the cached black point. Two profiles that both lack
// bytes are equal when space and name match; if just one lacks them, they differ.
bool Profile::same_content(const Profile& other) const {
    if (space != other.space || name != other.name) return false;
    if (!icc_bytes || !other.icc_bytes) return !icc_bytes && !other.icc_bytes;
    return *icc_bytes == *other.icc_bytes;
}

std::optional<float> Profile::cached_black_point() const {
    std::lock_guard lock(black_point_mutex_);
    return black_point_;
}

void Profile::cache_black_point(float y) const {
    std::lock_guard lock(black_point_mutex_);
    black_point_ = y;
}

tl::expected<SharedProfile, ColorError> profile_from_icc(std::span<const std::uint8_t> bytes) {
    // A profile of exactly kProfileByteLimit bytes is refused too.
    if (bytes.size() >= kProfileByteLimit) {
        return tl::unexpected(ColorError{ColorError::ProfileTooLarge{kProfileByteLimit}});
    }
    // Without this, a failure that logs nothing could be reported with the text of an earlier
    // error.
    library::clear_error();
    LibraryProfile parsed =
        own_library_profile(cmsOpenProfileFromMem(bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
    if (!parsed) return unreadable("the data is not an ICC profile");
    cmsHPROFILE h = parsed.get();
    // Offsets of the header's profile class, data colour space and connection space; a
    // profile the library read holds its whole header.
    const std::uint32_t cls = header_signature(bytes, 12);
    const auto space = device_space(header_signature(bytes, 16));
    const std::uint32_t pcs = header_signature(bytes, 20);
    const bool refused_class = cls == cmsSigLinkClass || cls == cmsSigAbstractClass || cls == cmsSigNamedColorClass;
    if (refused_class || (pcs != cmsSigXYZData && pcs != cmsSigLabData) || !space) {
        return tl::unexpected(ColorError{ColorError::UnsupportedColorSpace{}});
    }
    // The Profile must not depend on the caller's span, which may go away after this call.
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    const Xyz white = media_white(h);
    auto name = description_of(h);
    return std::make_shared<const Profile>(ProfileKind::Icc, std::move(parsed), std::move(name), std::move(copy), white,
                                           *space);
}

SharedProfile wrap_library_profile(LibraryProfile profile, std::string name) {
    // Borrowed from `profile`, which stays the owner until it is moved into the new Profile below.
    cmsHPROFILE h = profile.get();
    std::shared_ptr<const std::vector<std::uint8_t>> encoded;
    cmsUInt32Number size = 0;
    // The first call learns the size, the second writes the bytes. If either fails, `encoded`
    // stays null and same_content falls back on space and name.
    if (cmsSaveProfileToMem(h, nullptr, &size) && size > 0) {
        std::vector<std::uint8_t> bytes(size);
        if (cmsSaveProfileToMem(h, bytes.data(), &size)) {
            encoded = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
        }
    }
    const cmsColorSpaceSignature data = cmsGetColorSpace(h);
    // Nothing is refused here, unlike in profile_from_icc: a space that is neither gray nor CMYK
    // is recorded as RGB.
    const ColorSpaceKind space = data == cmsSigGrayData   ? ColorSpaceKind::Gray
                                 : data == cmsSigCmykData ? ColorSpaceKind::Cmyk
                                                          : ColorSpaceKind::Rgb;
    return std::make_shared<const Profile>(ProfileKind::Icc, std::move(profile), std::move(name), std::move(encoded),
                                           kD50White, space);
}

}  // namespace color_core
