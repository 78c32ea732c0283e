#!/usr/bin/env python3
"""Draws level 1-3 as a Tiled map from a list of stretches (tools/levels/course.py) and has
Tiled export it to assets/levels/1-3.tmj; the marks along the way are its bot's
(tools/levels/write_bot.py 1-3). Run after changing the course:
python3 tools/levels/make_1_3.py (Tiled must be installed: scripts/install-deps).

1-3 is the level of things that keep their own time: a snake's wavy shot, flames that cannot
be put out, octopuses bouncing on the shore, a swordfish leaping out of the lake, icicles that
fall as the hero passes, a coyote that comes from behind. Each is met alone first, then with
a pit or with another of them; a fairy carries the hero through a gauntlet of them, and the
eggplant makes the last stretch a race between fruit and the meter."""
from course import Course, decorate, prop, run_out, write_level, x_of
import stage1
from stage1 import BUSH, FENCE, FLOWER_R, FLOWER_W, ROCK, S14_DOWN, S14_UP, S27_DOWN, SIGN, TUFT


GROUND = 10  # the caves' floor, tiles
ROOF = 9     # the rock roof's underside over the highest ground nearby, tiles


def cave_roof(c, skip):
    """The caves' rock roof over the whole level: ROOF tiles over the highest ground within six
    columns, up to the map's top, except over the columns in `skip` (the icicles' own roofs
    and the open cave mouth at the exit)."""
    top = c.height
    c.fixed_height = top
    h = c.h
    for col in range(len(h)):
        if any(a <= col < b for a, b in skip):
            continue
        near = max(h[max(0, col - 6):col + 7])
        low = near + ROOF
        if low < top:
            c.ceiling(1, 0, thick=top - low, col=col)
            c.ceilings[-1] = (col, 1, low, top - low)


