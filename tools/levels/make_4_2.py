#!/usr/bin/env python3
"""Draws level 4-2, the frozen lake, as a Tiled map from a list of stretches (tools/levels/
course.py, in stage 4's tiles: tools/levels/stage4.py) and has Tiled export it to
assets/levels/4-2.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 4-2).
Run after changing the course: python3 tools/levels/make_4_2.py.

4-2 puts ice where it matters: ice slopes down to pits with two tiles of snow at their edge, a
skull standing on ice, icicles over ice, a ferry over a cold pool whose bank is ice to three
tiles from the edge, snowballs rolling down an ice slope at him; a bat over the high ridge, a
snail on the low road, and the coyote (dropping nothing) chasing over ice. Two places offer a
high road with richer fruit; a long stretch of the ridge has none."""
from course import T, prop, write_level, x_of
import stage4
from stage4 import (S14_UP, S27_UP, bat, coyote, drop_to_floor, dress, ferry, finish, ice,
                    ice_slope, icicles, logs, pig, snail, sprint_pit)
from make_4_1 import snowball


def build():
    c = stage4.start("4-2")
    c.flat(22); c.fruit(); c.flat(12)
    snail(c, "Snail 2")
    c.flat(24); c.fruit(); c.flat(20)
    # Up a snow bank, then an ice slope down to a pit: two tiles of snow at its edge.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(10); c.fruit(); c.flat(4)
    ice(c, 4)
    ice_slope(c, up=False, tiles=stage4.ICE27_DOWN)
    ice(c, 10)
    c.flat(2)
    c.jump("jump the pit at the foot of the ice slope", before=0.12)
    c.pit(3)
    c.flat(10)
    # The skull stands on the ice: throw at it before stepping on.
    c.throw("throw at the skull standing on the ice", before=2.6, x=x_of(c.col + 14))
    ice(c, 24)
    c.put("Skull", "Skull 1", 0, col=c.col - 10)
    c.fruit(col=c.col - 4)
    c.flat(12); c.fruit(); c.flat(6)
    c.jump("jump the pit of two", before=0.1)
    c.pit(2)
    c.flat(14)
    # Icicles over ice under an ice roof.
    icicles(c, 36, [8, 18, 28])
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.flat(10)
    # The first choice: one-way logs over the ice, grapes on them; the low road has a snail.
    logs(c, 14)
    c.fruit("Fruit200", col=c.col + 18, dy=5 * T + 14)
    c.fruit("Fruit200", col=c.col + 24, dy=5 * T + 14)
    c.put("Snail", "Snail 1", 0, col=c.col + 22)
    ice(c, 30)
    c.flat(12); c.fruit(); c.flat(8)
    c.jump("jump the pit of four", before=0.06)
    c.pit(4)
    c.flat(12)
    # The ferry over a cold pool waits at the bank, which is ice to three tiles from its edge;
    # it leaves once he steps on: he stands still on it (on the ice a stop would slide on).
    ice(c, 14)
    c.flat(3)
    ferry(c)
    c.flat(18)
    c.checkpoint(3)
    c.flat(8)
    # Up onto the high ridge by snow slopes and a step: a long way without fruit.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(8)
    c.jump("jump up the step onto the ridge", before=0.46)
    c.step(2)
    c.flat(16)
    bat(c, "Bat 1")
    c.flat(58)
    c.jump("hop the narrow gap on the ridge", before=0.1)
    c.pit(2)
    c.flat(16)
    # Snowballs roll along the ridge at him: jump each as it comes.
    c.slope_tiles(S14_UP, up=True)
    c.flat(10)
    c.jump("jump the first snowball", before=1.96, x=x_of(c.col + 16))
    c.flat(6)
    snowball(c, "Snowball 1", c.col + 10)
    c.flat(16)
    c.jump("jump the second snowball", before=1.96, x=x_of(c.col + 16))
    c.flat(6)
    snowball(c, "Snowball 2", c.col + 10)
    c.flat(24); c.fruit("Fruit200"); c.flat(16)
    sprint_pit(c)
    c.flat(12); c.fruit(); c.flat(18)
    drop_to_floor(c)  # a drop back to the floor, a frozen fall down its face
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(6)
    c.put("Egg", "Flower Egg", 8, [prop("theFlower", True)])
    c.flat(16)
    for k in range(5):
        c.fruit(col=c.col + 3 * k)
    c.flat(18)
    # The coyote comes from behind onto the ice: jump it as it passes; after it, stopping
    # would slide him on into the pit, so he keeps running and jumps.
    coyote(c)
    ice(c, 36)
    c.flat(2)
    c.jump("jump the pit after the ice", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit(); c.flat(10)
    pig(c, "Pig 1")
    c.flat(24)
    finish(c)
    dress(c, 17, 30, 53)
    return c


if __name__ == "__main__":
    write_level(build())
