"""Stage 4, snow and ice: the stage4 tileset, its tile table, its backdrop (a cold grey-blue
sky, far snowy peaks, near pines on drifts and falling snow) and the stage's pieces. Its tileset
keeps stage 1's places for every kind a course draws, so the table has the same shape; the
stage's own tiles follow (clear ice, ice blocks, the icicle roof, the frozen fall, tall pines, a
snowman, snow caps). Course scripts of stage 4 take STAGE for their Course and lay ice with the
helpers here: every stretch drawn in clear ice carries an "IceZone" over it, so what looks
glassy is what is slippery."""
from stage import Backdrop, Stage, Tiles

# Decoration standing on the ground (global tile ids of the stage4 tileset).
PINE_SMALL, CRYSTAL, DRIFT, ROCK, TUFT, SIGN, FENCE = 23, 24, 25, 26, 27, 28, 29
# The stage's own pieces.
ICE_TOP, ICE_TOP_LEFT, ICE_TOP_RIGHT, ICE_BLOCK = 38, 39, 40, 41
ICE45_UP, ICE45_DOWN, ICE27_UP, ICE27_DOWN = 42, 43, (44, 45), (46, 47)
ICICLE_ROOF, FALL_TOP, FALL, FALL_FOOT = 48, 49, 50, 51
PINE_TOP, PINE_MIDDLE, PINE_TRUNK, SNOWMAN, SNOW_CAP = 52, 53, 54, 55, 56

TILES = Tiles(
    top=1, top_left=2, top_right=3, earth=4,
    earth_bottom=7, earth_deep=8,
    s45_up=9, s45_down=10, s27_up=(11, 12), s27_down=(13, 14), s14_up=(30, 31, 32, 33), s14_down=(34, 35, 36, 37),
    plank=(16, 17, 18),
    water_top=19, water_top_2=20, water=21, water_deep=22,
)

S27_UP, S27_DOWN, S14_UP, S14_DOWN = TILES.s27_up, TILES.s27_down, TILES.s14_up, TILES.s14_down

STAGE = Stage(
    name="stage4",
    tileset="stage4",
    tiles=TILES,
    backdrops=[
        Backdrop("Sky", "stage4_sky/sky", 0, 0, -1.35, -300),
        Backdrop("Far Peaks", "stage4_sky/peaks_far", 0.15, 0.05, -0.5, -290),
        Backdrop("Near Pines", "stage4_sky/pines_near", 0.4, 0.12, -1.32, -280),
        Backdrop("Falling Snow", "stage4_sky/snow", 0.7, 0.4, -1.35, -270, "0.1, -0.3"),
    ],
    backdrop_image="stage4_sky.png",
    backdrop_size=(480, 833),
)

# Dressing for decorate(): the snowfield's mix.
FIELD = (DRIFT, PINE_SMALL, TUFT, ROCK, DRIFT, CRYSTAL, SNOWMAN, PINE_SMALL, TUFT)

ZONE_DEPTH = 6    # pixels the ice zone reaches below the ice's surface
ZONE_HEIGHT = 30  # pixels it reaches above it: the hero's box while he stands there


def ice_zone(c, first, n, level):
    """An "IceZone" over n columns from `first` whose surface is `level` tiles above the map's
    bottom: the hero inside it slides four times as far when he lets go."""
    c.put("IceZone", "", col=first + n / 2 - 0.5, y=level * 16 + (ZONE_HEIGHT - ZONE_DEPTH) / 2,
          size=(n * 16, ZONE_HEIGHT + ZONE_DEPTH))


def ice(c, n):
    """Flat ground n columns long whose top is clear ice, and its ice zone."""
    first = c.col
    c.flat(n)
    for k in range(n):
        gid = ICE_TOP_LEFT if k == 0 and c.h[first - 1] < c.level else ICE_TOP
        c.tile(first + k, c.level - 1, gid, layer="Ground")
    ice_zone(c, first, n, c.level)


def ice_slope(c, up, tiles=None):
    """An ice slope on the next columns (45 degrees one tile, or the two tiles of 27) and its
    zone, reaching from its foot to its top."""
    first, low = c.col, c.level if up else c.level - 1
    if tiles is None:
        c.slope45(up)
        c.slope[first] = (c.slope[first][0], ICE45_UP if up else ICE45_DOWN)
    else:
        c.slope_tiles(tiles, up)
        for k in range(len(tiles)):
            c.slope[first + k] = (c.slope[first + k][0], tiles[k])
    n = c.col - first
    c.put("IceZone", "", col=first + n / 2 - 0.5, y=low * 16 + (16 + ZONE_HEIGHT - ZONE_DEPTH) / 2,
          size=(n * 16, 16 + ZONE_HEIGHT + ZONE_DEPTH))


def ice_blocks(c, col, level, n=1, high=1):
    """A stack of ice blocks n wide and `high` tall standing on `level` at column col: solid,
    their tops slippery."""
    for k in range(n):
        for h in range(high):
            c.tile(col + k, level + h, ICE_BLOCK, layer="Ground")
    ice_zone(c, col, n, level + high)


def pine(c, col, tall=1):
    """A tall snowy pine behind the way at column col: trunk, `tall` middles and its top."""
    ground = c.h[col]
    c.tile(col, ground, PINE_TRUNK)
    for k in range(tall):
        c.tile(col, ground + 1 + k, PINE_MIDDLE)
    c.tile(col, ground + 1 + tall, PINE_TOP)


def frozen_fall(c, col, top, bottom):
    """A frozen waterfall down the face at column col from level `top` to the ground at
    `bottom` (drawn only)."""
    c.tile(col, top, FALL_TOP)
    for lv in range(bottom + 1, top):
        c.tile(col, lv, FALL)
    c.tile(col, bottom, FALL_FOOT)


def icicle_roof(c, first, n, level):
    """Icicles grown long under a roof whose underside is `level` tiles up, n columns from first."""
    for k in range(n):
        c.tile(first + k, level - 1, ICICLE_ROOF)
