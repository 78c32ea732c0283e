#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class SoftwareRasterizer;

/// Writes the rasteriser's picture into a window's 32-bit pixels, each pixel a scale × scale
/// block, and after the first time only where the picture changed: it keeps the picture the
/// pixels hold and compares each row with it in runs of 32 pixels, so a sky that scrolls
/// sideways, a HUD or a still view costs a comparison rather than a write. What is written
/// goes with stores that bypass the caches (a window's frame is larger than they are and is
/// never read back here).
class ScaledPicture {
public:
    /// Writes from `base`, rows `pitch` bytes apart, red at bit `redShift` (RedShift): all of
    /// it when `whole` (the pixels are new, or hold something else), else what changed since
    /// the last call.
    void Write(const SoftwareRasterizer& raster, uint8_t* base, int pitch, int scale, int redShift,
               bool whole);
    /// Where red sits in a 32-bit pixel of this SDL pixel format (16 or 0); -1 for another format.
    static int RedShift(uint32_t format);

private:
    std::vector<uint32_t> row_;   // a run of a row at the scale, 16-byte aligned within
    std::vector<uint8_t> shown_;  // the rasteriser's picture the pixels hold
};

}  // namespace engine
