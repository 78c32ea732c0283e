#!/usr/bin/env python3
"""Draws level 3-1, the beach, from its list of stretches (tools/levels/course.py does the
drawing, in stage 3's tiles: tools/levels/stage3.py) and has Tiled save it as
assets/levels/3-1.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 3-1).
Run after changing the course: python3 tools/levels/make_3_1.py.

3-1 teaches the sea: water everywhere below, crossed by hops between sea rocks, by piers on
their posts and by ferries that go round on looping paths, with octopuses bouncing on the
shore, a swordfish leaping from the sea and boulders rolling down the dunes. The first ferry
comes over a short stretch of water with a bank under its whole way; the later crossings are
longer. The start is hungry: no fruit for the first 18 units, so the meter shows what it is
for. Checkpoint 3 is the start of the title's "3-1" shortcut, with a hammer lying just after
it. A timed bonus trigger waits on a stack of crates off the way after checkpoint 2: a hero
who stands there 2 s goes to the bonus stage and comes back at checkpoint 3."""
from course import T, prop, write_level, x_of
import stage3
from stage3 import S14_DOWN, S14_UP, S27_DOWN, S27_UP

def build():
    c = stage3.course("3-1")
    # The beach. A hammer for a hero who comes without a weapon (gone if he holds one); no
    # fruit for the first 18 units: the meter runs down.
    c.flat(14)
    stage3.palm(c, 4)
    c.put("HammerPickUp", "Hammer", 14)
    c.flat(16)
    stage3.castle(c, 22)
    # The first water: short hops between sand banks, two tiles and three.
    c.jump("hop the first water (2 tiles)")
    stage3.sea(c, 2)
    c.flat(10)
    c.jump("hop the next (3 tiles)")
    stage3.sea(c, 3)
    c.flat(12)
    # Up the first dune by 27-degree slopes, along its top and down again.
    for _ in range(4):
        c.slope_tiles(S27_UP, up=True)
    c.flat(26)
    c.jump("jump the gap on the dune (3 tiles)")
    c.pit(3)
    c.flat(14)
    for _ in range(4):
        c.slope_tiles(S27_DOWN, up=False)
    c.flat(10)
    # The first octopus, bouncing on the shore: jump it as it comes down.
    c.jump("jump the octopus as it comes down", before=0.27)
    stage3.octopus(c, "Octopus 1")
    c.flat(18)
    # The first fruit, after 18 units: grapes, then a banana now and then.
    c.fruit("Fruit200", col=c.col - 12)
    c.jump("hop the water (2 tiles)")
    stage3.sea(c, 2)
    c.run(16, first=6)
    # The first ferry: a short stretch of sea. It goes round its loop; wait on the bank for
    # it, stand still on it, step off at the far bank while it stands there.
    c.flat(6)
    c.wait_for(600, "wait on the bank for the ferry to come round", before=0.2)
    c.wait_for(480, "stand still on the ferry until it reaches the far bank", before=-0.3)
    stage3.ferry(c, "Ferry 1", 9)
    stage3.sea(c, 9)
    c.run(14, first=6)
    c.checkpoint(2)
    c.flat(6)
    # An egg on the way: a ring, or the fireball for a hero with the hammer.
    c.put("Egg", "Ring Egg", 8, [prop("theRing", True)])
    c.flat(12)
    # The bonus trigger (timed) on a stack of crates beside the way: stand 2 s on top and
    # the bonus stage opens; the level comes back at checkpoint 3. A hero who runs on over
    # the crates is past it in a moment.
    stack = c.col + 4
    c.flat(14)
    for k, high in enumerate((2, 2, 2, 2, 4, 4, 4, 2, 2)):
        stage3.crates(c, stack + k, high)
    c.put("BonusTrigger", "Bonus Zone", col=stack + 5, y=(c.level + 4) * T + 24, size=(32, 48),
          props=[prop("checkPointNo", 3)])
    c.jump("jump up onto the crates (2 high)", before=0.45, x=x_of(stack))
    c.jump("and up the next two", before=0.35, x=x_of(stack + 4))
    c.flat(12)
    # The pier: a deck three tiles up over the sea (the high road, with grapes on it), or the
    # sea rocks below it (the low road, hops of two and three tiles, an octopus on a rock).
    c.fruit(col=c.col - 4)
    start = c.col
    c.jump("jump up onto the pier", before=0.35)
    deck = stage3.pier(c, 40, 3)
    stage3.sea(c, 4); c.flat(5); stage3.sea(c, 3); c.flat(6); stage3.sea(c, 4); c.flat(6)
    stage3.sea(c, 4); c.flat(4); stage3.sea(c, 4)
    stage3.rocks(c, start + 4, 5)
    stage3.rocks(c, start + 12, 6)
    # On the low road's second rock, a hidden egg with milk for a hero who jumps there.
    stage3.hidden_egg(c, "Hidden Egg", start + 14)
    stage3.rocks(c, start + 22, 6)
    stage3.rocks(c, start + 32, 4)
    for k in range(4):
        c.put("Fruit200", "", col=start + 6 + 9 * k, y=deck * T + 14)
    c.put("Fruit100", "", col=start + 15, y=(c.level) * T + 14)
    c.flat(10)
    c.run(10, first=4)
    # The swordfish leaps off its companion at the surface of a brim-full pool, drifting
    # left over the hero; jump the pool as it comes down behind him.
    stage3.swordfish_pool(c, "Swordfish")
    c.run(16, first=8)
    # A higher dune: up 14 and 27 degrees; a boulder rolls down its far side: jump it.
    c.slope_tiles(S14_UP, up=True); c.flat(6); c.slope_tiles(S27_UP, up=True); c.flat(8)
    c.fruit(col=c.col - 4)
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.flat(8)
    c.jump("jump the boulder rolling at him along the dune's top", before=1.96, x=x_of(c.col + 16))
    c.flat(16); c.put("Boulder", "Boulder 1", 10); c.flat(12)
    for _ in range(4):
        c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S14_DOWN, up=False)
    c.run(12, first=6)
    # Checkpoint 3, the title's shortcut's start: a hammer lies just ahead.
    stage3.shortcut_start(c, 3)
    c.run(14, first=10)
    # Sea rocks in open water: hops of two, three and four tiles and a sprint over five.
    start = c.col
    c.jump("hop to the first rock (3 tiles)")
    stage3.sea(c, 3); c.flat(4)
    c.jump("hop to the next (2 tiles)")
    stage3.sea(c, 2); c.flat(5)
    c.jump("and the next (4 tiles)", before=0.05)
    stage3.sea(c, 4); c.flat(6)
    c.mark("F", 0.9, 70, "sprint (the throw key held) to the wide water")
    c.jump("sprint-jump the wide water (5 tiles)", before=0.1)
    stage3.sea(c, 5); c.flat(5)
    stage3.rocks(c, start + 3, 4)
    stage3.rocks(c, start + 9, 5)
    stage3.rocks(c, start + 18, 6)
    stage3.rocks(c, start + 29, 5)
    c.jump("hop back to the beach (3 tiles)")
    stage3.sea(c, 3)
    c.run(14, first=6)
    # Two ferries in a row over a wide stretch of sea, a rock between them.
    c.flat(4)
    c.wait_for(600, "wait on the bank for the first ferry", before=0.2)
    c.wait_for(480, "ride it to the rock", before=-0.3)
    stage3.ferry(c, "Ferry 2", 12)
    stage3.sea(c, 12)
    rock = c.col
    c.flat(5)
    stage3.rocks(c, rock, 5)
    c.wait_for(600, "wait on the rock for the second ferry", before=0.2)
    c.wait_for(480, "ride it to the beach", before=-0.3)
    stage3.ferry(c, "Ferry 3", 12, rise=48)
    stage3.sea(c, 12)
    c.run(12, first=6)
    # A headland over the beach: four steps of two tiles up (the view rising with him as he
    # goes right), a gap of three on its top with grapes along it, 45-degree slopes down.
    stage3.climb(c, "headland", 4, top=22, down=8)
    c.run(10, first=6)
    c.checkpoint(4)
    c.run(10, first=6)
    # Octopuses on the shore, one with a shell, then the crow over the sea.
    c.jump("jump the octopus", before=0.27)
    stage3.octopus(c, "Octopus 2")
    c.flat(14)
    c.jump("hop the water (3 tiles)")
    stage3.sea(c, 3)
    c.flat(8)
    c.jump("jump the shelled octopus", before=0.27)
    stage3.octopus(c, "Octopus 3", shell=True)
    c.run(20, first=12)
    # Up onto the last dune: a step of two tiles, a 27-degree slope; the view rises with him.
    c.jump("jump up the step (2 tiles)", before=0.46)
    c.step(2); c.run(10, first=5)
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.run(22, first=8, every=10)
    # A snake on the dune's top: its shot jumped, the snake thrown at.
    stage3.snake(c, "Snake 1")
    top = c.col
    c.run(36, first=6, every=10)
    # The second choice, a gentle one: a boardwalk three tiles up along the dune's top with
    # grapes on it (jump up onto it), or the sand below; it ends before the gap.
    stage3.boardwalk(c, top + 6, 22)
    c.jump("jump the gap on the dune (4 tiles)", before=0.05)
    c.pit(4)
    c.run(16, first=4)
    c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S27_DOWN, up=False); c.slope_tiles(S14_DOWN, up=False)
    c.run(14, first=6, fruit="Fruit200")
    # The exit: checkpoint number 0, where 3-2 starts.
    stage3.finish(c, palms=range(60, c.col - 60, 47), castles=range(100, c.col - 60, 131))
    return c


if __name__ == "__main__":
    write_level(build())
