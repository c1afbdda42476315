// The inks of a picture's colours, through lcms2 when a CMYK profile is given.
#include "platform/CmykInks.h"

#include <lcms2.h>

#include "platform/ImageWriters.h"

namespace tavomir {

namespace {

// sRGB to the inks of a CMYK profile; none when the profile is no usable CMYK output profile.
void* CmykTransform(const QByteArray& profile) {
    // An empty profile gives a null transform, which sends Convert to RgbToCmykInks.
    if (profile.isEmpty()) return nullptr;
    cmsHPROFILE output = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    if (!output) return nullptr;
    cmsHPROFILE input = cmsCreate_sRGBProfile();
    cmsHTRANSFORM transform = nullptr;
    // Checked because Convert's callers get four bytes a pixel: an RGB or grey profile leaves the
    // transform null. A QRgb is 0xAARRGGBB, which a little-endian machine stores as the bytes B,
    // G, R, A, hence TYPE_BGRA_8.
    if (cmsGetColorSpace(output) == cmsSigCmykData)
        transform = cmsCreateTransform(input, TYPE_BGRA_8, output, TYPE_CMYK_8, INTENT_PERCEPTUAL, 0);
    // An lcms2 transform does not need its profiles once it is made, so both are closed here
    // whether or not it was.
    cmsCloseProfile(input);
    cmsCloseProfile(output);
    return transform;
}

}  // namespace

bool ProfileFitsComponents(const QByteArray& profile, int components) {
    cmsHPROFILE handle = cmsOpenProfileFromMem(profile.constData(), cmsUInt32Number(profile.size()));
    if (!handle) return false;
    const cmsColorSpaceSignature space = cmsGetColorSpace(handle);
    cmsCloseProfile(handle);
    if (components == 4) return space == cmsSigCmykData;
    if (components == 1) return space == cmsSigGrayData;
    // Every count other than 4 and 1 is held to RGB.
    return space == cmsSigRgbData;
}

void TCmykInks::TTransformDeleter::operator()(void* transform) const { cmsDeleteTransform(transform); }

TCmykInks::TCmykInks(const QByteArray& profile) : FTransform(CmykTransform(profile)) {}
TCmykInks::~TCmykInks() = default;
// The moved-from object is left with a null transform, so it converts by the plain rule.
TCmykInks::TCmykInks(TCmykInks&&) noexcept = default;
TCmykInks& TCmykInks::operator=(TCmykInks&&) noexcept = default;

void TCmykInks::Convert(const QRgb* pixels, int count, std::uint8_t* inks) const {
    if (FTransform) {
        cmsDoTransform(FTransform.get(), pixels, inks, cmsUInt32Number(count));
        return;
    }
    // The output pointer moves four bytes a pixel, so inks must have room for 4 * count bytes.
    for (int index = 0; index < count; ++index, inks += 4) RgbToCmykInks(pixels[index], inks);
}

}  // namespace tavomir
