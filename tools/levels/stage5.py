"""Stage 5, the volcano: the stage5 tileset (black basalt under ash, slabs of basalt for planks,
lava where stage 1 has water), its tile table and its red sky, far cone, near crags and drifting
ash. Course scripts of stage 5 take STAGE for their Course and the decoration tiles by name."""
from course import T, prop, x_of
import stage1
from stage import Backdrop, Stage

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

# The tileset keeps stage 1's tile order, so the two tile tables are one.
TILES = stage1.TILES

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
    """Stage 5's view: the camera's strip follows the ground (the course's follow, with its
    framing: the hero's feet 0.96 above the view's bottom), and the ground starts seven tiles up,
    so the view never looks under the map."""
    c.follow = True
    c.camera_dy = 10
    c.level = 7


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
        c.deco_at[(first + n - 1, level)] = LAVAFALL_TOP if level == c.level - 1 else LAVAFALL
    return first


def fire(c, name, col=None, dy=0, y=None):
    c.put("Fire", name, dy, col=col, y=y)


def tree(c, col):
    """A charred tree two tiles high standing on the ground at col."""
    c.deco_at[(col, c.h[col])] = TREE_TRUNK
    c.deco_at[(col, c.h[col] + 1)] = TREE_TOP


def columns_behind(c, col, high):
    """Basalt columns standing behind the way at col: `high` tiles and a cap."""
    for k in range(high - 1):
        c.deco_at[(col, c.h[col] + k)] = COLUMN_BACK
    c.deco_at[(col, c.h[col] + high - 1)] = COLUMN_TOP_BACK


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


# ---- stretches the stage's levels share, each with its bot's marks ------------------------

PIT_TAKE_OFF = {2: 0.1, 3: 0.12, 4: 0.08}  # units short of a pit's edge a running jump clears it


def start(c, flat=14):
    """The level's start: the sign, the hero, the hammer on the way (gone for a hero who
    brings a weapon)."""
    c.deco[11] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.run(16, first=10)
    c.put("Hammer", "Hammer", 14, col=18)
    c.flat(flat)


def jump_pit(c, n, why=None, **lava):
    """A lava pit n tiles wide and the running jump over it."""
    c.jump(why or f"jump the {n}-tile pit", before=PIT_TAKE_OFF[n])
    lava_pit(c, n, **lava)


def flame(c, name, why="jump the flame"):
    """A flame on the ground ahead, jumped."""
    c.jump(why, before=0.36)
    fire(c, name)


def shaft(c, name, why="wait at the shaft for a rising slab to come level with the bank"):
    """A lava shaft three tiles wide at the foot of a cliff seven tiles high: slabs rise out of
    the lava every 2.5 s; the hero steps onto one as it comes level with the bank (the bot
    waits for that moment) and walks off at the top."""
    first = c.col
    c.wait_for(300, why, before=0.1, until=x_of(first + 3) + 0.5)
    lava_pit(c, 3, depth=3)
    c.put("PlatformSpawner", name, col=first + 1, y=(c.level - 3) * T - 10,
          props=[prop("platformPrefab", "SpawnedSlab"), prop("delay", 2.5)])
    c.step(7)


def bobbers(c, name, n_slabs, why, every=4):
    """A lava lake with one-way slabs bobbing over it, one every four tiles (or `every`): the
    hero hops from slab to slab. The bot waits on the bank for the slabs to stand right, then
    hops."""
    width = every * n_slabs + 3
    first = c.col
    c.wait_for(300, f"wait on the bank for the slabs over the {why} to stand right", before=0.26,
               until=x_of(first + width) + 0.4)
    c.jump("hop onto the first slab", before=0.2, x=x_of(first))
    for k in range(n_slabs):
        col = first + 2 + every * k
        c.platform("OneWaySlab", f"{name} {k + 1}", col + 0.5, c.level * T - 4, [(0, 0), (0, 40)],
                   [prop("speed", 0.4), prop("waitTime", 0.4)])
        c.jump(f"hop from slab {k + 1}", before=0.1 if k < n_slabs - 1 else 0.06, x=x_of(col + 2))
    lava_pit(c, width, depth=3)


def blob_pit(c, name):
    """A pit four tiles wide with a lava blob bouncing out of it: wait for it to drop, then
    jump."""
    first = c.col
    c.wait_for(240, "wait at the edge for the lava blob to drop", before=0.3, until=x_of(first + 4) + 0.6)
    c.jump("jump the blob's pit", before=0.05, x=x_of(first))
    lava_pit(c, 4, depth=3, floor=c.level - 6)
    c.put("LavaBlob", name, col=first + 1.5, y=(c.level - 6) * T)


def snake_ledge(c, name):
    """A ledge three tiles up with a snake on it: it spits its wavy shot as it comes into view;
    throw at it, and jump the shot."""
    c.jump("jump up the ledge (three tiles)", before=0.5)
    c.step(3)
    c.throw("throw at the snake", before=3.0, x=x_of(c.col + 26))
    c.throw("and again", before=2.2, x=x_of(c.col + 26))
    c.jump("jump the snake's wavy shot, spat as it came into view", before=1.85, x=x_of(c.col + 26))
    c.flat(26)
    c.put("Snake", name, 0)


def bat(c, name, props=()):
    """A bat hovering ahead that swoops once in view: two throws."""
    c.put("Bat", name, 70, list(props), col=c.col + 22)
    c.throw("throw at the bat as it swoops", before=3.0, x=x_of(c.col + 22))
    c.throw("and again", before=2.2, x=x_of(c.col + 22))


def blocked_passage(c, length=36):
    """The fork: basalt blocks close a passage two tiles high (the fireball's way), its roof the
    high road, which the bot jumps onto. Returns the roof's first column and its surface
    (pixels above the map's bottom); the course places what lies on and under it."""
    fork = c.col + 4
    roof = (c.level + 3) * T
    c.jump("jump up onto the roof of the passage: the high road", before=0.5, x=x_of(fork))
    c.ceilings.append((fork, length, c.level + 2, 1))
    c.put("BasaltBlock", "Block 1", 0, col=fork + 3)
    return fork, roof
