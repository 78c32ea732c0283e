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
from course import T, Course, decorate, prop, run_out, write_level, x_of
import stage4
from stage4 import FIELD, S14_UP, S27_DOWN, S27_UP, SIGN, frozen_fall, ice, ice_slope, icicle_roof, pine
from make_4_1 import snowball

FLOOR = 6


def build():
    c = Course("4-2", stage4.STAGE, height=30)
    c.camera_dy = 5
    c.level = FLOOR
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.put("Hammer", "Hammer", 14, col=16)
    c.flat(22); c.fruit(); c.flat(12)
    c.throw("throw at the snail on the snow", before=3.1, x=x_of(c.col + 10))
    c.throw("and again: its shell takes the first", before=2.3, x=x_of(c.col + 10))
    c.put("Snail", "Snail 2", 0, col=c.col + 10)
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
    c.ceiling(36, 8, thick=3)
    icicle_roof(c, c.col, 36, c.level + 8)
    for k in range(3):
        c.put("Icicle", f"Icicle {k + 1}", 8 * T - 12, col=c.col + 8 + 10 * k)
    ice(c, 36)
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.flat(10)
    # The first choice: one-way logs over the ice, grapes on them; the low road has a snail.
    c.jump("jump up through the first log", before=0.17, held=12, x=x_of(c.col + 3))
    c.planks.append((c.col + 3, 12, c.level + 3))
    c.planks.append((c.col + 13, 14, c.level + 5))
    c.jump("up through the second log", before=0.1, held=12, x=x_of(c.col + 13))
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
    c.wait_for(480, "stand still on the ferry until it reaches the far bank", before=-0.3)
    c.platform("MovingPlatform", "Ferry", c.col + 1, c.level * T - 5, [(0, 0), (128, 0)],
               [prop("onTouchMovement", True), prop("waitTime", 1.0)])
    c.pit(11, water=True)
    c.flat(18)
    c.checkpoint(3)
    c.flat(8)
    # Up onto the high ridge by snow slopes and a step: a long way without fruit.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(8)
    c.jump("jump up the step onto the ridge", before=0.46)
    c.step(2)
    c.flat(16)
    c.throw("throw at the bat as it lands and hops towards him", before=2.9, x=x_of(c.col + 18))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(c.col + 18))
    c.put("Bat", "Bat 1", 70, col=c.col + 18)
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
    c.mark("F", 0.6, 50, "sprint (the throw key held) for the pit of five")
    c.jump("jump the pit of five with a sprint", before=0.06)
    c.pit(5)
    c.flat(12); c.fruit(); c.flat(18)
    ridge = c.level
    c.step(-(c.level - FLOOR))  # a drop back to the floor, a frozen fall down its face
    frozen_fall(c, c.col, ridge - 1, FLOOR)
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
    coyote = c.col - 8
    c.put("Coyote", "Coyote", 0, [prop("disableGamepad", True)], col=coyote)
    c.jump("jump the coyote, which comes from behind after the hero crosses its sensor",
           before=0, x=x_of(coyote) + 0.08 + 2.28)
    ice(c, 36)
    c.flat(2)
    c.jump("jump the pit after the ice", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit(); c.flat(10)
    c.throw("throw at the pig", before=3.3, x=x_of(c.col + 12))
    c.throw("and again", before=2.5, x=x_of(c.col + 12))
    c.put("Pig", "Pig 1", 0, col=c.col + 12)
    c.flat(24)
    c.jump("jump the last pit", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit("Fruit200"); c.flat(14)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    decorate(c, [(x, FIELD[x % len(FIELD)]) for x in range(20, c.col - 60, 17)])
    for x in range(30, c.col - 60, 53):
        if c.h[x] and c.h[x - 1] == c.h[x] == c.h[x + 1] and x not in c.slope and x not in c.deco:
            pine(c, x, 1 + x % 2)
    return c


if __name__ == "__main__":
    write_level(build())