def build():
    c = Course("1-3", stage1.CAVES, follow=True)
    c.level = GROUND
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    # The start: run, eat, pick up the hammer lying on the way (gone if he brought a weapon).
    c.run(24, first=12)
    c.put("Hammer", "Hammer", 14)
    c.run(30, first=10)
    c.run(22, first=6)
    # Flames cannot be put out: jump them. One, then a gap, then two in a row.
    c.jump("jump the flame", before=0.28)
    c.put("Fire", "Fire 1", 0)
    c.run(24, first=10)
    c.jump("jump the gap of two")
    c.pit(2)
    c.run(10)
    c.jump("jump the flame", before=0.28)
    c.put("Fire", "Fire 2", 0)
    c.flat(8)
    c.jump("and the next", before=0.28)
    c.put("Fire", "Fire 3", 0)
    c.run(20, first=10)
    # An egg on the way: kicked or shot open with the hammer in hand, it gives the fireball.
    c.put("Egg", "Fireball Egg", 8, [prop("projectile", True)])
    c.run(26, first=16)
    # The snake spits one wavy shot as it comes into view while the hero holds the hammer (a
    # green ring, bright on the cave's dark). The shot cannot be hit: jump it. The snake itself
    # dies to one throw.
    c.throw("throw at the snake, which spits as it comes into view", before=2.86)
    c.jump("jump its wavy shot", before=1.86)
    c.put("Snake", "Snake 1", 0)
    c.run(28, first=14)
    # The snake again, on a step, with a flame before it; with the fireball in hand it holds
    # its shot, and is jumped.
    c.jump("jump up the step (0.48 high)", before=0.42)
    c.step(3)
    c.run(12, first=6)
    c.jump("jump the flame on the step", before=0.28)
    c.put("Fire", "Fire 4", 0)
    c.flat(16)
    c.jump("jump the snake", before=0.28)
    c.put("Snake", "Snake 2", 0)
    c.run(20, first=12)
    c.slope_tiles(S27_DOWN, up=False)
    c.run(16)
    # Checkpoint 2: the underground lake, six tiles down.
    c.checkpoint(2)
    c.run(12, first=6)
    for _ in range(6):
        c.slope45(up=False)
    c.run(12)
    # An octopus bounces on the shore for ever: jump it as it comes down (or throw twice, when
    # it is low: its shell takes the first hit).
    c.jump("jump the octopus as it comes down", before=0.27)
    c.put("Octopus", "Octopus 1", 0, [prop("yForce", 100.0)])
    c.run(22, first=12)
    c.jump("jump the pool of four", before=0.04)
    c.pit(4, water=True)
    c.run(14, first=6)
    # The swordfish hangs over the water until it comes into view, then leaps off its companion
    # at the water's surface again and again, drifting left over the hero's head; the pool is
    # brim-full, so the fish leaps off the same height over the shore.
    c.jump("jump the swordfish's pool")
    c.pit(3, water=True, surface=c.level)
    fish = c.col - 2
    c.put("SwordfishCompanion", "Swordfish Water", col=fish, y=c.level * 16 + 2)
    c.put("Swordfish", "Swordfish", col=fish, y=c.level * 16 + 60,
          props=[("collisionObject", "Swordfish Water", "object")])
    c.run(18, first=8)
    # Two octopuses on an island between two pools.
    c.jump("jump the pool")
    c.pit(3, water=True)
    c.flat(6)
    c.jump("jump the octopus as it comes down", before=0.28)
    c.put("Octopus", "Octopus 2", 0, [prop("yForce", 100.0)])
    c.flat(8)
    c.jump("jump the next octopus", before=0.28)
    c.put("Octopus", "Octopus 3", 0, [prop("yForce", 100.0)])
    c.flat(6)
    c.jump("jump the pool of two")
    c.pit(2, water=True)
    # A fork: a ledge of planks over the shore, grapes on it, out of the octopuses' reach.
    c.planks.append((c.col + 2, 14, c.level + 3))
    for k in range(2):
        c.fruit("Fruit200", dy=14 + 48, col=c.col + 6 + 6 * k)
    c.run(20, first=8)
    for _ in range(6):
        c.slope45(up=True)
    c.flat(8)
    c.slope_tiles(S14_UP, up=True)
    c.run(16, first=8, fruit="HiddenFruit200")
    c.slope_tiles(S14_DOWN, up=False)
    c.run(14)
    # Sprinting, with what 1-1 taught: a chasm six tiles wide.
    c.mark("F", 1.0, 45, "hold the throw key: sprint at the chasm")
    c.jump("sprint-jump the chasm of six", before=0.1)
    c.pit(6)
    c.run(20, first=8)
    # Checkpoint 3: the caves.
    c.checkpoint(3)
    c.run(20, first=10)
    # Icicles fall when the hero passes under them: high ones fall behind a running hero.
    # Each hangs 5 pixels below the rock: touching it, it would shatter as it starts to fall.
    c.ceiling(60, 8, thick=4)
    for k in range(3):
        c.put("Icicle", f"Icicle {k + 1}", 8 * 16 - 12, col=c.col + 12 + 16 * k)
    c.run(60, first=6, every=16)
    c.run(12)
    # Under a low roof an icicle falls fast enough to hit a running hero: sprint under it
    # (the throw key held), or shoot it down first.
    roof = c.x
    c.ceiling(20, 5, thick=7)
    c.put("Icicle", "Icicle 4", 5 * 16 - 12, col=c.col + 10)
    c.mark("F", 0, 60, "sprint (the throw key held) under the low icicle, which falls too late", x=roof + 0.88)
    c.run(20, first=4)
    c.run(14)
    # The coyote comes from behind once the hero runs over its sensor: jump it as it passes.
    coyote = c.col - 8
    c.put("Coyote", "Coyote", 0, [prop("gamepad", "Milk")], col=coyote)
    c.jump("jump the coyote, which comes from behind after the hero crosses its sensor",
           before=0, x=x_of(coyote) + 0.08 + 2.28)
    c.run(40, first=20)
    c.jump("jump the pit of four", before=0.04)
    c.pit(4)
    c.run(12)
    c.jump("hop the gap of one", before=0.12)
    c.pit(1)
    c.run(20, first=12)
    # The spawner: at the bottom of a shaft before a cliff seven tiles high, it sends a
    # platform up every 2 s (each gone 6.4 s later, above the view). Jump onto one as it comes
    # up past the edge and ride it to the top; a jump too early or too late falls down the shaft.
    shaft = c.col
    c.wait_for(240, "wait at the shaft's edge for the next platform to come up", until=x_of(shaft) + 0.78)
    c.jump("jump onto it as it passes the edge", before=0.19)
    c.pit(3)
    c.put("PlatformSpawner", "Platform Spawner", col=shaft + 1, y=5, props=[prop("delay", 2.0)])
    c.step(7)
    c.run(16, first=8)
    c.put("HiddenFruit200", "", 14, col=c.col - 4)
    c.step(-3)
    c.run(20, first=10)
    # Checkpoint 4: the gauntlet.
    c.checkpoint(4)
    c.run(24, first=10)
    # A fairy egg: it gives the fairy, whose 10 s of safety carry the hero through the flames,
    # the snake and the octopus ahead (kicked open by a hero without a weapon, the hammer).
    c.put("Egg", "Fairy Egg", 8, [prop("theFairy", True)])
    c.run(20, first=12)
    c.put("Fire", "Fire 5", 0)
    c.flat(6)
    c.put("Fire", "Fire 6", 0)
    c.flat(10)
    c.put("Snake", "Snake 3", 0)
    c.run(8)
    c.jump("under the fairy's protection: jump the pit")
    c.pit(3)
    c.flat(6)
    c.put("Octopus", "Octopus 4", 0)
    c.run(18, first=10)
    # The springboard up a wall; above the ledge, in reach of a jump, the extra life.
    c.flat(10)
    c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / 16)
    c.jump("jump onto the springboard at the foot of the wall", before=0.59)
    c.jump("again, in case he stopped short against the board", before=0.36)
    c.step(5)
    c.put("ExtraLife", "Extra Life", 62, col=c.col + 4)
    c.flat(8)
    c.step(-5)
    c.run(20, first=10)
    # The eggplant egg: the eggplant drains the meter three times as fast; kept to the exit,
    # it is worth 5000 points. Fruit all the way there.
    c.put("Egg", "Eggplant Egg", 8, [prop("theEggplant", True)])
    c.run(40, first=10, every=10)
    for _ in range(4):
        c.slope45(up=False)
    c.run(20, first=10, every=10)
    c.slope_tiles(S14_DOWN, up=False)
    c.run(30, first=8, every=10, fruit="Fruit200")
    # The exit: checkpoint number 0, where level 1-4 starts.
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    exit_col = c.col
    run_out(c)
    # Hunger: up to the gauntlet only every other banana of the runs is kept.
    gauntlet = next(o["col"] for o in c.objects if o["name"] == "Checkpoint 4")
    bananas = [o for o in c.objects if o["kind"] == "Fruit100" and o["col"] < gauntlet]
    for k, o in enumerate(bananas):
        if k % 2:
            c.objects.remove(o)
    icicles = [(a, a + n) for a, n, _, _ in c.ceilings]
    cave_roof(c, icicles + [(exit_col - 20, c.col)])
    decorate(c, [(x, [ROCK, TUFT, ROCK, BUSH, ROCK][x % 5]) for x in range(20, c.col, 23)])
    return c


if __name__ == "__main__":
    write_level(build())
