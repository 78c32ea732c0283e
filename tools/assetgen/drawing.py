"""Pixel helpers the stages' shape modules share: a shape's integer parameters, a pixel put
that either wraps round sideways (a picture that repeats along x) or drops what falls off, and
an integer hash for grain and speckles, the same on every run."""


def int_param(p, key, default=None):
    """The shape's parameter `key` as an integer, or `default` where the source leaves it out."""
    return int(p[key]) if key in p else default


def put_wrapped(img, x, y, c):
    """One pixel; x wraps round the picture's width, a y off the picture is dropped."""
    H, W = img.shape[:2]
    if 0 <= y < H:
        img[y, x % W] = c


def put_clipped(img, x, y, c):
    """One pixel, dropped where it falls off the picture."""
    H, W = img.shape[:2]
    if 0 <= x < W and 0 <= y < H:
        img[y, x] = c


def grain_hash(x, y, seed, mix):
    """A small integer hash of a pixel; `mix` spreads the seed, so two stages' grains differ."""
    h = (x * 374761393 + y * 668265263 + seed * mix) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return h ^ (h >> 16)
