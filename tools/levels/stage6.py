"""Stage 6, the crystal caves: the stage6 tileset, its tile table, its backdrop (the cave's
dark with faint crystal light, far walls studded with crystal, near pillars and drifting
motes) and the caves' pieces. Its tileset keeps stage 1's places for every kind a course
draws, so the table is the same; the caves' own tiles follow. Course scripts of stage 6 take
STAGE for their Course and dress the caves with the helpers here: roofs with crystals and
stalactites hanging from them, crystal clusters, mine rails with a cart, props and lanterns."""
from stage import Backdrop, Stage, Tiles
from tmx import prop

# Decoration standing on the ground (global tile ids of the stage6 tileset).
MUSHROOM, GLOW_MUSHROOM, SPROUT, STONE, NEEDLES, SIGN, STUMP = 23, 24, 25, 26, 27, 28, 29
# The caves' own pieces.
CRYSTAL_BIG, CRYSTAL_SMALL, CRYSTAL_HANG, STALACTITE, STALAGMITE = 38, 39, 40, 41, 42
RAIL, CART_LEFT, CART_RIGHT, LANTERN, MUSHROOMS, PROP_POST, PROP_BEAM, ROCK_CRYSTAL = 43, 44, 45, 46, 47, 48, 49, 50

TILES = Tiles(
    top=1, top_left=2, top_right=3, earth=4,
    earth_bottom=7, earth_deep=8,
    s45_up=9, s45_down=10, s27_up=(11, 12), s27_down=(13, 14), s14_up=(30, 31, 32, 33), s14_down=(34, 35, 36, 37),
    plank=(16, 17, 18),
    water_top=19, water_top_2=20, water=21, water_deep=22,
)

S27_UP, S27_DOWN, S14_UP, S14_DOWN = TILES.s27_up, TILES.s27_down, TILES.s14_up, TILES.s14_down

STAGE = Stage(
    name="stage6",
    tileset="stage6",
    tiles=TILES,
    backdrops=[
        Backdrop("Cave Dark", "stage6_sky/sky", 0, 0, -1.35, -300),
        Backdrop("Far Walls", "stage6_sky/walls_far", 0.1, 0.05, -1.5, -290),
        Backdrop("Near Pillars", "stage6_sky/pillars_near", 0.35, 0.1, -1.9, -280),
        Backdrop("Motes", "stage6_sky/motes", 0.6, 0.3, -1.35, -270, "-0.04, 0.03"),
    ],
    backdrop_image="stage6_sky.png",
    backdrop_size=(480, 1180),
)

# Dressing that sits on flat ground, for decorate(): the cave floor's mix.
FLOOR = (CRYSTAL_SMALL, STALAGMITE, NEEDLES, MUSHROOMS, STONE, CRYSTAL_BIG, SPROUT, GLOW_MUSHROOM, NEEDLES)


def roof(c, n, above, thick=3, every=4):
    """A cave's roof over the next n columns, its underside `above` tiles over the ground
    here, with crystals and stalactites hanging from it (every `every` columns, turn about)
    and rock set with crystal in its face. The hero needs `above` of 3 to walk under it; a
    running jump under a roof of 5 or less hits it."""
    col, low = c.col, c.level + above
    c.ceiling(n, above, thick=thick)
    for k in range(1, n - 1, every):
        c.tile(col + k, low - 1, STALACTITE if (col + k) % 3 else CRYSTAL_HANG)
    for k in range(2, n - 1, 5):
        c.tile(col + k, low, ROCK_CRYSTAL, layer="Ground")
    return low


def rails(c, first, n, cart=None):
    """Mine rails along the ground from column first, n long (decoration), with a cart
    standing on them at column `cart`."""
    for k in range(n):
        c.deco[first + k] = RAIL
    if cart is not None:
        c.deco[cart], c.deco[cart + 1] = CART_LEFT, CART_RIGHT


def mine_prop(c, col, tall):
    """A mine prop behind the way: two posts `tall` tiles high either side of column col with
    a beam across them and a lantern by one."""
    ground = c.h[col]
    for x in (col - 1, col + 2):
        for lv in range(ground, ground + tall):
            c.tile(x, lv, PROP_POST)
    for x in range(col - 1, col + 3):
        c.tile(x, ground + tall, PROP_BEAM)
    c.deco[col] = LANTERN


def on(c, level, dy=14):
    """dy pixels above a ledge or plank whose top is `level` tiles high, as a height above the
    ground at the next column (what put and fruit take)."""
    return (level - c.level) * 16 + dy


def ice_zone(c, first, n, level):
    """An "IceZone" over n columns from `first` whose surface is `level` tiles above the
    map's bottom: a frozen floor where the hero slides when he lets go (he reaches 30 pixels
    into it standing, it reaches 6 below the surface)."""
    c.put("IceZone", "", col=first + n / 2 - 0.5, y=level * 16 + 12, size=(n * 16, 36))


def shard(c, name, col, above):
    """A crystal shard hanging under a roof `above` tiles over the ground at column col: an
    icicle drawn as crystal, which falls when the hero passes under it and bursts on the
    ground. It hangs 5 pixels below the rock (touching it, it would shatter as it starts)."""
    c.put("Icicle", name, above * 16 - 12, [prop("sprite", "stage6_boss/shard"), prop("idle", "stage6_boss/shard"),
                                           prop("cracked", "stage6_boss/shard_cracked")], col=col)
