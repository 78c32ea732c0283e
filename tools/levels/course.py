"""Draws a level from a list of stretches: a Course is the level left to right (each column's
ground height, slopes, planks, water, decoration and placed objects, and the marks its bot acts
at) in the tiles of its stage (a Stage of stage.py: stage1.py for stage 1); write_level turns
it into a TMX map with the stage's backdrops and the level shell's map objects (start points,
camera target, checkpoint manager, fall-out zone) and has Tiled save it as the .tmj the game
reads. The make_<level>.py scripts build their Course and call write_level."""
import os

from tmx import prop, save_with_tiled, tile_layer

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LEVELS = os.path.join(ROOT, "assets", "levels")
T = 16        # tile size in pixels
H = 20        # map height in tiles
BASE = 4      # ground height in tiles where a level starts (surface at y = 0.64)
HERO_DY = 15  # the hero's centre above the ground, pixels (his box is 26 high)
VIEW_ABOVE = 13  # tiles of map above a following course's highest ground: the view's top and more

# The words of the hints a course places (Course.hint): with the keyboard, a pad, the touch
# buttons, and the action whose bound key ({key}) and pad button ({pad}) they name.
HINTS = {
    "run": ("HOLD {key} TO RUN", "HOLD {pad} TO RUN", "HOLD THE RIGHT BUTTON TO RUN", "right"),
    "jump": ("{key} TO JUMP", "{pad} TO JUMP", "TAP JUMP TO JUMP", "jump"),
    "throw": ("{key} TO THROW", "{pad} TO THROW", "TAP TO THROW", "throw"),
    "sprint": ("HOLD {key} TO SPRINT, THEN JUMP", "HOLD {pad} TO SPRINT, THEN JUMP",
               "HOLD THROW TO SPRINT, THEN JUMP", "throw"),
}


def x_of(col):
    """World x (units) of a column's left edge."""
    return col * T / 100


