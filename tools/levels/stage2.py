"""Stage 2, the forest at dusk: the stage2 tileset, its tile table, its backdrop (a violet sky
with a low moon, the far forest, near trunks and drifting fireflies) and the forest's pieces.
Its tileset keeps stage 1's places for every kind a course draws, so the table is the same;
the forest's own tiles follow. Course scripts of stage 2 start with course() (the stage's map,
view and opening) and draw branches (a trunk, a one-way branch, a canopy over it), stairs of
branches over drops, ponds, springboard banks, logs, hidden eggs, the exit and the dressing
with the helpers here."""
import stage1
from course import T, Course, decorate, prop, run_out, x_of
from stage import Backdrop, Stage

# Decoration standing on the ground (global tile ids of the stage2 tileset).
MUSHROOM, GLOW_MUSHROOM, FERN, STONE, TUFT, SIGN, STUMP = 23, 24, 25, 26, 27, 28, 29
# The forest's own pieces.
TRUNK, TRUNK_KNOT, TRUNK_ROOTS = 38, 39, 40
CANOPY, CANOPY_LEFT, CANOPY_RIGHT, CANOPY_FRINGE = 41, 42, 43, 44
LOG, LOG_LEFT, LOG_RIGHT = 45, 46, 47
ROOT, MOSS_HANG, VINE = 48, 49, 50

TILES = stage1.TILES  # the stage2 tileset keeps stage 1's places for every kind

S27_UP, S27_DOWN, S14_UP, S14_DOWN = TILES.s27_up, TILES.s27_down, TILES.s14_up, TILES.s14_down

STAGE = Stage(
    name="stage2",
    tileset="stage2",
    tiles=TILES,
    backdrops=[
        Backdrop("Sky", "stage2_sky/sky", 0, 0, -1.35, -300),
        Backdrop("Far Trees", "stage2_sky/trees_far", 0.1, 0.05, -1.6, -290),
        Backdrop("Near Trunks", "stage2_sky/trunks_near", 0.35, 0.1, -1.75, -280),
        Backdrop("Fireflies", "stage2_sky/fireflies", 0.6, 0.3, -1.35, -270, "-0.06, 0.04"),
    ],
    backdrop_image="stage2_sky.png",
    backdrop_size=(480, 1093),
)

# Dressing that sits on flat ground, for decorate(): the forest floor's mix.
FLOOR = (FERN, MUSHROOM, TUFT, STONE, GLOW_MUSHROOM, STUMP, ROOT, FERN, TUFT)
FLOOR_LEVEL = 8  # the forest floor's height in tiles: earth enough below the view's bottom


def course(name, height):
    """A stage-2 course as every level starts it: a map `height` tiles high, the floor 8 tiles
    thick, the view following the ground with the hero's feet 0.85 above its bottom edge, a
    sign, the hero, and a hammer for a hero who comes without a weapon (it goes if he holds
    one)."""
    c = Course(name, STAGE, height=height)
    c.camera_dy = 5
    c.level = FLOOR_LEVEL
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.put("Hammer", "Hammer", 14, col=16)
    return c


def dress(c, last, every=19):
    """Trees behind the way up to `last` and the floor's dressing along the whole map."""
    forest(c, 30, last - 10, every=every)
    decorate(c, [(x, FLOOR[x % len(FLOOR)]) for x in range(14, c.col, 5)])


def pond(c, name, width=7):
    """A pond crossed on a branch, a frog waiting on its far bank: two throws (its helmet
    takes the first)."""
    c.jump("jump up onto the branch over the pond", before=0.32, held=12, x=x_of(c.col + 1))
    p = branch(c, c.col + 1, width + 3, 3)
    c.view(p + 1, col=c.col)
    c.flat(2)
    c.pit(width, water=True)
    c.flat(1)
    c.view(col=c.col)
    c.throw("throw at the frog on the far bank", before=2.82, x=x_of(c.col + 8))
    c.throw("and again, close in: the helmet took the first", before=1.08, x=x_of(c.col + 8))
    c.put("Frog", name, 0, col=c.col + 8)


def branch(c, col, n, above, trunk=True, canopy=True, moss=True):
    """A one-way branch n tiles long from column col, `above` tiles over the ground there:
    the trunk it grows from stands at its left end (from the ground up through the canopy),
    the canopy rides two tiles over it, moss hangs below. The hero jumps up through it."""
    ground = c.h[col - 1] if col - 1 < len(c.h) and c.h[col - 1] else c.level
    level = ground + above
    c.planks.append((col, n, level))
    if trunk:
        top = level + 3
        for lv in range(ground, top):
            gid = TRUNK_ROOTS if lv == ground else TRUNK_KNOT if lv == level else TRUNK
            c.tile(col - 1, lv, gid)
    if canopy:
        for k in range(-1, n + 1):
            gid = CANOPY_LEFT if k == -1 else CANOPY_RIGHT if k == n else CANOPY
            c.tile(col + k, level + 3, gid)
            c.tile(col + k, level + 2, CANOPY_FRINGE)
    if moss:
        for k in range(1, n - 1, 3):
            c.tile(col + k, level - 1, MOSS_HANG if k % 2 else VINE)
    return level


