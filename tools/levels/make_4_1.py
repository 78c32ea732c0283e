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
from course import T, prop, write_level, x_of
import stage4
from stage4 import (S14_DOWN, S14_UP, S27_UP, SIGN, bat, coyote, drop_to_floor, dress, finish, ice,
                    ice_blocks, ice_slope, icicles, logs, pig, pine, snail, sprint_pit)


def snowball(c, name, col, dy=10):
    """A snowball (the Boulder in stage 4's picture) placed at column col."""
    c.put("Boulder", name, dy, [prop("sprite", "stage4_pieces/snowball")], col=col)


def build():
    c = stage4.start("4-1")
    # The start: a run over the snow.
    c.flat(24); c.fruit(); c.flat(12)
    # The first ice: flat, with snow on both sides; a sign before it. Letting go on it, he
    # slides on four times as far as on snow, and nothing waits at its end.
    c.deco[c.col - 3] = SIGN
    ice(c, 28)
    c.fruit(col=c.col - 14)
    c.flat(16)
    snail(c, "Snail 1")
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
    logs(c)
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
    bat(c, "Bat 1")
    c.flat(30)
    # The second choice: a shelf of ice blocks two tiles up with grapes (its top is ice), or
    # on along the ridge under it.
    ice_blocks(c, c.col + 4, c.level, n=8, high=2)
    c.fruit("Fruit200", col=c.col + 7, dy=2 * T + 14)
    c.fruit("Fruit200", col=c.col + 10, dy=2 * T + 14)
    c.jump("jump up onto the ice shelf", before=0.35, x=x_of(c.col + 4))
    c.flat(16)
    c.flat(10)
    sprint_pit(c)
    c.flat(14)
    c.slope_tiles(S14_DOWN, up=False)
    c.flat(10)
    c.flat(8)
    drop_to_floor(c)  # a drop back to the floor, a frozen fall down its face
    c.flat(10); c.fruit("Fruit200"); c.flat(10); c.fruit(); c.flat(8)
    # Icicles under an ice roof, over ice: they fall as he passes under, behind a running hero.
    icicles(c, 40, [10, 22, 34])
    c.fruit(col=c.col - 14)
    c.flat(10)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(10)
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.flat(20)
    # The coyote comes from behind on the last snowfield (it drops nothing): jump it as it
    # passes.
    coyote(c)
    c.flat(40); c.fruit(); c.flat(10)
    pig(c, "Pig 2")
    c.flat(24)
    finish(c)
    dress(c, 17, 40, 61)
    return c


if __name__ == "__main__":
    write_level(build())
