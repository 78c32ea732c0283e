#!/usr/bin/env python3
"""Draws level 2-1, the first of the forest at dusk, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 2's tiles: tools/levels/stage2.py) and has Tiled export it to
assets/levels/2-1.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 2-1).
Run after changing the course: python3 tools/levels/make_2_1.py.

2-1 teaches the stage's idea, height, where a fall costs nothing: the forest is climbed on
slopes and one-way branches with the floor still below, the view rising and falling with the
hero; then a hill climbed on its slope and left by a drop, a springboard up a bank, branches
over a pond with frogs, and the way down again past a pig climbing the slope. A long stretch
at the start has little fruit, so the meter falls before the richer canopy fills it."""
from course import T, prop, write_level, x_of
import stage2
from stage2 import S14_UP, S27_DOWN, S27_UP, SIGN, branch, log, spider

def build():
    c = stage2.course("2-1", height=36)
    # The start: a long floor with a single apple: the meter runs down.
    c.flat(44)
    c.throw("throw at the snail coming along the floor", before=3.0, x=x_of(c.col + 8))
    c.put("Snail", "Snail 1", 0, col=c.col + 8)
    c.flat(16)
    c.jump("hop over the fallen log", before=0.3)
    log(c, 3)
    c.flat(10)
    c.jump("hop the narrow gap", before=0.1)
    c.pit(2)
    c.flat(24)
    c.jump("jump the pit", before=0.12)
    c.pit(3)
    c.flat(14)
    # A gentle hill with a pit on its top.
    c.slope_tiles(S14_UP, up=True); c.slope_tiles(S14_UP, up=True)
    c.flat(10)
    c.jump("jump the pit on the hill")
    c.pit(3); c.flat(8)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(6); c.fruit("Fruit50"); c.flat(8)
    # Into the trees: branches one above the other, the floor below them for a hero who
    # misses (the low road: a snail, nothing to eat); the high road has the fruit.
    c.jump("jump up through the first branch", before=0.32, held=12, x=x_of(c.col + 2))
    b1 = branch(c, c.col + 2, 8, 2)
    c.view(b1 + 1, col=c.col + 1)
    c.jump("up through the second, from the first", before=0.3, held=12, x=x_of(c.col + 9))
    b2 = branch(c, c.col + 9, 12, 5)
    c.view(b2 + 1, col=c.col + 8)
    c.fruit(col=c.col + 13, dy=(b2 + 1 - c.level) * T + 14)
    c.fruit(col=c.col + 17, dy=(b2 + 1 - c.level) * T + 14)
    c.jump("up through the third, from the second", before=0.3, held=12, x=x_of(c.col + 20))
    b3 = branch(c, c.col + 20, 14, 8)
    c.view(b3 + 1, col=c.col + 19)
    c.fruit("Fruit200", col=c.col + 26, dy=(b3 + 1 - c.level) * T + 14)
    c.fruit(col=c.col + 30, dy=(b3 + 1 - c.level) * T + 14)
    c.put("Snail", "Snail 2", 0, col=c.col + 30)
    c.flat(34)
    c.view(col=c.col + 2)  # off the last branch's end down to the floor
    c.flat(12)
    c.mark("F", 2.0, 150, "sprint at the wide pit (hold F)")
    c.jump("and jump it at full speed", before=0.1)
    c.pit(5)
    c.flat(12)
    c.checkpoint(2)
    c.flat(12); c.fruit(); c.flat(10)
    # A hill climbed on its slopes and a step, its top high over the floor; a spider hangs
    # from the canopy over it; the way down is a drop.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(8); c.fruit(); c.flat(4)
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(6)
    for _ in range(4):
        c.slope45(up=True)
    c.flat(10)
    top = c.level
    c.fruit(); c.flat(6)
    c.wait_for(300, "wait for the spider hanging over the hilltop to climb its thread",
               before=0.9, x=x_of(c.col + 8), until=x_of(c.col + 10))
    spider(c, "Spider 1", c.col + 8, top * T + 110, top * T + 10)
    for k in range(-1, 2):
        c.tile(c.col + 8 + k, top + 6, stage2.CANOPY if k == 0 else stage2.CANOPY_LEFT if k < 0 else stage2.CANOPY_RIGHT)
    c.flat(20); c.fruit(); c.flat(10)
    c.step(stage2.FLOOR_LEVEL - c.level)  # the drop back to the floor
    c.flat(16); c.fruit(); c.flat(8)
    # The springboard: a bank six tiles high with the board at its foot.
    stage2.springboard(c, 6, before=0.66, run_up=8); c.flat(10); c.fruit(); c.flat(8)
    c.jump("jump the pit on the bank", before=0.12)
    c.pit(3)
    c.flat(8); c.fruit("Fruit200"); c.flat(8)
    c.checkpoint(3)
    c.flat(10)
    for _ in range(6):
        c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(8)
    # The pond: a branch over it; a frog waits on the far bank and jumps at a hero coming
    # near; two throws (its helmet takes the first).
    stage2.pond(c, "Frog 1")
    c.flat(16); c.fruit(); c.flat(10)
    # A gap too wide for a running jump: sprint (hold the throw button) and jump; a banana
    # hangs over it.
    c.deco[c.col + 2] = SIGN
    c.mark("F", 2.2, 150, "sprint at the gap (hold F)", x=x_of(c.col + 14))
    c.jump("and jump it at full speed", before=0.1, x=x_of(c.col + 14))
    c.flat(14)
    c.fruit("Fruit100", col=c.col + 2, dy=70)
    c.pit(5)
    c.flat(16)
    # Up into the canopy again, on branches stepping up to a walk through the treetops with an
    # egg (the flower: fruit counts double), a bat swooping down; then down again branch by
    # branch.
    c.jump("up through the low branch", before=0.32, held=12, x=x_of(c.col + 2))
    u1 = branch(c, c.col + 2, 8, 2)
    c.view(u1 + 1, col=c.col + 1)
    c.jump("up through the next", before=0.3, held=12, x=x_of(c.col + 9))
    u2 = branch(c, c.col + 9, 10, 5)
    c.view(u2 + 1, col=c.col + 8)
    c.jump("and up onto the treetop walk", before=0.3, held=12, x=x_of(c.col + 18))
    u3 = branch(c, c.col + 18, 40, 8)
    c.view(u3 + 1, col=c.col + 17)
    c.put("Egg", "Flower Egg", (u3 + 1 - c.level) * T + 8, [prop("theFlower", True)], col=c.col + 24)
    for k in range(5):
        c.fruit(col=c.col + 30 + 3 * k, dy=(u3 + 1 - c.level) * T + 14)
    c.put("Bat", "Bat 1", (u3 + 1 - c.level) * T + 60, col=c.col + 52)
    c.throw("throw at the bat as it lands on the branch", before=2.9, x=x_of(c.col + 52))
    c.throw("and again, in case the first throw missed", before=2.3, x=x_of(c.col + 52))
    c.flat(58)
    # Down: off the walk's end onto a lower branch, then to the floor.
    d1 = branch(c, c.col - 2, 12, 5, trunk=False)
    c.view(d1 + 1, col=c.col)
    c.flat(10)
    c.view(col=c.col + 4)
    c.flat(10)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(8)
    c.jump("hop over the log", before=0.3)
    log(c, 4)
    c.flat(16); c.fruit(); c.flat(10)
    c.jump("and the next", before=0.3)
    log(c, 2)
    c.flat(20)
    # A ridge climbed on its slopes, and two ways along it: the ridge itself, or branches over
    # it with a bunch of grapes and a crow about; they meet again at its far end.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(6)
    for _ in range(3):
        c.slope45(up=True)
    c.flat(8)
    c.jump("jump up through the branch over the ridge", before=0.32, held=12, x=x_of(c.col + 2))
    r1 = branch(c, c.col + 2, 24, 3)
    c.view(r1 + 1, col=c.col + 1)
    c.fruit("Fruit200", col=c.col + 12, dy=(r1 + 1 - c.level) * T + 14)
    c.put("Crow", "Crow 1", (r1 + 1 - c.level) * T + 40, col=c.col + 40)
    c.flat(30)
    c.view(col=c.col)
    c.flat(8); c.fruit(); c.flat(8)
    for _ in range(3):
        c.slope45(up=False)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(12)
    # A last hill: up its steps, down its long slope, which a pig climbs towards the hero.
    c.jump("jump up the first step", before=0.38)
    c.step(3); c.flat(8)
    c.jump("and the second", before=0.38)
    c.step(3); c.flat(10); c.fruit(); c.flat(6)
    c.throw("throw at the pig climbing the slope", before=3.0, x=x_of(c.col + 10))
    slope = c.col
    for _ in range(3):
        c.slope_tiles(S27_DOWN, up=False)
    c.put("Pig", "Pig 1", 0, [prop("moveDiagonallyUp", True)], col=slope + 5)
    c.flat(14); c.fruit(); c.flat(12); c.fruit(); c.flat(14)
    stage2.finish(c)
    return c


if __name__ == "__main__":
    write_level(build())
