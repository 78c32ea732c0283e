#!/usr/bin/env python3
"""Draws level 6-1, the first of the crystal caves, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 6's tiles: tools/levels/stage6.py) and has Tiled export it
to assets/levels/6-1.tmj; the marks along the way are its bot's (tools/levels/write_bot.py
6-1). Run after changing the course: python3 tools/levels/make_6_1.py.

6-1 teaches the stage's idea where a mistake costs little: roofs low enough to matter. Under
a low roof a jump is cut short, so the caves open their roofs where a pit must be jumped and
keep them low over cracks a hop crosses; then the ideas of the earlier stages come back one
at a time under rock: timber boards over a lower gallery (a high road with the better fruit),
a descent to a pool, a frozen floor, flames, the climb out on steps. A long stretch at the
start has little fruit, so the meter falls before the galleries fill it."""
from course import T, prop, run_out, write_level, x_of
from stage2 import spider
from stage6 import S14_DOWN, S14_UP, S27_DOWN, dress, frog, ice_zone, mouth, on, roof



def boards(c, col, n, level):
    """Timber boards (one-way planks) n tiles long from column col, their top at `level`
    tiles; the hero jumps up through them."""
    c.planks.append((col, n, level))
    return level + 1


def build():
    # The mouth of the caves: a long floor with a single fruit under a high roof: the meter
    # runs down.
    c = mouth("6-1", 40, (22, 14, 30), height=36, every=5)
    c.throw("throw at the snail coming along the floor", before=3.0, x=x_of(c.col + 8))
    c.put("Snail", "Snail 1", 0, col=c.col + 8)
    roof(c, 30, 7, thick=8)
    c.flat(30)
    c.jump("hop the crack", before=0.1)
    c.pit(2)
    c.flat(20)
    # The first low roof: four tiles over the floor, stalactites and crystals hanging; a
    # hop over a crack of one tile under it is cut short but enough. The roof opens over
    # the pit that follows, so the jump there is a whole one.
    roof(c, 34, 4, thick=10)
    c.flat(14)
    c.jump("hop the crack under the low roof", before=0.06, held=6)
    c.pit(1)
    c.flat(19)
    c.flat(8)
    c.jump("jump the pit where the roof opens", before=0.12)
    c.pit(3)
    c.flat(10); c.fruit("Fruit50"); c.flat(10)
    # Up the steps to a ledge along the cave's wall: two ways on. Timber boards high over a
    # lower floor carry the better fruit and a bat; the floor below keeps a skull.
    c.jump("jump up the first step", before=0.44)
    c.step(3)
    roof(c, 20, 7, thick=6)
    c.flat(12)
    c.jump("and the second", before=0.44)
    c.step(3)
    c.view()
    c.flat(16); c.fruit(); c.flat(6)
    high = c.level
    # The drop into the gallery and the boards over it: jumping on, the hero keeps the height.
    c.jump("jump from the ledge onto the boards", before=0.1, held=12)
    gallery = c.col
    c.step(-6)
    b = boards(c, gallery + 2, 34, high)
    c.view(b, col=gallery)
    c.flat(3)
    c.fruit("Fruit200", col=gallery + 10, dy=on(c, b))
    c.fruit(col=gallery + 16, dy=on(c, b))
    c.fruit(col=gallery + 22, dy=on(c, b))
    c.put("Skull", "Skull 1", 0, col=gallery + 20)
    c.put("Bat", "Bat 1", on(c, b, 70), col=gallery + 40)
    c.throw("throw at the bat as it comes down onto the boards", before=2.9, x=x_of(gallery + 40))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(gallery + 40))
    c.flat(50)
    # Off the boards' end onto the floor again, under crystals.
    c.view(col=c.col + 2)
    c.flat(14)
    c.checkpoint(2)
    c.flat(12); c.fruit(); c.flat(10)
    # Down into the pool cave: slopes, a drop, the pool under a high roof (a running jump
    # over three tiles of water), a spider on its thread over the far bank.
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(10)
    c.step(-3)
    c.flat(12); c.fruit(); c.flat(6)
    roof(c, 40, 8, thick=8)
    c.jump("jump the pool", before=0.12)
    c.pit(3, water=True)
    c.flat(10)
    c.wait_for(300, "wait for the spider over the way to climb its thread",
               before=0.9, x=x_of(c.col + 8), until=x_of(c.col + 10))
    spider(c, "Spider 1", c.col + 8, (c.level + 7) * T, c.level * T + 8)
    c.flat(20)
    c.jump("jump the second pool", before=0.12)
    c.pit(3, water=True)
    c.flat(10); c.fruit(); c.flat(8)
    c.put("Egg", "Ring Egg", 8, [prop("projectile", True)])
    c.flat(20)
    # The way up again: 45-degree slopes and a step, a pig walking down to meet him.
    for _ in range(3):
        c.slope45(up=True)
    c.flat(10)
    c.throw("throw at the pig walking to meet him", before=2.8, x=x_of(c.col + 14))
    c.put("Pig", "Pig 1", 0, col=c.col + 14)
    c.flat(22)
    c.jump("jump up the step", before=0.44)
    c.step(3)
    c.flat(10); c.fruit("Fruit200"); c.flat(8)
    c.checkpoint(3)
    c.flat(10)
    # The frozen floor: ice under a low roof, slid on; a flame standing on the ice, under a
    # roof that opens over it, jumped.
    frozen = c.col
    roof(c, 24, 4, thick=10)
    c.flat(24)
    c.flat(8)
    c.jump("jump the flame on the ice", before=0.28)
    c.put("Fire", "Fire 1", 0)
    c.flat(10)
    roof(c, 20, 4, thick=10)
    c.flat(20)
    ice_zone(c, frozen, c.col - frozen, c.level)
    c.fruit(col=frozen + 12); c.fruit(col=frozen + 40)
    c.flat(6); c.fruit(); c.flat(6)
    # Two ways past the mine: the floor, a sprinted pit; or boards over it reached from a
    # step, a hidden fruit on them.
    c.jump("jump the narrow pit", before=0.12)
    c.pit(2)
    c.flat(16)
    c.mark("F", 2.2, 150, "sprint at the wide pit (hold F)")
    c.jump("and jump it at full speed", before=0.1)
    c.pit(5)
    c.flat(12)
    upper = boards(c, c.col + 2, 20, c.level + 4)
    c.fruit("HiddenFruit200", col=c.col + 12, dy=on(c, upper))
    c.flat(8); c.fruit(); c.flat(20)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(6)
    # The high gallery: up two steps onto a ledge of rock under a high roof, a frog waiting on
    # it (two throws: its helmet takes the first), a crow in the open cave beyond; down again
    # by slopes.
    c.jump("jump up onto the first ledge", before=0.44)
    c.step(3)
    c.flat(10); c.fruit(); c.flat(4)
    c.jump("and up onto the high gallery", before=0.44)
    c.step(3)
    roof(c, 60, 9, thick=6, every=6)
    frog(c, "Frog 1", 24, why="throw at the frog on the gallery")
    c.flat(24); c.fruit("Fruit200"); c.flat(10)
    c.put("Crow", "Crow 1", 40, col=c.col + 30)
    c.flat(26); c.fruit(); c.flat(10)
    for _ in range(3):
        c.slope45(up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S27_DOWN, up=False)
    c.flat(12); c.fruit(); c.flat(6)
    # The last of it: a gentle hill, a second skull, a flame, the descent to the exit.
    c.slope_tiles(S14_UP, up=True); c.slope_tiles(S14_UP, up=True)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump the skull on the hilltop", before=0.3)
    c.put("Skull", "Skull 2", 0)
    c.flat(14)
    c.jump("jump the pit on the hill", before=0.12)
    c.pit(3)
    c.flat(10)
    c.slope_tiles(S14_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.flat(12); c.fruit(); c.flat(8)
    c.jump("jump the flame", before=0.28)
    c.put("Fire", "Fire 2", 0)
    c.flat(12); c.fruit(); c.flat(10); c.fruit(); c.flat(10)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    dress(c, 60, 47)
    return c


if __name__ == "__main__":
    write_level(build())
