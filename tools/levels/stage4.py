"""Stage 4, snow and ice: the stage4 tileset, its tile table, its backdrop (a cold grey-blue
sky, far snowy peaks, near pines on drifts and falling snow) and the stage's pieces. Its tileset
keeps stage 1's places for every kind a course draws, so the table has the same shape; the
stage's own tiles follow (clear ice, ice blocks, the icicle roof, the frozen fall, tall pines, a
snowman, snow caps). Course scripts of stage 4 take STAGE for their Course and lay ice with the
helpers here: every stretch drawn in clear ice carries an "IceZone" over it, so what looks
glassy is what is slippery."""
from course import Course, decorate, prop, run_out, x_of
from stage import Backdrop, Stage
import stage1

# Decoration standing on the ground (global tile ids of the stage4 tileset).
PINE_SMALL, CRYSTAL, DRIFT, ROCK, TUFT, SIGN, FENCE = 23, 24, 25, 26, 27, 28, 29
# The stage's own pieces.
ICE_TOP, ICE_TOP_LEFT, ICE_TOP_RIGHT, ICE_BLOCK = 38, 39, 40, 41
ICE45_UP, ICE45_DOWN, ICE27_UP, ICE27_DOWN = 42, 43, (44, 45), (46, 47)
ICICLE_ROOF, FALL_TOP, FALL, FALL_FOOT = 48, 49, 50, 51
PINE_TOP, PINE_MIDDLE, PINE_TRUNK, SNOWMAN, SNOW_CAP = 52, 53, 54, 55, 56

TILES = stage1.TILES  # the same ids as stage 1's for every kind a course draws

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


# ---- Stretches the stage's course scripts share (their marks are the bots' own). ----------

FLOOR = 6  # the snowfield's floor, in tiles above the map's bottom


def start(name):
    """A stage-4 course: a map 30 tiles high, the floor FLOOR tiles up, the view following
    the ground, a sign and the hero at the start, a hammer for a hero who comes without a
    weapon (it goes if he holds one)."""
    c = Course(name, STAGE, height=30)
    c.camera_dy = 5
    c.level = FLOOR
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.put("Hammer", "Hammer", 14, col=16)
    return c


def snail(c, name, why="throw at the snail on the snow"):
    """A snail walking at him 10 columns on, and the bot's two throws (its shell takes one)."""
    c.throw(why, before=3.1, x=x_of(c.col + 10))
    c.throw("and again: its shell takes the first", before=2.3, x=x_of(c.col + 10))
    c.put("Snail", name, 0, col=c.col + 10)


def pig(c, name):
    """A pig walking at him 12 columns on, and the bot's two throws."""
    c.throw("throw at the pig", before=3.3, x=x_of(c.col + 12))
    c.throw("and again", before=2.5, x=x_of(c.col + 12))
    c.put("Pig", name, 0, col=c.col + 12)


def bat(c, name):
    """A bat hovering 18 columns on, which swoops when it comes into view and hops at him."""
    c.throw("throw at the bat as it lands and hops towards him", before=2.9, x=x_of(c.col + 18))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(c.col + 18))
    c.put("Bat", name, 70, col=c.col + 18)


def coyote(c):
    """The coyote that drops nothing, its sensor 8 columns back: it comes from behind once he
    has crossed it, and the bot jumps it as it passes."""
    at = c.col - 8
    c.put("Coyote", "Coyote", 0, [prop("disableGamepad", True)], col=at)
    c.jump("jump the coyote, which comes from behind after the hero crosses its sensor",
           before=0, x=x_of(at) + 0.08 + 2.28)


def sprint_pit(c):
    """A pit of five tiles, wider than a running jump: the bot sprints at it."""
    c.mark("F", 0.6, 50, "sprint (the throw key held) for the pit of five")
    c.jump("jump the pit of five with a sprint", before=0.06)
    c.pit(5)


def drop_to_floor(c):
    """A drop from here down to the floor, a frozen fall down its face."""
    ridge = c.level
    c.step(-(c.level - FLOOR))
    frozen_fall(c, c.col, ridge - 1, FLOOR)


def logs(c, second=16):
    """Two one-way logs over the way ahead, three and five tiles up, the second `second`
    columns long: the high road. The bot jumps up through both."""
    c.jump("jump up through the first log", before=0.17, held=12, x=x_of(c.col + 3))
    c.planks.append((c.col + 3, 12, c.level + 3))
    c.planks.append((c.col + 13, second, c.level + 5))
    c.jump("up through the second log", before=0.1, held=12, x=x_of(c.col + 13))


def icicles(c, n, at, above=8):
    """Ice under a roof `above` tiles up for the next n columns, icicles grown long under it
    and a falling Icicle at each of the columns `at` (counted from here)."""
    c.ceiling(n, above, thick=3)
    icicle_roof(c, c.col, n, c.level + above)
    for k, col in enumerate(at):
        c.put("Icicle", f"Icicle {k + 1}", above * 16 - 12, col=c.col + col)
    ice(c, n)


def ferry(c):
    """A ferry over a cold pool 11 tiles wide that waits at the bank, leaves once he steps on
    and stands 1 s at each end: the bot stands still on it."""
    c.wait_for(480, "stand still on the ferry until it reaches the far bank", before=-0.3)
    c.platform("MovingPlatform", "Ferry", c.col + 1, c.level * 16 - 5, [(0, 0), (128, 0)],
               [prop("onTouchMovement", True), prop("waitTime", 1.0)])
    c.pit(11, water=True)


def finish(c):
    """The last pit, grapes, the exit (checkpoint number 0) and the run-out after it."""
    c.jump("jump the last pit", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit("Fruit200"); c.flat(14)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)


def dress(c, every, first_pine, every_pine, end=60):
    """The snowfield's dressing every `every` columns and a tall pine every `every_pine` from
    `first_pine`, where the ground is flat for three columns, up to `end` columns short of the
    map's end."""
    decorate(c, [(x, FIELD[x % len(FIELD)]) for x in range(20, c.col - end, every)])
    for x in range(first_pine, c.col - end, every_pine):
        if c.h[x] and c.h[x - 1] == c.h[x] == c.h[x + 1] and x not in c.slope and x not in c.deco:
            pine(c, x, 1 + x % 2)
