#!/usr/bin/env python3
"""Draws level 4-1, the first of the snowfields, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 4's tiles: tools/levels/stage4.py) and has Tiled export it to
assets/levels/4-1.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 4-1).
Run after changing the course: python3 tools/levels/make_4_1.py.

4-1 teaches the stage's idea, ice, where a slide costs nothing: clear ice (glassy, and an
"IceZone" over it) on flat ground with snow after it, then an ice slope down to a long flat,
ice that ends a few tiles of snow short of a pit, a ferry waited for on an icy bank whose last
tiles are snow, and icicles over ice under a roof. A snowball rolls down a slope, a snail and a
pig walk the snow, a bat swoops over a ridge, and the coyote (dropping nothing) chases on the
last snowfield. Two places offer a high road with richer fruit; a long climb without fruit
lets the meter run low."""
from course import T, Course, decorate, prop, run_out, write_level, x_of
import stage4
from stage4 import (FIELD, S14_DOWN, S14_UP, S27_DOWN, S27_UP, SIGN, frozen_fall, ice, ice_blocks,
                    ice_slope, icicle_roof, pine)

FLOOR = 6  # the snowfield's floor, in tiles


def snowball(c, name, col, dy=10):
    """A snowball (the Boulder in stage 4's picture) placed at column col."""
    c.put("Boulder", name, dy, [prop("sprite", "stage4_pieces/snowball")], col=col)


