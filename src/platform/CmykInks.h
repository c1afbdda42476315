// The inks that JPEG and TIFF files store for the colours of a picture: through a CMYK output
// profile when one is given, else by the plain rule of complements.
#pragma once

#include <QByteArray>
#include <QRgb>

#include <cstdint>
#include <memory>

namespace tavomir {

// Whether an ICC profile describes the colours of files with that many components (1 grey,
// 3 RGB, 4 CMYK): another profile would make every reader show wrong colours.
bool ProfileFitsComponents(const QByteArray& profile, int components);

class TCmykInks {
public:
    // A profile that is no usable CMYK output profile is not used.
    explicit TCmykInks(const QByteArray& profile = {});
    ~TCmykInks();
    TCmykInks(TCmykInks&&) noexcept;
    TCmykInks& operator=(TCmykInks&&) noexcept;

    bool UsesProfile() const { return FTransform != nullptr; }
    // Four ink bytes (C, M, Y, K; 255 full ink) for each of count pixels.
    void Convert(const QRgb* pixels, int count, std::uint8_t* inks) const;

private:
    struct TTransformDeleter {
        void operator()(void* transform) const;
    };
    std::unique_ptr<void, TTransformDeleter> FTransform;
};

}  // namespace tavomir
