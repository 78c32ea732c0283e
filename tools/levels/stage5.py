"""Stage 5, the volcano: the stage5 tileset (black basalt under ash, slabs of basalt for planks,
lava where stage 1 has water), its tile table and its red sky, far cone, near crags and drifting
ash. Course scripts of stage 5 take STAGE for their Course and the decoration tiles by name."""
from course import T
from stage import Backdrop, Stage, Tiles

# Decoration standing on the ground (global tile ids of the stage5 tileset): a glowing crack,
# a smoking vent, a charred stump, a basalt rock, ash tufts, a warning sign, bones.
CRACK, VENT, STUMP, ROCK, TUFT, SIGN, BONES = 23, 24, 25, 26, 27, 28, 29
# Stage 5's own pieces: basalt columns (solid, to stand on: top and shaft), the same behind
# the way (drawn only), a lava fall's lip and stream, a charred tree's crown and trunk, cracks
# glowing down a rock face, obsidian shards.
COLUMN_TOP, COLUMN = 38, 39
COLUMN_TOP_BACK, COLUMN_BACK = 40, 41
LAVAFALL_TOP, LAVAFALL = 42, 43
TREE_TOP, TREE_TRUNK = 44, 45
CRACK_WALL, OBSIDIAN = 46, 47

TILES = Tiles(
    top=1, top_left=2, top_right=3, earth=4,
    earth_bottom=7, earth_deep=8,
    s45_up=9, s45_down=10, s27_up=(11, 12), s27_down=(13, 14), s14_up=(30, 31, 32, 33), s14_down=(34, 35, 36, 37),
    plank=(16, 17, 18),
    water_top=19, water_top_2=20, water=21, water_deep=22,
)

S27_UP, S27_DOWN, S14_UP, S14_DOWN = TILES.s27_up, TILES.s27_down, TILES.s14_up, TILES.s14_down

STAGE = Stage(
    name="stage5",
    tileset="stage5",
    tiles=TILES,
    backdrops=[
        Backdrop("Sky", "stage5_sky/sky", 0, 0, -1.35, -300),
        Backdrop("Far Cone", "stage5_sky/cone_far", 0.25, 0.25, -0.8, -290),
        Backdrop("Near Crags", "stage5_sky/crags_near", 0.5, 0.5, -0.95, -280),
        Backdrop("Ash", "stage5_sky/ash", 0.6, 0.6, -1.35, -270, "-0.12, -0.2"),
    ],
    backdrop_image="stage5_sky.png",
    backdrop_size=(480, 813),
)


def frame(c):
    """Stage 5's view: the ground starts seven tiles up (so the view, which shows 0.85 below
    the hero's feet, never looks under the map), the camera's strip follows the ground three
    tiles below its surface (steps of up to three tiles lift the view with the hero) and the
    camera target stands just above his feet."""
    c.level = 7
    c.strip_below = 3
    c.camera_dy = 5


def lava_pit(c, n, depth=2, floor=0):
    """A pit n tiles wide with lava `depth` tiles below the banks, a lava fall pouring from the
    far bank's face into it, and a `LavaZone` along its surface: touching the lava burns the
    hero. With a floor (tiles above the map's bottom, below the surface) the pit has ground
    under the lava, for a lava blob to bounce on."""
    first = c.col
    surface = max(1, c.level - depth)
    c.water.append((first, n, surface))
    c.pit(n)
    if floor:
        for k in range(first, first + n):
            c.h[k] = floor
    c.put("LavaZone", "", col=first + n / 2 - 0.5, y=surface * T - 8, size=(n * T, 16))
    for level in range(max(surface, floor), c.level):
        c.deco_cells[(first + n - 1, level)] = LAVAFALL_TOP if level == c.level - 1 else LAVAFALL
    return first


def fire(c, name, col=None, dy=0, y=None):
    c.put("Fire", name, dy, col=col, y=y)


def tree(c, col):
    """A charred tree two tiles high standing on the ground at col."""
    c.deco_cells[(col, c.h[col])] = TREE_TRUNK
    c.deco_cells[(col, c.h[col] + 1)] = TREE_TOP


def columns_behind(c, col, high):
    """Basalt columns standing behind the way at col: `high` tiles and a cap."""
    for k in range(high - 1):
        c.deco_cells[(col, c.h[col] + k)] = COLUMN_BACK
    c.deco_cells[(col, c.h[col] + high - 1)] = COLUMN_TOP_BACK


def dress(c):
    """Cracks, vents, stumps, rocks, tufts, bones and obsidian on the ground; charred trees and
    basalt columns behind the way: some on every screen, none on a slope, in a pit or under a
    placed object."""
    pieces = [CRACK, VENT, TUFT, ROCK, STUMP, BONES, CRACK, OBSIDIAN]
    taken = {int(o["col"]) for o in c.objects}
    lava = {k for first, n, _ in c.water for k in range(first, first + n)}
    level = int(c.name[-1])  # each level its own spacing, so no two open alike
    for k, col in enumerate(range(13 + 2 * level, c.col - 60, 7 + level)):
        if c.h[col] and col not in c.slope and col not in taken and col not in lava:
            c.deco[col] = pieces[(k + 3 * level) % len(pieces)]
    for k, col in enumerate(range(18 + 4 * level, c.col - 60, 27 + 2 * level)):
        if c.h[col] and col not in c.slope and col not in lava and c.h[col] < 14:
            if k % 2:
                tree(c, col)
            else:
                columns_behind(c, col, 2 + k % 3)
