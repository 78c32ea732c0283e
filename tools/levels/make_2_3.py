#!/usr/bin/env python3
"""Draws level 2-3 of the forest at dusk as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 2's tiles: tools/levels/stage2.py) and has Tiled export it to
assets/levels/2-3.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 2-3).
Run after changing the course: python3 tools/levels/make_2_3.py.

2-3 is the great climb: from the forest floor up into the treetops, more than two screens
high (34 tiles, 5.4 units), on slopes, steps, a springboard and branches stacked over drops,
with the stage's enemies on the way up; a run along the canopy; then all the way down again
to the floor, and a pond before the exit."""
from course import T, prop, write_level, x_of
import stage2
from stage2 import S27_DOWN, S27_UP, branch, log, on, spider

def build():
    c = stage2.course("2-3", height=56)
    c.flat(34)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 8))
    # Its death jump goes straight up.
    c.put("Snail", "Snail 1", 0, [prop("deathJumpOnlyY", True)], col=c.col + 8)
    c.flat(18)
    # The climb begins: slopes, a step, a steep slope; a pig climbs towards the hero.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(12)
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(10)
    for _ in range(5):
        c.slope45(up=True)
    c.flat(12)
    # Branches stacked over a drop: a miss is a fall into the dark.
    top, end = stage2.stairs_over_drop(c, 3, "up onto the first branch over the drop")
    c.put("Fruit50", "", col=end - 3, y=on(top))
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 4)
    c.flat(14); c.fruit(); c.flat(6)
    # A bat on the storey, then a springboard up a bank and steps higher still.
    # Dead, it turns over towards the side the hero stands on.
    c.put("Bat", "Bat 1", 60, [prop("reverseLocalScale", True)], col=c.col + 20)
    c.throw("throw at the bat as it lands and hops at him", before=2.9, x=x_of(c.col + 20))
    c.throw("and again", before=2.3, x=x_of(c.col + 20))
    c.flat(34)
    # A hidden egg on the storey: it shows when the hero jumps from the ground in its zone.
    stage2.hidden_egg(c, "Hidden Egg", c.col + 8, "bottle")
    c.flat(20); c.fruit(); c.flat(10)
    c.jump("jump the skull on the storey", before=0.3)
    c.put("Skull", "Skull 2", 0)
    c.flat(16)
    stage2.springboard(c, 6)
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
    top, end = stage2.stairs_over_drop(c, 3, "up onto the branch over the second drop")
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
    c.put("Fruit200", "", col=c.col + 10, y=on(w + 1))
    c.put("Fruit100", "", col=c.col + 16, y=on(w + 1))
    c.put("Bat", "Bat 2", col=c.col + 30, y=on(w + 1, 60))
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
    c.throw("and again: its helmet took the first", before=2.5, x=x_of(c.col + 12))
    slope = c.col
    for _ in range(3):
        c.slope_tiles(S27_DOWN, up=False)
    # This pig wears a helmet: two throws.
    c.put("Pig", "Pig 1", 0, [prop("moveDiagonallyUp", True), prop("hasShell", True)], col=slope + 6)
    c.flat(12); c.fruit(); c.flat(4)
    while c.level - stage2.FLOOR_LEVEL > 4:  # ledges dropping to the floor
        c.step(-4)
        c.flat(6)
    c.step(stage2.FLOOR_LEVEL - c.level)
    c.flat(12)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(8)
    # The floor again: a pond with a frog on the far bank, a log, a snail.
    stage2.pond(c, "Frog 1")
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
    stage2.finish(c)
    return c


if __name__ == "__main__":
    write_level(build())
