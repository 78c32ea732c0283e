#!/usr/bin/env python3
"""Draws level 2-3 of the forest at dusk as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 2's tiles: tools/levels/stage2.py) and has Tiled export it to
assets/levels/2-3.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 2-3).
Run after changing the course: python3 tools/levels/make_2_3.py.

2-3 is the great climb: from the forest floor up into the treetops, more than two screens
high (34 tiles, 5.4 units), on slopes, steps, a springboard and branches stacked over drops,
with the stage's enemies on the way up; a run along the canopy; then all the way down again
to the floor, and a pond before the exit."""
from course import T, Course, decorate, prop, run_out, write_level, x_of
import stage2
from stage2 import FLOOR, S27_DOWN, S27_UP, SIGN, branch, log, on, spider, stairs

FLOOR_LEVEL = 8


def build():
    c = Course("2-3", stage2.STAGE, height=56)
    c.camera_dy = 5
    c.level = FLOOR_LEVEL
    c.view()
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    c.put("Hammer", "Hammer", 14, col=16)
    c.flat(34)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 8))
    c.put("Snail", "Snail 1", 0, col=c.col + 8)
    c.flat(18)
    # The climb begins: slopes, a step, a steep slope; a pig climbs towards the hero.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(8); c.fruit("Fruit50"); c.flat(4)
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(10)
    for _ in range(5):
        c.slope45(up=True)
    c.flat(12)
    # Branches stacked over a drop: a miss is a fall into the dark.
    c.jump("up onto the first branch over the drop", before=0.32, held=12, x=x_of(c.col + 1))
    c.flat(1)
    drop = c.col
    top, end = stairs(c, 3)
    c.fruit(col=end - 3, dy=on(c, top))
    c.flat(3)  # ground under the first branch's foot, so it is jumped onto from the ground
    c.pit(end - drop - 2)
    # The top branch reaches a bank: the forest's middle storey, high over the floor.
    c.step(top - c.level)
    c.view()
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 4)
    c.flat(14); c.fruit(); c.flat(6)
    # A bat on the storey, then a springboard up a bank and steps higher still.
    c.put("Bat", "Bat 1", 60, col=c.col + 20)
    c.throw("throw at the bat as it lands and hops at him", before=2.9, x=x_of(c.col + 20))
    c.throw("and again", before=2.3, x=x_of(c.col + 20))
    c.flat(34)
    # A hidden egg on the storey: it shows when the hero jumps from the ground in its zone.
    c.put("Egg", "Hidden Egg", 8, [prop("bottle", True)], col=c.col + 8)
    c.put("EggSpawn", "Hidden Egg Zone", 24, [("egg", "Hidden Egg", "object")], col=c.col + 8, size=(96, 48))
    c.flat(20); c.fruit(); c.flat(10)
    c.jump("jump the skull on the storey", before=0.3)
    c.put("Skull", "Skull 2", 0)
    c.flat(16)
    c.flat(6); c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / T)
    c.jump("jump onto the springboard at the foot of the bank", before=0.59)
    c.jump("again, in case he stopped short against the board", before=0.29)
    c.step(6)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(8)
    c.jump("and the next", before=0.46)
    c.step(3)
    c.flat(10); c.fruit(); c.flat(6)
    # A spider waits on its thread over the path; keep running.
    spider(c, "Spider 1", c.col + 6, (c.level + 7) * T, c.level * T + 8, [prop("moveByTrigger", True)])
    c.tile(c.col + 6, c.level + 8, stage2.CANOPY)
    c.flat(18)
    # The last stairs up into the treetops, over another drop.
    c.jump("up onto the branch over the second drop", before=0.32, held=12, x=x_of(c.col + 1))
    c.flat(1)
    drop = c.col
    top, end = stairs(c, 3)
    c.flat(3)  # ground under the first branch's foot, so it is jumped onto from the ground
    c.pit(end - drop - 2)
    c.step(top - c.level)
    c.view()
    c.flat(8)
    c.checkpoint(3)
    c.flat(10); c.fruit(); c.flat(6)
    # The canopy run: the treetops' crown, with grapes and an egg, crows about, gaps to jump.
    c.put("Egg", "Fairy Egg", 8, [prop("theFairy", True)], col=c.col + 6)
    c.flat(16); c.fruit("Fruit200"); c.flat(10)
    c.put("Crow", "Crow 1", 44, col=c.col + 36)
    c.jump("jump the gap in the crown", before=0.12)
    c.pit(3)
    c.flat(14); c.fruit(); c.flat(10)
    c.jump("jump the skull", before=0.3)
    c.put("Skull", "Skull 1", 0)
    c.flat(14)
    # Two ways along the crown: a branch above with grapes and a bat, or the crown itself.
    c.jump("up onto the branch over the crown", before=0.32, held=12, x=x_of(c.col + 2))
    w = branch(c, c.col + 2, 30, 3)
    c.view(w + 1, col=c.col + 1)
    c.fruit("Fruit200", col=c.col + 10, dy=on(c, w + 1))
    c.fruit(col=c.col + 16, dy=on(c, w + 1))
    c.put("Bat", "Bat 2", on(c, w + 1, 60), col=c.col + 30)
    c.throw("throw at the bat as it lands on the branch", before=2.9, x=x_of(c.col + 30))
    c.throw("and again", before=2.3, x=x_of(c.col + 30))
    c.flat(34)
    c.view(col=c.col)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump the next gap", before=0.1)
    c.pit(2)
    c.flat(16); c.fruit(); c.flat(10)
    # All the way down: steps and long slopes, a drop, branches to the floor.
    for _ in range(3):
        c.step(-3)
        c.flat(6)
    c.fruit(); c.flat(6)
    for _ in range(8):
        c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(6)
    c.throw("throw at the pig climbing the slope", before=3.0, x=x_of(c.col + 12))
    slope = c.col
    for _ in range(3):
        c.slope_tiles(S27_DOWN, up=False)
    c.put("Pig", "Pig 1", 0, [prop("moveDiagonallyUp", True)], col=slope + 6)
    c.flat(12); c.fruit(); c.flat(4)
    while c.level - FLOOR_LEVEL > 4:  # ledges dropping to the floor
        c.step(-4)
        c.flat(6)
    c.step(FLOOR_LEVEL - c.level)
    c.flat(12)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(8)
    # The floor again: a pond with a frog on the far bank, a log, a snail.
    c.jump("jump up onto the branch over the pond", before=0.32, held=12, x=x_of(c.col + 1))
    p = branch(c, c.col + 1, 10, 3)
    c.view(p + 1, col=c.col)
    c.flat(2)
    c.pit(7, water=True)
    c.flat(1)
    c.view(col=c.col)
    c.throw("throw at the frog on the far bank", before=2.82, x=x_of(c.col + 8))
    c.throw("and again, close in: the helmet took the first", before=1.08, x=x_of(c.col + 8))
    c.put("Frog", "Frog 1", 0, col=c.col + 8)
    c.flat(16); c.fruit(); c.flat(8)
    c.jump("hop over the log", before=0.3)
    log(c, 3)
    c.flat(14); c.fruit(); c.flat(14)
    c.throw("throw at the snail by the exit", before=3.0, x=x_of(c.col + 12))
    c.put("Snail", "Snail 2", 0, col=c.col + 12)
    c.flat(24)
    c.jump("jump the last pit", before=0.12)
    c.pit(3)
    c.flat(16); c.fruit(); c.flat(20)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    exit_col = next(o["col"] for o in c.objects if o["kind"] == "Exit")
    stage2.forest(c, 30, exit_col - 10, every=19)
    decorate(c, [(x, FLOOR[x % len(FLOOR)]) for x in range(14, c.col, 5)])
    return c


if __name__ == "__main__":
    write_level(build())
