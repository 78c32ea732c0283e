#!/usr/bin/env python3
"""Draws level 5-3, the flanks of the cone, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 5's tiles: tools/levels/stage5.py) and has Tiled export it to
assets/levels/5-3.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 5-3).
Run after changing the course: python3 tools/levels/make_5_3.py.

5-3 mixes fire with what came before: flames between pits of every width, a slab of basalt
going round a loop over a lava lake, a pig climbing a slope at the hero, boulders rolling down
the flank, lava blobs and rising slabs in their shafts, snakes and bats; the passage of basalt
blocks once more, with the high road over it."""
from course import T, Course, prop, run_out, write_level, x_of
import stage5
from stage5 import (S14_DOWN, S14_UP, S27_DOWN, bat, blob_pit, blocked_passage, bobbers, dress, fire, flame, jump_pit, lava_pit,
                    shaft, snake_ledge, start)


def build():
    c = Course("5-3", stage5.STAGE)
    stage5.frame(c)
    start(c)
    # Flames between pits: hop, flame, jump.
    jump_pit(c, 2, "hop the two-tile pit")
    c.flat(6)
    flame(c, "Fire 1", "jump the flame between the pits")
    c.flat(7)
    jump_pit(c, 3, "jump the three-tile pit")
    c.flat(14); c.fruit(); c.flat(10)
    # A pig walks down at the hero from a slope's top and climbs the next rise towards him.
    c.slope_tiles(S14_UP, up=True)
    c.flat(6)
    c.throw("throw at the pig climbing at him", before=3.3, x=x_of(c.col + 22))
    c.throw("and again, in case the first throw missed", before=2.5, x=x_of(c.col + 22))
    c.throw("and a third, close in", before=1.7, x=x_of(c.col + 22))
    c.flat(12)
    c.slope_tiles(S14_UP, up=True)
    c.flat(6)
    c.put("Pig", "Pig 1", 0, [prop("moveDiagonallyUp", True)])
    c.flat(14); c.fruit(); c.flat(8)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(10)
    # A slab goes round a loop over a lava lake: along the near bank's height, across, and back
    # higher up; ride it over.
    lake = c.col
    c.wait_for(420, "wait at the lake for the looping slab to come to the bank", before=0.2)
    c.wait_for(420, "stand still on the slab until it reaches the far bank", before=-0.3)
    lava_pit(c, 14, depth=3)
    c.platform("MovingSlab", "Loop 1", lake + 1, c.level * T - 5, [(0, 0), (176, 0), (176, 40), (0, 40)],
               [prop("cyclic", True), prop("speed", 0.5), prop("waitTime", 0.6)])
    c.flat(12); c.fruit("Fruit200"); c.flat(8)
    # Checkpoint 2.
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 6)
    c.flat(18)
    # Up the flank: a boulder rolls down the shelf at the hero; jump it.
    c.jump("jump up the shelf (three tiles)", before=0.5)
    c.step(3)
    # It starts when the view's right edge (3.6 ahead of him) reaches it and meets him about
    # 1.5 short of where it lay.
    c.put("Boulder", "Boulder 1", 10, col=c.col + 40)
    c.jump("jump the boulder rolling at him", before=1.95, x=x_of(c.col + 40))
    c.flat(46); c.fruit(); c.flat(6)
    flame(c, "Fire 2", "jump the flame on the shelf")
    c.flat(12)
    # A lava blob in its pit: wait for it to drop, then jump.
    blob_pit(c, "Blob 1")
    c.flat(14); c.fruit(); c.flat(6)
    c.slope_tiles(S27_DOWN, up=False)
    c.flat(4)
    c.step(-2)
    c.flat(12)
    # The fork again: basalt blocks close the low way, the high road runs over it with a
    # snake at its end and a flame.
    fork, roof = blocked_passage(c)
    c.put("Fruit200", "", 14, col=fork + 16)
    c.put("Fruit200", "", 14, col=fork + 28)
    fire(c, "Fire 3", col=fork + 8, y=roof)
    c.jump("jump the flame on the high road", before=0.36, x=x_of(fork + 8))
    c.put("Fruit100", "", col=fork + 20, y=roof + 14)
    c.flat(4 + 36 + 14)
    # Checkpoint 3, half way.
    c.checkpoint(3)
    c.put("Hammer", "Hammer 3", 14, col=c.col + 6)
    c.put("Fruit200", "", 14, col=c.col + 11)
    c.flat(16)
    # A snake on a ledge, a bat behind it.
    snake_ledge(c, "Snake 1")
    c.flat(20); c.fruit("Fruit200"); c.flat(6)
    bat(c, "Bat 1")
    c.flat(30)
    jump_pit(c, 4, "jump the four-tile pit on the ledge", depth=5)
    c.flat(10)
    c.slope_tiles(S14_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.flat(6)
    c.step(-1)
    c.flat(12); c.fruit(); c.flat(8)
    # The lava shaft up a cliff.
    shaft(c, "Shaft 1")
    c.flat(12); c.fruit("Fruit200"); c.flat(8)
    # Checkpoint 4 on the cliff, the hammer a few steps on.
    c.checkpoint(4)
    c.put("Hammer", "Hammer 4", 14, col=c.col + 5)
    c.put("Fruit200", "", 14, col=c.col + 9)
    c.flat(14)
    c.jump("jump the charred log", before=0.34)
    c.put("CharredLog", "Log 1", 0)
    c.flat(12)
    flame(c, "Fire 4", "jump the flame")
    c.flat(10)
    c.throw("throw at the skull", before=2.9, x=x_of(c.col + 14))
    c.put("Skull", "Skull 1", 0, col=c.col + 14)
    c.flat(24); c.fruit("Fruit200"); c.flat(6)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(6)
    c.step(-5)
    c.flat(10)
    jump_pit(c, 3, "jump the three-tile pit")
    c.flat(6)
    flame(c, "Fire 5", "jump the flame between the pits")
    c.flat(8)
    jump_pit(c, 4, "jump the four-tile pit")
    c.flat(16); c.fruit("Fruit200"); c.flat(10)
    # A last lake of bobbing slabs.
    c.flat(8)
    bobbers(c, "Bobber", 3, "last lake", every=3)
    c.flat(12); c.fruit("Fruit200"); c.flat(6)
    # An egg: with a weapon in hand it holds the flower (fruit counts double), and fruit to show it.
    c.put("Egg", "Flower Egg", 8, [prop("theFlower", True)])
    c.flat(10)
    for k in range(4):
        c.fruit(col=c.col + 3 * k)
    c.flat(16)
    # The exit: checkpoint number 0, where level 5-4 starts.
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c)
    return c


if __name__ == "__main__":
    write_level(build())