class Course:
    """The level left to right: each column's ground height (0: a pit), slope tiles on top,
    one-way planks, water, decoration, placed objects and the bot's marks."""

    def __init__(self, name, stage, follow=False, height=None):
        """follow: the camera's strip follows the ground (up climbs, down drops, over pits at
        the lower bank), with the view framed so the hero's feet stand 0.96 above its bottom;
        without it the strip lies flat along the map's bottom, or follows the view marks
        (view()) where the course sets some. height: the map's height in tiles (default H;
        with follow, as tall as the course's highest ground needs)."""
        self.name = name
        self.follow = follow
        self.fixed_height = height
        self.stage = stage     # the Stage whose tiles and backdrops the level is drawn with
        self.h = []            # ground height per column, in tiles
        self.slope = {}        # column -> (level, gid): a slope tile standing on the ground
        self.planks = []       # (first column, length, level)
        self.water = []        # (first column, length, surface level in tiles)
        self.ceilings = []     # (first column, length, lowest level, thickness): rock overhead
        self.deco = {}         # column -> gid, on the ground
        self.deco_at = {}      # (column, level) -> gid: decoration anywhere (tall pieces, posts)
        self.ground_at = {}    # (column, level) -> gid: a ground tile of another look (crates, rock)
        self.strip_follows = False  # the camera's strip follows the ground (else the map's bottom)
        self.objects = []      # dicts: kind, name, col, dy (px above the ground), props, ...
        self.marks = []        # (x in units, key, frames held, what for)
        self.hints = []        # (what the hint teaches, column): where each control is first needed
        self.level = BASE
        # The camera target's height above the hero's start ground (with follow: above the
        # strip), pixels; the rig's offset (0.45) and the view's half height (1.35) then put
        # the hero's feet 0.9 - camera_dy / 100 above the view's bottom.
        self.camera_dy = 10 if follow else 56
        # With follow, the strip lies this many tiles under the ground: the feet stand
        # 0.9 - camera_dy / 100 + 0.16 * strip_below above the view's bottom (0.96), over the top
        # of the default touch buttons (0.92).
        self.strip_below = 1
        self.tiles = []        # (column, level, gid, layer): a tile placed by hand ("Decoration" or "Ground")
        # The camera's ground can also follow view marks (view()): the heights they set, so the
        # view climbs and descends with a raised route or holds at an arena's floor.
        self.views = []        # (first column, level or None: the ground's own height)
        self.view_depth = 2    # the strip's top this many tiles below the height the view follows
        self.view_ahead = 6    # columns the view looks ahead: it rises and falls before the hero

    @property
    def height(self):
        """The map's height in tiles: the highest ground, plank or roof and a view above it."""
        if self.fixed_height is not None:
            return self.fixed_height
        if not self.follow:
            return H
        tops = [max(self.h, default=0)] + [lvl + 1 for _, _, lvl in self.planks]
        tops += [low + thick for _, _, low, thick in self.ceilings]
        return max(H, max(tops) + VIEW_ABOVE)

    @property
    def col(self):
        return len(self.h)

    @property
    def x(self):
        """World x (units) of the next column's left edge."""
        return x_of(self.col)

    def flat(self, n):
        self.h += [self.level] * n

    def pit(self, n, water=False, surface=None):
        """A pit n tiles wide; with water, a pool a tile below the banks (or with its surface
        `surface` tiles above the map's bottom): its tiles, the splash zone (`Water`) over it and
        its rippling top (`WaterSurface`, one every two tiles)."""
        if water:
            first, level = self.col, self.level - 1 if surface is None else surface
            self.water.append((first, n, level))
            self.put("Water", "", col=first + n / 2 - 0.5, y=level * T / 2, size=(n * T, level * T))
            for k in range(n // 2):
                self.put("WaterSurface", "", col=first + 2 * k + 0.5, y=level * T)
        self.h += [0] * n

    def step(self, dh):
        self.level += dh

    def slope45(self, up):
        c = self.col
        if up:
            self.slope[c] = (self.level, self.stage.tiles.s45_up)
            self.h.append(self.level)
            self.level += 1
        else:
            self.level -= 1
            self.slope[c] = (self.level, self.stage.tiles.s45_down)
            self.h.append(self.level)

    def slope_tiles(self, tiles, up):
        if not up:
            self.level -= 1
        for gid in tiles:
            self.slope[self.col] = (self.level, gid)
            self.h.append(self.level)
        if up:
            self.level += 1

    def run(self, n, fruit="Fruit100", every=20, first=8):
        """Flat ground n columns long with a fruit every `every` columns, the first `first` in."""
        start = self.col
        self.flat(n)
        for col in range(start + first, start + n, every):
            self.fruit(fruit, col=col)

    def ceiling(self, n, above, thick=2, col=None):
        """Rock over the next n columns (or from col), its underside `above` tiles over the
        ground here: a cave's roof, a ledge to hang icicles from."""
        self.ceilings.append((self.col if col is None else col, n, self.level + above, thick))

    def put(self, kind, name="", dy=0, props=(), col=None, size=None, y=None, points=None):
        """Places an object at a column (default the next one), dy pixels above the ground
        there, or at height y (pixels above the map's bottom). size (w, h) in pixels makes it
        a rectangle centred there; points [(x, y), ...] in pixels (y up) a polyline. A
        property given as ("name", "Object Name", "object") refers to that named object."""
        self.objects.append(dict(kind=kind, name=name, col=self.col if col is None else col, dy=dy,
                                 props=list(props), size=size, y=y, points=points))

    def platform(self, kind, name, col, y, path, props=()):
        """A moving platform (a template) centred at column col, y pixels above the map's
        bottom, and its waypoints as a polyline from there: path [(x, y), ...] in pixels, y up,
        starting at (0, 0)."""
        self.put("", f"{name} Path", col=col, y=y, points=path)
        self.put(kind, name, col=col, y=y, props=[("localWaypoints", f"{name} Path", "object"), *props])

    def fruit(self, kind="Fruit100", dy=14, col=None):
        self.put(kind, "", dy, col=col)

    def mark(self, key, before, held, why, x=None):
        """The bot acts on the first frame the hero's x reaches `before` units ahead of the
        next column (or of x)."""
        self.marks.append((round((self.x if x is None else x) - before, 2), key, held, why))

    def wait_for(self, longest, why, before=0.2, x=None, until=None):
        """The bot stops and waits (at most `longest` frames) for the moment to go on: the
        moment after which the hero stands alive at x `until` (default: the next mark)."""
        self.marks.append((round((self.x if x is None else x) - before, 2), "?D", (longest, until), why))

    def jump(self, why, before=0.11, held=10, x=None):
        self.mark("Space", before, held, why, x)

    def throw(self, why, before, x=None):
        self.mark("F", before, 3, why, x)

    def hint(self, what, col=None, length=16, name=None):
        """A hint zone (template Hint) from a column (default the next) over `length` columns,
        where a control is first needed: "run", "jump", "throw" or "sprint" (HINTS). While the
        hero is inside, the HUD's hint line names the key, pad button or touch button. A second
        hint of the same kind needs a name of its own."""
        col = self.col if col is None else col
        self.hints.append((what, col))
        keys, pad, touch, action = HINTS[what]
        self.put("Hint", name or f"Hint {what.capitalize()}", 64, [prop("keysText", keys), prop("padText", pad),
                 prop("touchText", touch), prop("action", action)], col=col + length / 2 - 0.5,
                 size=(length * T, 160))

    def checkpoint(self, no):
        """A checkpoint post here and its start point just after it."""
        self.put("Checkpoint", f"Checkpoint {no}", 0, [prop("checkPointNo", no)])
        self.put("", f"Start {no}", HERO_DY)

    def surface(self, col):
        """Ground height under a column, in tiles (0 over a pit)."""
        return self.h[int(col)]


    def tile(self, col, level, gid, layer="Decoration"):
        """One tile at a column and level (its bottom `level` tiles above the map's bottom),
        on the decoration layer (no collision) or the ground."""
        self.tiles.append((col, level, gid, layer))

    def view(self, level=None, col=None):
        """From this column (or col) on, the view follows the ground's height (None) or stands
        at `level` tiles (a raised route the hero takes, a pit's far bank)."""
        self.views.append((self.col if col is None else col, level))

    def marked_strip_levels(self):
        """The camera strip's top per column, in tiles, or None without view marks.
        It follows the view marks `view_ahead` columns early and changes by at most one tile
        a column (the camera target finds its ground only below it and within reach), rising
        before a climb and falling after a drop at that pace."""
        if not self.views:
            return None
        W = self.col
        marks = sorted(self.views)
        want, k, level, last = [], 0, None, self.level
        for x in range(W):
            while k < len(marks) and marks[k][0] <= x:
                level = marks[k][1]
                k += 1
            h = self.h[x] if x < len(self.h) else 0
            if level is not None:
                last = level
            elif h:
                last = h
            want.append(max(1, last - self.view_depth))
        ahead = [want[min(x + self.view_ahead, W - 1)] for x in range(W)]
        strip = list(ahead)
        for x in range(1, W):  # no rise or fall of more than a tile a column, rising early
            strip[x] = max(strip[x], strip[x - 1] - 1)
        for x in range(W - 2, -1, -1):
            strip[x] = max(strip[x], strip[x + 1] - 1)
        return strip


def strip_levels(c):
    """The camera strip's top per column, in tiles, for a following course: the ground, bridged
    over each pit at its lower bank, then lowered wherever it would rise or fall faster than
    one tile a column (min over j of ground[j] + |x - j|). So the strip never lies above the
    hero's ground: it falls before a drop (the view shows what lies below the ledge) and rises
    after a climb, in 45-degree ramps that the camera target's probe follows frame by frame."""
    W = c.col
    g = list(c.h)
    x = 0
    while x < W:
        if g[x] == 0:
            end = x
            while end < W and g[end] == 0:
                end += 1
            banks = [b for b in (g[x - 1] if x > 0 else 0, g[end] if end < W else 0) if b]
            for k in range(x, end):
                g[k] = min(banks) if banks else BASE
            x = end
        else:
            x += 1
    for x in range(1, W):
        g[x] = min(g[x], g[x - 1] + 1)
    for x in range(W - 2, -1, -1):
        g[x] = min(g[x], g[x + 1] + 1)
    return [max(1, v - c.strip_below) for v in g]


def strip_y(c, col):
    """Height of the camera strip's surface (units) at the middle of a column."""
    if not c.follow:
        return T / 100
    p = strip_levels(c)
    col = int(col)
    before = p[col - 1] if col > 0 else p[col]
    return (p[col] + before) / 2 * T / 100 if p[col] != before else p[col] * T / 100


def cells(c):
    W, t, H = c.col, c.stage.tiles, c.height
    ground = [[0] * W for _ in range(H)]
    for x, h in enumerate(c.h):
        for level in range(h):
            row = H - 1 - level
            top = level == h - 1 and x not in c.slope
            if top:
                left = x > 0 and c.h[x - 1] < h and (x - 1) not in c.slope
                right = x + 1 < W and c.h[x + 1] < h and (x + 1) not in c.slope
                ground[row][x] = t.top_left if left and not right else t.top_right if right and not left else t.top
            else:
                ground[row][x] = t.earth
    for x, (level, gid) in c.slope.items():
        ground[H - 1 - level][x] = gid
    for first, n, level in c.planks:
        for k in range(n):
            ground[H - 1 - level][first + k] = t.plank[0] if k == 0 else t.plank[2] if k == n - 1 else t.plank[1]
    for first, n, low, thick in c.ceilings:
        for k in range(n):
            for level in range(low, min(low + thick, H)):
                ground[H - 1 - level][first + k] = t.earth_bottom if level == low else t.earth_deep
    deco = [[0] * W for _ in range(H)]
    for x, gid in c.deco.items():
        deco[H - 1 - c.h[x]][x] = gid
    for first, n, level in c.water:
        for k in range(n):
            for row in range(level):
                gid = (t.water_top if (first + k) % 2 == 0 else t.water_top_2) if row == level - 1 else t.water
                deco[H - 1 - row][first + k] = gid
    for (x, level), gid in c.ground_at.items():
        ground[H - 1 - level][x] = gid
    for (x, level), gid in c.deco_at.items():
        deco[H - 1 - level][x] = gid
    for col, level, gid, layer in c.tiles:
        (deco if layer == "Decoration" else ground)[H - 1 - level][col] = gid
    strip = [[0] * W for _ in range(H)]
    if c.follow:
        # Each column: its top (a 45-degree ramp where the strip rises or falls into it) on a
        # solid tile, so the probe from above always meets a surface.
        p = strip_levels(c)
        for x in range(W):
            before = p[x - 1] if x > 0 else p[x]
            if p[x] > before:
                strip[H - 1 - before][x], low = t.s45_up, before - 1
            elif p[x] < before:
                strip[H - 1 - p[x]][x], low = t.s45_down, p[x] - 1
            else:
                strip[H - 1 - (p[x] - 1)][x], low = t.earth, p[x] - 2
            if low >= 0:
                strip[H - 1 - low][x] = t.earth
        return ground, deco, strip
    levels = c.marked_strip_levels()
    if levels is not None:
        for x in range(W):
            strip[H - levels[x]][x] = t.earth
        return ground, deco, strip
    for x, top in enumerate(strip_tops(c)):
        for level in range(top):
            strip[H - 1 - level][x] = t.earth
    return ground, deco, strip


def strip_tops(c):
    """The camera strip's height (tiles) per column. Along the map's bottom by default; with
    `strip_follows` it lies BASE - 1 tiles under the ground (over a pit under the bank before
    it), so the view rises and falls with the hero. It climbs at most a tile a column, starting
    before a climb so the view shows it coming: the camera target, 0.6 or so above the strip,
    never finds the strip over its head."""
    if not c.strip_follows:
        return [1] * c.col
    raw, last = [], 1
    for h in c.h:
        if h:
            last = max(1, h - (BASE - 1))
        raw.append(last)
    tops = list(raw)
    for x in range(len(tops) - 2, -1, -1):
        tops[x] = max(tops[x], tops[x + 1] - 1)
    return tops


def objects(c):
    """The map objects in TMX: the course's, then the shell's start point, camera target,
    checkpoint manager and fall-out zone. Ids are given first so properties can name any
    object."""
    H = c.height
    hero = [o for o in c.objects if o["kind"] == "Hero"][0]
    hero_x = hero["col"] * T + T // 2
    ground_y = (H - c.surface(hero["col"])) * T
    # The camera target stands camera_dy above the strip (or, flat, above the start ground).
    base_y = (H * T - strip_y(c, hero["col"]) * 100) if c.follow else ground_y
    shell = [
        dict(kind="", name="Start 0", px=(hero_x, ground_y - HERO_DY)),
        dict(kind="CameraTarget", name="Camera Target", px=(hero_x, base_y - c.camera_dy),
             props=[("player", "Hero", "object"), prop("cameraCollider", "Camera Wall")]),
    ]
    starts = ["Start 0", "Start 2", "Start 3", "Start 4"]
    props = [("player", "Hero", "object"), ("target", "Camera Target", "object")]
    props += [(f"childs[{i}]", s, "object") for i, s in enumerate(starts)]
    if c.follow:
        # The target's height at each start: camera_dy above the strip there.
        cols = {o["name"]: o["col"] for o in c.objects if o["name"].startswith("Start ")}
        cols["Start 0"] = hero["col"]
        for i, s in enumerate(starts):
            y = strip_y(c, cols.get(s, hero["col"])) + c.camera_dy / 100
            props.append(prop(f"targetYPos[{i}]", round(y, 4)))
    # The target's height at each start: the camera strip lies flat along the map's bottom,
    # so the height above the start is the same everywhere; a strip that follows the ground
    # puts it above the ground at each start.
    elif c.marked_strip_levels() is not None:
        levels = c.marked_strip_levels()
        # The target stands as high above the strip at each start as at the hero's.
        above = H * T - ground_y + c.camera_dy - levels[hero["col"]] * T
        for i, s in enumerate(starts):
            col = next((o["col"] for o in c.objects if o["name"] == s), hero["col"])
            props.append(prop(f"targetYPos[{i}]", round((levels[int(col)] * T + above) / 100, 4)))
    elif c.strip_follows:
        cols = {o["name"]: o["col"] for o in c.objects if o["name"].startswith("Start ")}
        tops = strip_tops(c)
        for i, s in enumerate(starts):
            col = int(cols.get(s, hero["col"]))
            height = (tops[col] - tops[int(hero["col"])]) * T + (H * T - ground_y) + c.camera_dy
            props.append(prop(f"targetYPos[{i}]", height / 100))
    else:
        props += [prop(f"targetYPos[{i}]", (H * T - ground_y + c.camera_dy) / 100) for i in range(4)]
    shell.append(dict(kind="CheckpointManager", name="Checkpoints", px=(8, 8), props=props))
    shell.append(dict(kind="Borders", name="Fall Out", px=(c.col * T / 2, H * T + 64), size=(c.col * T + 640, 64)))

    placed = []
    for o in c.objects:
        px = round(o["col"] * T + T // 2)
        if o["y"] is not None:
            py = H * T - o["y"]
        else:
            py = (H - c.surface(o["col"])) * T - o["dy"]
        placed.append(dict(o, px=(px, py)))
    every = placed + shell
    ids = {}
    for i, o in enumerate(every, start=1):
        o["id"] = i
        if o["name"]:
            if o["name"] in ids:
                raise SystemExit(f"{c.name}: two objects named {o['name']!r}")
            ids[o["name"]] = i

    def render_prop(p):
        if isinstance(p, tuple):
            name, target, kind = p
            if target not in ids:
                raise SystemExit(f"{c.name}: property {name} names no object {target!r}")
            return prop(name, ids[target], kind)
        return p

    out = []
    for o in every:
        x, y = o["px"]
        size, points = o.get("size"), o.get("points")
        attrs, body = "", "<point/>"
        if size:
            x, y = x - size[0] / 2, y - size[1] / 2
            attrs, body = f' width="{size[0]:g}" height="{size[1]:g}"', ""
        elif points:
            pts = " ".join(f"{px:g},{-py:g}" for px, py in points)
            body = f'<polyline points="{pts}"/>'
        props = o.get("props") or []
        p = f"<properties>{''.join(render_prop(q) for q in props)}</properties>" if props else ""
        out.append(f'  <object id="{o["id"]}" name="{o["name"]}" type="{o["kind"]}" x="{x:g}" y="{y:g}"{attrs}>'
                   f'{p}{body}</object>\n')
    return "".join(out), len(every)


def write_level(c):
    """Writes assets/levels/<name>.tmj through Tiled and prints the course's landmarks."""
    W, H = c.col, c.height
    ground, deco, strip = cells(c)
    objs, last = objects(c)
    hero = [o for o in c.objects if o["kind"] == "Hero"][0]
    # The camera's start: the rig's offset (1.2, 0.45) from the camera target.
    cam_x = (hero["col"] * T + T // 2) / 100 + 1.2
    if c.follow:
        cam_y = strip_y(c, hero["col"]) + c.camera_dy / 100 + 0.45
    else:
        cam_y = (c.surface(hero["col"]) * T + c.camera_dy) / 100 + 0.45
    top = H * T / 100

    stage = c.stage
    image_w, image_h = stage.backdrop_size

    def backdrop(lid, b):
        ox, oy = cam_x * 100, (top - (cam_y + b.dy)) * 100
        return (f' <imagelayer id="{lid}" name="{b.name}" offsetx="{ox:.0f}" offsety="{oy:.0f}" '
                f'parallaxx="{b.parallax_x}" parallaxy="{b.parallax_y}">\n'
                f'  <properties>{prop("sprite", b.sprite)}{prop("repeatX", True)}'
                f'{prop("origin", f"{cam_x:g}, {cam_y:g}")}{prop("sortingOrder", b.order)}'
                f'{prop("drift", b.drift) if b.drift else ""}</properties>\n'
                f'  <image source="{ROOT}/assets/sprites/{stage.backdrop_image}" width="{image_w}" height="{image_h}"/>\n'
                f' </imagelayer>\n')

    backdrops = "".join(backdrop(i, b) for i, b in enumerate(stage.backdrops, start=1))
    n = len(stage.backdrops)

    text = f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" width="{W}" height="{H}" tilewidth="{T}" tileheight="{T}" infinite="0" nextlayerid="{n + 6}" nextobjectid="{last + 1}">
 <tileset firstgid="1" source="{ROOT}/assets/tilesets/{stage.tileset}.tsj"/>
{backdrops}{tile_layer(n + 1, "Decoration", deco, prop("collision", False))}{tile_layer(n + 2, "Ground", ground)}{tile_layer(n + 3, "SelfCollision", strip, prop("drawn", False) + prop("tag", "Untagged"))} <objectgroup id="{n + 4}" name="Objects">
{objs} </objectgroup>
</map>
"""
    os.makedirs(LEVELS, exist_ok=True)
    save_with_tiled(text, os.path.join(LEVELS, f"{c.name}.tmj"))
    exit_x = next((o["col"] for o in c.objects if o["kind"] == "Exit"), W) * T / 100
    print(f"{c.name}: {W} columns ({W * T / 100:.1f} units), the exit at {exit_x:.1f}")


def decorate(c, spots):
    """Flowers, tufts and rocks on flat ground at the given columns (slopes and pits skipped)."""
    for col, gid in spots:
        if col < c.col and c.h[col] and col not in c.slope:
            c.deco[col] = gid


def run_out(c):
    """After the exit the hero runs on by himself until the tally comes (4 s, at up to 1.5
    units/s): ground enough for that, then a wall as high as the map."""
    c.flat(50)
    c.fixed_height = c.height
    c.step(c.height - c.level)
    c.flat(2)
