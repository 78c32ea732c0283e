"""Stage 3, sand and sea: the stage3 tileset, its tile table and its backdrop (a hot white sky,
the far sea with sails, near dunes). Course scripts of stage 3 take STAGE for their Course,
the decoration tiles by name, and the helpers below that set its pieces: palms and sand
castles of several tiles, piers on posts standing in the sea, sea rocks, crates, breaking
waves."""
from stage import Backdrop, Stage, Tiles

# Global tile ids of the stage3 tileset (a tile's id + 1).
CRATE, ROCK_TOP, ROCK, ROCK_TOP_LEFT, ROCK_TOP_RIGHT = 31, 32, 33, 34, 35
PIER_POST, SHELL, STARFISH, DUNE_GRASS, WAVE_A, WAVE_B = 36, 37, 38, 39, 40, 41
PALM = 42            # palm_0_0; the palm is 3 tiles wide and 4 high, row by row from the top
CASTLE = 54          # castle_0_0; 2 wide and 2 high

TILES = Tiles(
    top=1, top_left=2, top_right=3, earth=4,
    earth_bottom=7, earth_deep=8,
    s45_up=9, s45_down=10, s27_up=(11, 12), s27_down=(13, 14),
    s14_up=(23, 24, 25, 26), s14_down=(27, 28, 29, 30),
    plank=(16, 17, 18),
    water_top=19, water_top_2=20, water=21, water_deep=22,
)

S27_UP, S27_DOWN, S14_UP, S14_DOWN = TILES.s27_up, TILES.s27_down, TILES.s14_up, TILES.s14_down

STAGE = Stage(
    name="stage3",
    tileset="stage3",
    tiles=TILES,
    backdrops=[
        Backdrop("Sky", "stage3_sky/sky", 0, 0, -1.35, -300),
        Backdrop("Far Sea", "stage3_sky/sea_far", 0.25, 0.1, -1.63, -290),
        Backdrop("Near Dunes", "stage3_sky/dunes_near", 0.5, 0.2, -1.8, -280),
    ],
    backdrop_image="stage3_sky.png",
    backdrop_size=(480, 692),
)


def palm(c, col):
    """A palm standing on the ground with its trunk at column col (three tiles, four high)."""
    level = c.h[col]
    for row in range(4):
        for k in range(3):
            c.deco_at[(col - 1 + k, level + 3 - row)] = PALM + 3 * row + k


def castle(c, col):
    """A sand castle on the ground at columns col and col + 1."""
    level = c.h[col]
    for row in range(2):
        for k in range(2):
            c.deco_at[(col + k, level + 1 - row)] = CASTLE + 2 * row + k


def posts(c, first, n, level, every=3):
    """Pier posts under a deck at `level` over columns first .. first + n - 1, standing down
    into the sea (or to the map's bottom)."""
    for col in range(first + 1, first + n - 1, every):
        for lv in range(1, level):
            if (col, lv) not in c.deco_at:
                c.deco_at[(col, lv)] = PIER_POST


def pier(c, n, above, every=3):
    """A pier deck of one-way planks over the next n columns, `above` tiles over the ground
    here, on posts."""
    level = c.level + above
    c.planks.append((c.col, n, level))
    posts(c, c.col, n, level, every)
    return level


def rocks(c, first, n):
    """Draws the ground over columns first .. first + n - 1 as sea rock instead of sand."""
    for col in range(first, first + n):
        h = c.h[col]
        for lv in range(h):
            gid = ROCK
            if lv == h - 1:
                gid = ROCK_TOP_LEFT if col == first else ROCK_TOP_RIGHT if col == first + n - 1 else ROCK_TOP
            c.ground_at[(col, lv)] = gid


def crates(c, col, high):
    """A stack of `high` crates on the ground at column col (solid: the ground rises there)."""
    base = c.h[col]
    for k in range(high):
        c.ground_at[(col, base + k)] = CRATE
    c.h[col] = base + high


def waves(c, first, n, level):
    """Breaking waves along a stretch of sea whose surface is at `level` tiles."""
    for col in range(first, first + n - 1, 5):
        c.deco_at[(col, level - 1)] = WAVE_A
        c.deco_at[(col + 1, level - 1)] = WAVE_B
