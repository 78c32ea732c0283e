#!/usr/bin/env python3
"""Draws level 4-3, the ice caves, as a Tiled map from a list of stretches (tools/levels/
course.py, in stage 4's tiles: tools/levels/stage4.py) and has Tiled export it to
assets/levels/4-3.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 4-3).
Run after changing the course: python3 tools/levels/make_4_3.py.

4-3 combines the ice with older ideas: a springboard at the foot of an icy bank, ice slopes up
and down under icicles, one-way logs over ice with a pig climbing a slope below, a ferry from
an ice bank with no snow at its edge (stop before the ice), skulls standing on ice, snowballs,
bats, and the coyote (dropping nothing) chasing over ice that ends at a pit."""
from course import T, prop, write_level, x_of
import stage4
from stage4 import (S14_DOWN, S14_UP, S27_UP, bat, coyote, drop_to_floor, dress, ferry, finish,
                    ice, ice_slope, icicle_roof, logs, snail, sprint_pit)
from make_4_1 import snowball


def build():
    c = stage4.start("4-3")
    c.flat(22); c.fruit(); c.flat(24)
    # A skull on the ice, then the springboard at the foot of a bank five tiles high.
    c.throw("throw at the skull standing on the ice", before=2.6, x=x_of(c.col + 12))
    ice(c, 20)
    c.put("Skull", "Skull 1", 0, col=c.col - 8)
    c.flat(8); c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / T)
    c.jump("jump onto the springboard at the foot of the bank", before=0.59)
    c.jump("again, in case he stopped short against the board", before=0.29)
    c.step(5)
    c.flat(10); c.fruit(); c.flat(6)
    # On the bank: ice slopes up and down under an ice roof with icicles.
    c.ceiling(44, 9, thick=3)
    icicle_roof(c, c.col, 44, c.level + 9)
    c.put("Icicle", "Icicle 1", 9 * T - 12, col=c.col + 10)
    c.put("Icicle", "Icicle 2", 9 * T - 12, col=c.col + 22)
    ice(c, 6)
    ice_slope(c, up=True, tiles=stage4.ICE27_UP)
    ice(c, 8)
    ice_slope(c, up=False, tiles=stage4.ICE27_DOWN)
    ice(c, 26)
    c.flat(4)
    c.jump("jump the pit at the end of the ice", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.flat(10)
    # Snowballs along the bank.
    c.jump("jump the snowball", before=1.96, x=x_of(c.col + 16))
    c.flat(6)
    snowball(c, "Snowball 1", c.col + 10)
    c.flat(22); c.fruit(); c.flat(6)
    c.jump("hop the narrow gap", before=0.1)
    c.pit(2)
    c.flat(12)
    drop_to_floor(c)  # down to the floor, a frozen fall down the face
    c.flat(12)
    # The choice: logs over the ice, grapes on them; below, a pig walks the ice.
    logs(c)
    c.fruit("Fruit200", col=c.col + 18, dy=5 * T + 14)
    c.fruit("Fruit200", col=c.col + 26, dy=5 * T + 14)
    c.put("Pig", "Pig 1", 0, col=c.col + 22)
    ice(c, 32)
    c.slope_tiles(S14_UP, up=True)
    c.flat(20); c.fruit(); c.flat(8)
    c.slope_tiles(S14_DOWN, up=False)
    c.flat(10)
    # The ferry waits at a bank of ice to its very edge and leaves once he steps on: he runs
    # on and stands still on it (a stop on the ice before it would slide him into the water).
    ice(c, 4)
    ferry(c)
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(3)
    c.flat(8)
    # Up onto the long ridge: no fruit on it but for the grapes at its far end.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(16)
    bat(c, "Bat 1")
    c.flat(40)
    c.jump("jump the pit of four on the ridge", before=0.06)
    c.pit(4)
    c.flat(14)
    c.throw("throw at the skull", before=2.6, x=x_of(c.col + 12))
    c.put("Skull", "Skull 2", 0, col=c.col + 12)
    c.flat(30)
    sprint_pit(c)
    c.flat(10); c.fruit("Fruit200"); c.flat(8)
    for _ in range(3):
        c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(6)
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.flat(20)
    # The coyote chases over ice that ends at a pit: jump the coyote, then the pit.
    coyote(c)
    ice(c, 34)
    c.jump("jump the pit at the end of the ice", before=0.12)
    c.pit(3)
    c.flat(10); c.fruit(); c.flat(8)
    snail(c, "Snail 1", "throw at the snail")
    c.flat(16)
    # An icy hill with a pit on its top: up two ice slopes, jump from ice, down two more.
    ice(c, 6)
    ice_slope(c, up=True, tiles=stage4.ICE27_UP)
    ice(c, 10)
    ice_slope(c, up=True, tiles=stage4.ICE27_UP)
    ice(c, 10)
    c.jump("jump the pit on top of the icy hill", before=0.12)
    c.pit(3)
    ice(c, 8)
    ice_slope(c, up=False, tiles=stage4.ICE27_DOWN)
    ice_slope(c, up=False, tiles=stage4.ICE27_DOWN)
    c.flat(14); c.fruit(); c.flat(10)
    c.throw("throw at the skull on the snow", before=2.6, x=x_of(c.col + 12))
    c.put("Skull", "Skull 3", 0, col=c.col + 12)
    c.flat(30); c.fruit(); c.flat(16)
    finish(c)
    dress(c, 19, 34, 47)
    return c


if __name__ == "__main__":
    write_level(build())