def spider(c, name, col, top, bottom, props=()):
    """A spider hanging at column col between heights top and bottom (pixels above the map's
    bottom), from a branch or the canopy; with moveByTrigger it hangs still at the top until
    the hero comes near."""
    c.put("", f"{name} Top", col=col, y=top)
    c.put("", f"{name} Bottom", col=col, y=bottom)
    c.put("Spider", name, col=col, y=top,
          props=[("upPos", f"{name} Top", "object"), ("downPos", f"{name} Bottom", "object"), *props])


def spider_hill(c, name):
    """A hill climbed on two 27-degree slopes and a step of three, with a spider waiting on its
    thread over the top (moveByTrigger: it drops when the hero is near, too slowly to catch one
    who keeps running) and a fruit before it. Returns the spider's column."""
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(6)
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(10); c.fruit(); c.flat(6)
    col = c.col + 6
    spider(c, name, col, (c.level + 7) * T, c.level * T + 8, [prop("moveByTrigger", True)])
    return col


def on(level, dy=14):
    """The height in pixels over the map's bottom of a point dy pixels above a branch or ledge
    whose top is `level` tiles high: where a fruit or an enemy stands on it (put's y), over
    ground or over a drop alike."""
    return level * 16 + dy


def stairs(c, count, rise=3, length=8, why="up through the next branch"):
    """Branches stacked over a drop, each `rise` tiles above the last, starting where the one
    below ends; the hero jumps up through each from the one below. Leaves c.col where the
    first starts and returns the top branch's standing height (tiles) and its last column."""
    col, level = c.col, c.level
    for k in range(count):
        first = col + k * (length - 1)
        if k:
            c.jump(why, before=0.3, held=12, x=x_of(first))
        b = branch(c, first, length, level - c.level + rise * (k + 1) - 1, trunk=False)
        c.view(b + 1, col=first - 1)
    return b + 1, col + (count - 1) * (length - 1) + length - 1


def log(c, n):
    """A fallen log n tiles long lying on the ground from the next column: solid, 0.1 high,
    walked over with a hop or stood on. Runs the ground on under it."""
    col = c.col
    c.flat(n)
    for k in range(n):
        gid = LOG_LEFT if k == 0 else LOG_RIGHT if k == n - 1 else LOG
        c.tile(col + k, c.level, gid, layer="Ground")


def tree(c, col, tall):
    """A tree standing behind the way at column col: its trunk from the ground up `tall` tiles,
    roots at its foot and a crown of canopy three tiles wide on top (no collision)."""
    ground = c.h[col]
    for lv in range(ground, ground + tall):
        c.tile(col, lv, TRUNK_ROOTS if lv == ground else TRUNK)
    top = ground + tall
    for k in (-1, 0, 1):
        c.tile(col + k, top, CANOPY_LEFT if k < 0 else CANOPY_RIGHT if k > 0 else CANOPY)
        c.tile(col + k, top - 1, CANOPY_FRINGE)


def forest(c, first, last, every=23, tall=9):
    """Trees behind the way every `every` columns from first to last, where the ground is flat
    for three columns and nothing else is drawn there."""
    taken = set(c.deco_at) | set(c.ground_at) | {(col, lv) for col, lv, _, _ in c.tiles}
    near_plank = set()
    for start, n, _ in c.planks:
        near_plank.update(range(start - 3, start + n + 3))
    for col in range(first, last, every):
        if col + 1 >= len(c.h) or not c.h[col] or col in near_plank:
            continue
        if not (c.h[col - 1] == c.h[col] == c.h[col + 1]) or any(x in c.slope for x in (col - 1, col, col + 1)):
            continue
        height = tall + (col * 7) % 4
        if any((col + k, c.h[col] + lv) in taken for k in (-1, 0, 1) for lv in range(height + 1)):
            continue
        tree(c, col, height)


def hidden_egg(c, name, col, content):
    """An egg off the main way that shows only when the hero jumps from the ground in the
    zone around it (a player who explores), holding `content` (an Egg flag: "bottle",
    "theRing", "theFairy" ...)."""
    c.put("Egg", name, 8, [prop(content, True)], col=col)
    c.put("EggSpawn", f"{name} Zone", 24, [("egg", name, "object")], col=col, size=(96, 48))


def finish(c):
    """The exit (checkpoint number 0: the next level starts at its start 0), the hero's run
    on to the tally, and the level's dressing."""
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    exit_col = c.col
    run_out(c)
    dress(c, exit_col)


def springboard(c, high, before=0.59, run_up=6):
    """A springboard at the foot of a bank `high` tiles high (more than a running jump): the
    hero jumps onto the board and is thrown up onto the bank."""
    c.flat(run_up)
    c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / 16)
    c.jump("jump onto the springboard at the foot of the bank", before=before)
    c.jump("again, in case he stopped short against the board", before=0.29)
    c.step(high)


def stairs_over_drop(c, count, why, length=8):
    """Branches stacked over a drop, jumped onto from three tiles of ground at the first's
    foot (so a rising hero does not catch on its end), up to a bank level with the top one;
    the view follows the ground again on the bank. Returns the top's standing height and the
    column of the top branch's end."""
    c.jump(why, before=0.32, held=12, x=x_of(c.col + 1))
    c.flat(1)
    drop = c.col
    top, end = stairs(c, count, length=length)
    c.flat(3)
    c.pit(end - drop - 2)
    c.step(top - c.level)
    c.view()
    return top, end
