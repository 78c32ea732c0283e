#!/usr/bin/env python3
"""Draws level 2-2 of the forest at dusk as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 2's tiles: tools/levels/stage2.py) and has Tiled export it to
assets/levels/2-2.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 2-2).
Run after changing the course: python3 tools/levels/make_2_2.py.

2-2 puts the forest's height over pits: branches now cross chasms where a fall is the end, a
spider waits on its thread for a hero who dawdles, a frog by a pond jumps after him once he
has passed it, and skulls, bats and a crow keep to the high ways and the low."""
from course import T, prop, write_level, x_of
import stage2
from stage2 import S14_DOWN, S14_UP, S27_DOWN, branch, log, on, spider

def build():
    c = stage2.course("2-2", height=36)
    c.flat(36)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 8))
    c.put("Snail", "Snail 1", 0, col=c.col + 8)
    c.flat(18)
    # A chasm crossed on branches: up onto the first, over the gap onto the second, which
    # is higher, then down onto the far bank. A spider hangs over the second.
    c.jump("jump up onto the first branch over the chasm", before=0.32, held=12, x=x_of(c.col + 1))
    a = branch(c, c.col + 1, 9, 2)
    c.view(a + 1, col=c.col)
    c.flat(2)
    chasm = c.col
    c.jump("from its end up onto the higher branch", before=0.12, x=x_of(chasm + 8))
    bb = branch(c, chasm + 11, 10, 4, trunk=False)
    c.view(bb + 1, col=chasm + 9)
    c.wait_for(300, "wait for the spider over the high branch to climb", before=0.6,
               x=x_of(chasm + 16), until=x_of(chasm + 18))
    spider(c, "Spider 1", chasm + 16, (bb + 1) * T + 100, (bb + 1) * T + 8)
    c.put("Fruit100", "", col=chasm + 19, y=on(bb + 1))
    c.pit(21)
    c.view(col=c.col)
    c.flat(14); c.fruit("Fruit50"); c.flat(10)
    # Skulls on the floor: jump them.
    c.jump("jump the skull", before=0.3)
    c.put("Skull", "Skull 1", 0)
    c.flat(20)
    c.jump("jump the pit", before=0.12)
    c.pit(3)
    c.flat(16)
    # The pond: a frog sits in a hollow by the near bank and jumps after a hero who has gone
    # over it, but the hollow's wall is higher than its jump; the branch over the water
    # carries him on. A second frog waits on the far bank.
    c.jump("jump over the hollow with the frog in it", before=0.12)
    c.step(-4)
    c.put("Frog", "Frog 1", 0, [prop("reverseFrog", True)], col=c.col + 1)
    c.flat(3)
    c.step(4)
    c.flat(9)
    stage2.pond(c, "Frog 2", width=9)
    c.flat(14); c.fruit(); c.flat(10)
    c.checkpoint(2)
    c.flat(10); c.fruit(); c.flat(6)
    # A hill with a spider that waits on its thread over the top: it drops when the hero is
    # near, too slowly to catch one who keeps running.
    col = stage2.spider_hill(c, "Spider 2")
    c.tile(col, c.level + 8, stage2.CANOPY)
    c.flat(16)
    c.jump("hop the gap on the hilltop", before=0.1)
    c.pit(2)
    c.flat(10); c.fruit(); c.flat(4)
    c.step(-3)
    c.flat(8)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False)
    c.flat(12)
    # Two ways: branches overhead with grapes and a bat, or the floor with a snail and a
    # skull; they meet again where the branches end.
    c.jump("jump up onto the low branch of the high way", before=0.32, held=12, x=x_of(c.col + 2))
    h1 = branch(c, c.col + 2, 10, 2)
    c.view(h1 + 1, col=c.col + 1)
    c.jump("up onto the next", before=0.3, held=12, x=x_of(c.col + 11))
    h2 = branch(c, c.col + 11, 30, 5)
    c.view(h2 + 1, col=c.col + 10)
    c.put("Fruit200", "", col=c.col + 18, y=on(h2 + 1))
    c.put("Bat", "Bat 1", col=c.col + 34, y=on(h2 + 1, 60))
    c.throw("throw at the bat as it lands on the branch", before=2.9, x=x_of(c.col + 34))
    c.throw("and again", before=2.3, x=x_of(c.col + 34))
    c.put("Snail", "Snail 2", 0, col=c.col + 24)
    c.put("Skull", "Skull 2", 0, col=c.col + 34)
    c.flat(44)
    c.view(col=c.col)
    c.flat(10); c.fruit(); c.flat(8)
    # A frog that never jumps sits on the path: jump it. Then up a bank on its slope, branches
    # higher still with a skull standing on one, and down again branch by branch.
    c.jump("jump the frog that sits and never jumps", before=0.3, x=x_of(c.col + 12))
    c.put("Frog", "Frog 3", 0, [prop("canJump", False)], col=c.col + 12)
    c.flat(24); c.fruit(); c.flat(8)
    for _ in range(4):
        c.slope45(up=True)
    c.flat(8)
    c.jump("up through the branch over the bank", before=0.32, held=12, x=x_of(c.col + 2))
    s1 = branch(c, c.col + 2, 10, 2)
    c.view(s1 + 1, col=c.col + 1)
    c.jump("and up through the next", before=0.3, held=12, x=x_of(c.col + 11))
    s2 = branch(c, c.col + 11, 26, 5)
    c.view(s2 + 1, col=c.col + 10)
    c.jump("jump the skull on the high branch", before=0.3, x=x_of(c.col + 24))
    c.put("Skull", "Skull 3", col=c.col + 24, y=on(s2 + 1, 0))
    c.put("Fruit100", "", col=c.col + 30, y=on(s2 + 1))
    c.flat(37)
    d1 = branch(c, c.col - 2, 10, 2, trunk=False)
    c.view(d1 + 1, col=c.col)
    c.flat(10)
    c.view(col=c.col + 2)
    c.flat(8)
    for _ in range(4):
        c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(3)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 4)
    c.flat(10); c.fruit(); c.flat(6)
    # The springboard up to a ledge high over the floor; along the ledge, a crow; down by its
    # steps.
    stage2.springboard(c, 6)
    c.flat(10); c.fruit(); c.flat(8)
    c.put("Crow", "Crow 1", 40, col=c.col + 30)
    c.jump("jump the gap on the ledge", before=0.12)
    c.pit(3)
    c.flat(14); c.fruit("Fruit200"); c.flat(12)
    # A hidden egg on the ledge, a ring in it, for a hero who jumps where nothing asks him to.
    stage2.hidden_egg(c, "Hidden Egg", c.col - 6, "theRing")
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.flat(14)
    for _ in range(3):
        c.step(-2)
        c.flat(5)
    c.flat(6)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(6)
    # Branches hopping over a chasm, each a gap's width from the last; a fall is the end.
    c.jump("up onto the first branch of the crossing", before=0.32, held=12, x=x_of(c.col + 1))
    k1 = branch(c, c.col + 1, 8, 3)
    c.view(k1 + 1, col=c.col)
    c.flat(2)
    gap = c.col
    c.jump("over the gap onto the second branch", before=0.12, x=x_of(gap + 7))
    branch(c, gap + 10, 8, k1 + 1 - c.level - 1, trunk=False)
    c.put("Fruit100", "", col=gap + 13, y=on(k1 + 1))
    c.jump("and onto the third", before=0.12, x=x_of(gap + 18))
    branch(c, gap + 21, 8, k1 + 1 - c.level - 1, trunk=False)
    c.pit(29)
    c.view(col=c.col)
    c.flat(12); c.fruit(); c.flat(8)
    c.jump("hop over the fallen log", before=0.3)
    log(c, 3)
    c.flat(14)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 10))
    c.put("Snail", "Snail 3", 0, col=c.col + 10)
    c.flat(24); c.fruit(); c.flat(12)
    # The way down: a long slope a pig climbs towards the hero.
    c.slope_tiles(S14_UP, up=True)
    c.jump("jump up the step", before=0.46)
    c.step(3)
    c.flat(10); c.fruit(); c.flat(4)
    c.throw("throw at the pig climbing the slope", before=3.0, x=x_of(c.col + 12))
    slope = c.col
    for _ in range(4):
        c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S14_DOWN, up=False)
    c.put("Pig", "Pig 1", 0, [prop("moveDiagonallyUp", True)], col=slope + 6)
    c.flat(14); c.fruit(); c.flat(14)
    stage2.finish(c)
    return c


if __name__ == "__main__":
    write_level(build())