def build():
    c = Course("4-1", stage4.STAGE, height=30)
    c.camera_dy = 5
    c.level = FLOOR
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    # The start: a hammer for a hero who comes without a weapon, a run over the snow.
    c.put("Hammer", "Hammer", 14, col=16)
    c.flat(24); c.fruit(); c.flat(12)
    # The first ice: flat, with snow on both sides; a sign before it. Letting go on it, he
    # slides on four times as far as on snow, and nothing waits at its end.
    c.deco[c.col - 3] = SIGN
    ice(c, 28)
    c.fruit(col=c.col - 14)
    c.flat(16)
    c.throw("throw at the snail on the snow", before=3.1, x=x_of(c.col + 10))
    c.throw("and again: its shell takes the first", before=2.3, x=x_of(c.col + 10))
    c.put("Snail", "Snail 1", 0, col=c.col + 10)
    c.flat(20); c.fruit(); c.flat(8)
    c.jump("jump the first pit", before=0.12)
    c.pit(3)
    c.flat(12)
    # Up onto the ridge: slopes of snow, then a long ridge three and more tiles over the floor.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("hop the narrow gap on the ridge", before=0.1)
    c.pit(2)
    c.flat(14)
    pine(c, c.col - 6, 1)
    # A snowball rolls along the ridge at him: jump it as it comes.
    c.jump("jump the snowball rolling at him", before=1.96, x=x_of(c.col + 16))
    c.flat(10)
    snowball(c, "Snowball 1", c.col + 6)
    c.flat(14); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.flat(10)
    # An ice slope down (45 degrees, then 27) to a long flat of snow: he slides down it
    # holding nothing and stops on the flat.
    ice(c, 6)
    ice_slope(c, up=False); ice_slope(c, up=False, tiles=stage4.ICE27_DOWN)
    ice(c, 8)
    c.flat(14); c.fruit(); c.flat(10)
    # The first choice: one-way logs over the floor, the high road with grapes and a ring
    # egg; the low road under them has a pig and a banana.
    c.jump("jump up through the first log", before=0.17, held=12, x=x_of(c.col + 3))
    c.planks.append((c.col + 3, 12, c.level + 3))
    c.planks.append((c.col + 13, 16, c.level + 5))
    c.jump("up through the second log", before=0.1, held=12, x=x_of(c.col + 13))
    c.fruit("Fruit200", col=c.col + 20, dy=5 * T + 14)
    c.put("Egg", "Ring Egg", 5 * T + 8, [prop("theRing", True)], col=c.col + 24)
    c.put("Pig", "Pig 1", 0, col=c.col + 20)
    c.fruit(col=c.col + 16)
    c.flat(34)
    c.flat(10)
    c.jump("jump the pit of four", before=0.06)
    c.pit(4)
    c.flat(12); c.fruit(); c.flat(6)
    # Ice that ends short of a pit: four tiles of snow between its end and the edge, enough
    # to stop on after letting go at its end (a slide from running is about 0.4 units).
    ice(c, 16)
    c.flat(5)
    c.jump("jump the pit after the ice", before=0.12)
    c.pit(3)
    c.flat(16)
    # The ferry over the wide pit: the bank is ice but for its last six tiles; wait on the
    # snow for the ferry to come.
    ice(c, 12)
    c.flat(8)
    c.wait_for(480, "wait on the snow at the bank for the ferry to come", before=0.2)
    c.wait_for(480, "stand still on the ferry until it reaches the far bank", before=-0.3)
    c.platform("MovingPlatform", "Ferry", c.col + 1, c.level * T - 5, [(0, 0), (128, 0)],
               [prop("waitTime", 1.0)])
    c.pit(11)
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(3)
    c.flat(10)
    # A long climb without fruit, the meter running down: a step, the slopes, a bat over the
    # top. The fruit is on the high shelf of ice blocks for a hero who goes up there.
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(14)
    c.slope_tiles(S14_UP, up=True)
    c.flat(14)
    c.throw("throw at the bat as it lands and hops towards him", before=2.9, x=x_of(c.col + 18))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(c.col + 18))
    c.put("Bat", "Bat 1", 70, col=c.col + 18)
    c.flat(30)
    # The second choice: a shelf of ice blocks two tiles up with grapes (its top is ice), or
    # on along the ridge under it.
    ice_blocks(c, c.col + 4, c.level, n=8, high=2)
    c.fruit("Fruit200", col=c.col + 7, dy=2 * T + 14)
    c.fruit("Fruit200", col=c.col + 10, dy=2 * T + 14)
    c.jump("jump up onto the ice shelf", before=0.35, x=x_of(c.col + 4))
    c.flat(16)
    c.flat(10)
    c.mark("F", 0.6, 50, "sprint (the throw key held) for the pit of five")
    c.jump("jump the pit of five with a sprint", before=0.06)
    c.pit(5)
    c.flat(14)
    c.slope_tiles(S14_DOWN, up=False)
    c.flat(10)
    c.flat(8)
    ridge = c.level
    c.step(-(c.level - FLOOR))  # a drop back to the floor, a frozen fall down its face
    frozen_fall(c, c.col, ridge - 1, FLOOR)
    c.flat(10); c.fruit("Fruit200"); c.flat(10); c.fruit(); c.flat(8)
    # Icicles under an ice roof, over ice: they fall as he passes under, behind a running hero.
    c.ceiling(40, 8, thick=3)
    icicle_roof(c, c.col, 40, c.level + 8)
    for k in range(3):
        c.put("Icicle", f"Icicle {k + 1}", 8 * T - 12, col=c.col + 10 + 12 * k)
    ice(c, 40)
    c.fruit(col=c.col - 14)
    c.flat(10)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(10)
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.flat(20)
    # The coyote comes from behind on the last snowfield (it drops nothing): jump it as it
    # passes.
    coyote = c.col - 8
    c.put("Coyote", "Coyote", 0, [prop("disableGamepad", True)], col=coyote)
    c.jump("jump the coyote, which comes from behind after the hero crosses its sensor",
           before=0, x=x_of(coyote) + 0.08 + 2.28)
    c.flat(40); c.fruit(); c.flat(10)
    c.throw("throw at the pig", before=3.3, x=x_of(c.col + 12))
    c.throw("and again", before=2.5, x=x_of(c.col + 12))
    c.put("Pig", "Pig 2", 0, col=c.col + 12)
    c.flat(24)
    c.jump("jump the last pit", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit("Fruit200"); c.flat(14)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    decorate(c, [(x, FIELD[x % len(FIELD)]) for x in range(20, c.col - 60, 17)])
    for x in range(40, c.col - 60, 61):
        if c.h[x] and c.h[x - 1] == c.h[x] == c.h[x + 1] and x not in c.slope and x not in c.deco:
            pine(c, x, 1 + x % 2)
    return c


if __name__ == "__main__":
    write_level(build())
