"""Stage 6, the crystal caves: the stage6 tileset, its tile table, its backdrop (the cave's
dark with faint crystal light, far walls studded with crystal, near pillars and drifting
motes) and the caves' pieces. Its tileset keeps stage 1's places for every kind a course
draws, so the table is the same; the caves' own tiles follow. Course scripts of stage 6 take
STAGE for their Course and dress the caves with the helpers here: roofs with crystals and
stalactites hanging from them, crystal clusters, mine rails with a cart, props and lanterns."""
from course import T, Course, decorate, x_of
from make_1_4 import platform
from stage import Backdrop, Stage
from stage1 import S14_DOWN, S14_UP, S27_DOWN, S27_UP, TILES  # noqa: F401 (the course scripts take the slopes from here)
from tmx import prop

# Decoration standing on the ground (global tile ids of the stage6 tileset).
MUSHROOM, GLOW_MUSHROOM, SPROUT, STONE, NEEDLES, SIGN, STUMP = 23, 24, 25, 26, 27, 28, 29
# The caves' own pieces.
CRYSTAL_BIG, CRYSTAL_SMALL, CRYSTAL_HANG, STALACTITE, STALAGMITE = 38, 39, 40, 41, 42
RAIL, CART_LEFT, CART_RIGHT, LANTERN, MUSHROOMS, PROP_POST, PROP_BEAM, ROCK_CRYSTAL = 43, 44, 45, 46, 47, 48, 49, 50

# The tileset keeps stage 1's places for every kind a course draws: the same tile table.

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


FLOOR_LEVEL = 10  # the caves' floor, ten tiles thick, so the view shows rock below the hero


def mouth(name, n, rail, height=38, every=4):
    """A stage-6 course and its start: the view following the ground, the hero on a floor
    ten tiles thick, a hammer for a hero who comes without a weapon (it goes if he holds
    one), n columns under a high roof with mine rails (first column, length, the cart's
    column) along them."""
    c = Course(name, STAGE, height=height)
    c.camera_dy = 5
    c.level = FLOOR_LEVEL
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.put("Hammer", "Hammer", 14, col=16)
    roof(c, n, 9, thick=6, every=every)
    c.flat(n)
    first, length, cart = rail
    rails(c, first, length, cart=cart)
    return c


def gallery(c, below, at, fruit=(10, 18)):
    """Up a step to timber boards over a lower gallery, two ways on: the boards carry the
    better fruit (at the columns `fruit` gives, the first grapes) and a bat; the floor five
    tiles below holds `below` (a kind and a name) `at` columns in. The bot throws twice at
    the bat and comes off the boards' end."""
    c.jump("jump up the step to the boards", before=0.44)
    c.step(3)
    c.flat(8)
    high = c.level
    c.jump("jump from the ledge onto the boards", before=0.1, held=12)
    first = c.col
    c.step(-5)
    c.planks.append((first + 2, 30, high))
    b = high + 1
    c.view(b, col=first)
    c.flat(3)
    for k, col in enumerate(fruit):
        c.fruit("Fruit200" if k == 0 else "Fruit100", col=first + col, dy=on(c, b))
    c.put(below[0], below[1], 0, col=first + at)
    c.put("Bat", "Bat 1", on(c, b, 70), col=first + 36)
    c.throw("throw at the bat as it comes down onto the boards", before=2.9, x=x_of(first + 36))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(first + 36))
    c.flat(44)
    c.view(col=c.col + 2)


def frog(c, name, at, why="throw at the frog"):
    """A frog `at` columns on, and the bot's two throws at it (its helmet takes the first)."""
    c.throw(why, before=2.82, x=x_of(c.col + at))
    c.throw("and again, close in: the helmet took the first", before=1.08, x=x_of(c.col + at))
    c.put("Frog", name, 0, col=c.col + at)


def swordfish_pool(c):
    """The swordfish's pool, brim-full, three tiles wide, the fish leaping out of it."""
    c.jump("jump the swordfish's pool", before=0.11)
    c.pit(3, water=True, surface=c.level)
    fish = c.col - 2
    c.put("SwordfishCompanion", "Swordfish Water", col=fish, y=c.level * 16 + 2)
    c.put("Swordfish", "Swordfish", col=fish, y=c.level * 16 + 60,
          props=[("collisionObject", "Swordfish Water", "object")])


def shuttle(c):
    """A pool 12 tiles wide crossed on a shuttle: the bot stops at the edge until it comes,
    steps on and stands while it carries him over."""
    pool = c.col
    c.wait_for(420, "stop at the pool's edge until the shuttle comes", until=x_of(pool) + 1.92 + 0.3)
    c.mark("-D", 0, 160, "stand on the shuttle while it carries him over", x=x_of(pool) + 0.08)
    c.pit(12, water=True)
    platform(c, "MovingPlatform", "Shuttle 1", pool, c.level * T, [(0, 0), (1.44, 0)],
             [prop("speed", 0.6), prop("waitTime", 1.0)])


def shaft_lift(c):
    """A one-way lift in a shaft as wide as itself at the foot of a cliff eight tiles high:
    the bot waits at the edge for it to come down and rides it up; the view follows."""
    lift = c.col
    c.wait_for(480, "wait at the shaft's edge for the lift to come down", until=x_of(lift) + 0.62)
    c.pit(2)
    platform(c, "OneWayMovingPlatform", "Lift 1", lift, c.level * T, [(0, 0), (0, 1.32)],
             [prop("speed", 0.5), prop("waitTime", 1.0)])
    c.step(8)
    c.view()


def dress(c, first, every, props_end=None, deco_end=None):
    """Mine props behind the way every `every` columns from `first` where the ground is flat
    (to 10 columns before the exit, or `props_end`), and the cave floor's dressing every five
    columns (to the exit, or `deco_end`)."""
    exit_col = next((o["col"] for o in c.objects if o["kind"] == "Exit"), None)
    props_end = exit_col - 10 if props_end is None else props_end
    deco_end = exit_col if deco_end is None else deco_end
    for col in range(first, props_end, every):
        if all(c.h[col + k] == c.h[col] for k in range(-1, 3)) and all(x not in c.slope for x in range(col - 1, col + 3)):
            mine_prop(c, col, 3)
    decorate(c, [(x, FLOOR[x % len(FLOOR)]) for x in range(14, deco_end, 5) if x not in c.deco])
