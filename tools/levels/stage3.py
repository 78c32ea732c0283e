"""Stage 3, sand and sea: the stage3 tileset, its tile table and its backdrop (a hot white sky,
the far sea with sails, near dunes). Course scripts of stage 3 take STAGE for their Course,
the decoration tiles by name, and the helpers below that set its pieces: palms and sand
castles of several tiles, piers on posts standing in the sea, sea rocks, crates, breaking
waves."""
from course import T, Course, run_out, x_of
from stage import Backdrop, Stage, Tiles
from tmx import prop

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


def boardwalk(c, first, n, above=3, fruit=3):
    """A raised walk of one-way planks `above` tiles over the ground at columns first ..
    first + n - 1, on posts standing on the sand, with grapes along it: a high road beside
    the way below, which he leaves by dropping off its end."""
    level = c.h[first] + above
    c.planks.append((first, n, level))
    for col in range(first + 1, first + n - 1, 3):
        for lv in range(c.h[col], level):
            c.deco_at.setdefault((col, lv), PIER_POST)
    for k in range(fruit):
        c.put("Fruit200", "", col=first + 3 + k * (n - 6) // max(1, fruit - 1), y=level * T + 14)
    return level


def pier_road(c, stretches, above=3):
    """Two ways over the sea: a pier deck `above` tiles up over the whole stretch (the high
    road) and sea rocks below it (the low road), drawn from (sea, rock) widths in tiles left
    to right. Returns the first column and the deck's level."""
    start, n = c.col, sum(w + r for w, r in stretches)
    deck = pier(c, n, above)
    for water, rock in stretches:
        sea(c, water)
        if rock:
            first = c.col
            c.flat(rock)
            rocks(c, first, rock)
    return start, deck


def climb(c, what, steps, top, down=10):
    """A climb that goes right as it rises: `steps` steps of two tiles (the bot's jump at
    each), a gap of three on the top, grapes along it, then 45-degree slopes `down` tiles
    down. The view rises and falls with the hero."""
    for _ in range(steps):
        c.jump(f"jump up the next step of the {what} (2 tiles)", before=0.46)
        c.step(2)
        c.run(6, first=3)
    c.run(10, first=4)
    c.jump(f"jump the gap on the {what} (3 tiles)")
    c.pit(3)
    c.run(top, first=6, fruit="Fruit200")
    for _ in range(down):
        c.slope45(up=False)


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


def sea(c, n, surface=3, breakers=True):
    """Sea n tiles wide with its surface `surface` tiles above the map's bottom: a pit with
    its water and splash zone, its top drawn by the stage's own water tiles (foam on them)
    instead of stage 1's rippling strip, and breaking waves on it."""
    first = c.col
    before = len(c.objects)
    c.pit(n, water=True, surface=surface)
    c.objects[before:] = [o for o in c.objects[before:] if o["kind"] != "WaterSurface"]
    if breakers:
        waves(c, first + 1, n - 1, surface)


def waves(c, first, n, level):
    """Breaking waves along a stretch of sea whose surface is at `level` tiles."""
    for col in range(first, first + n - 1, 5):
        c.deco_at[(col, level - 1)] = WAVE_A
        c.deco_at[(col + 1, level - 1)] = WAVE_B


def flat_under(c, first, n):
    """Whether columns first .. first + n - 1 are ground of one height, without slopes."""
    cols = range(first, first + n)
    return (first >= 0 and first + n <= c.col and all(c.h[x] and c.h[x] == c.h[first] for x in cols)
            and not any(x in c.slope or (x, c.h[x]) in c.deco_at for x in cols))


def dress(c, palms=(), castles=(), small_every=13, end=60):
    """Set dressing over the whole course, where the ground has room: palms and sand castles
    near the given columns (the first flat place at or after each), and shells, starfish and
    dune grass every `small_every` columns, up to `end` columns before the map's end."""
    for want in palms:
        x = next((x for x in range(want, want + 20) if flat_under(c, x - 1, 3)), None)
        if x is not None:
            palm(c, x)
    for want in castles:
        x = next((x for x in range(want, want + 20) if flat_under(c, x, 2)), None)
        if x is not None:
            castle(c, x)
    for x in range(7, c.col - end, small_every):
        if flat_under(c, x, 1) and x not in c.deco:
            c.deco[x] = (SHELL, DUNE_GRASS, STARFISH)[x % 3]


def ferry(c, name, n, rise=40, props=()):
    """A ferry over the next n columns of sea that goes round a loop: along the near bank's
    height to the far bank, up `rise` pixels, back over the water and down to the near bank
    again. Its ends are flush with the banks, where it stands a moment (waitTime)."""
    across = (n - 3) * T
    c.platform("MovingPlatform", name, c.col + 1, c.level * T - 5,
               [(0, 0), (across, 0), (across, rise), (0, rise), (0, 0)],
               [prop("cyclic", True), prop("waitTime", 0.8), prop("speed", 0.5),
                prop("sprite", "stage3_pieces/ferry"), *props])


def octopus(c, name, col=None, force=100.0, shell=False):
    props = [prop("yForce", force)]
    if shell:
        props.append(prop("hasShell", True))
    c.put("Octopus", name, 0, props, col=col)


def course(name):
    """A stage-3 course: the ground a tile higher than stage 1's and the view lower about the
    hero (his feet 0.78 above its bottom edge), so the view shows the sea below a bank; the
    camera strip follows the ground; the hero at column 8."""
    c = Course(name, STAGE)
    c.strip_follows = True
    c.level = 5
    c.camera_dy = 12
    c.put("Hero", "Hero", 15, col=8)
    return c


def swordfish_pool(c, name, companion=None):
    """A brim-full pool of three tiles with a swordfish leaping off its companion at the
    surface, drifting left over the hero as he jumps the pool."""
    companion = companion or f"{name} Water"
    c.jump(f"jump the pool of {name.lower()}")
    sea(c, 3, surface=c.level, breakers=False)
    fish = c.col - 2
    c.put("SwordfishCompanion", companion, col=fish, y=c.level * T + 2)
    c.put("Swordfish", name, col=fish, y=c.level * T + 60, props=[("collisionObject", companion, "object")])


def hidden_egg(c, name, col, content="bottle"):
    """A hidden egg at column col (milk in it unless another content is named) and its zone,
    four tiles wide: it shows when the hero jumps from the ground inside the zone."""
    c.put("Egg", name, 8, [prop(content, True)], col=col)
    c.put("EggSpawn", f"{name} Zone", 24, [("egg", name, "object")], col=col, size=(64, 48))


def crow(c, name, col, dy=40, why="throw at the crow", props=()):
    """A crow at column col, dy pixels above the ground here, and the bot's two throws as it comes."""
    c.put("Crow", name, dy, list(props), col=col)
    c.throw(why, before=3.2, x=x_of(col))
    c.throw("and again", before=2.6, x=x_of(col))


def snake(c, name, props=()):
    """A snake here, on the dunes, and the bot's answer: a throw that kills it, and a jump over
    the wavy shot it spits as it comes into view while the hero holds the hammer (with the
    fireball in hand it holds its shot: the jump is then only a hop)."""
    c.throw(f"throw at {name.lower()}, which spits as it comes into view", before=2.86)
    c.jump("jump its wavy shot", before=1.86)
    c.put("Snake", name, 0, [prop("projectile", "DuneShot"), *props])


def pig(c, name, why="throw at the pig", props=()):
    """A pig here, which walks to meet the hero, and the bot's two throws before it."""
    c.throw(why, before=3.48)
    c.throw("and again", before=2.68)
    c.put("Pig", name, 0, list(props))


def sea_wall_up(c, first=6):
    """Two steps of two tiles up onto a quay, the bot's jumps at them."""
    c.jump("jump up onto the sea wall (2 tiles)", before=0.46)
    c.step(2); c.flat(first)
    c.jump("and up again (2 tiles)", before=0.46)
    c.step(2)


def sea_wall_down(c):
    c.step(-2); c.flat(6); c.step(-2)


def shortcut_start(c, no=3, name="Hammer 2"):
    """A checkpoint and, just after its start, a hammer for a hero who starts there without a
    weapon (gone for one who holds one)."""
    c.checkpoint(no)
    c.flat(4)
    c.put("Hammer", name, 14)


def finish(c, palms, castles, end=60):
    """The exit (checkpoint number 0: where the next level starts), the run-out after it, and
    the set dressing over the whole course."""
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c, palms=palms, castles=castles, end=end)
