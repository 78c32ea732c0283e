#!/usr/bin/env python3
"""Draws level 3-3, the cliffs, from its list of stretches (tools/levels/course.py, in stage
3's tiles: tools/levels/stage3.py) and has Tiled save it as assets/levels/3-3.tmj; the marks
along the way are its bot's (tools/levels/write_bot.py 3-3). Run after changing the course:
python3 tools/levels/make_3_3.py.

3-3 takes the sea up the cliffs and puts it together with the older ideas: a springboard at
the foot of a sea cliff too high to jump, a lift that waits at the water's edge and carries
the hero up to a high pier, boulders along the cliff top, crows and pigs up there, two
swordfish pools in a row, a long ferry crossing, a quay on a sea wall, sea rocks with a sprint over the widest
water, and a shelled octopus on the last beach."""
from course import T, prop, write_level, x_of
import stage3
from stage3 import S14_DOWN, S14_UP, S27_DOWN, S27_UP


def build():
    c = stage3.course("3-3")
    # The beach under the cliffs; a hammer for a hero who comes without a weapon; no fruit
    # for the first 18 units.
    c.flat(16)
    c.put("HammerPickUp", "Hammer", 14)
    c.flat(12)
    c.jump("hop the water (4 tiles)", before=0.05)
    stage3.sea(c, 4)
    c.flat(10)
    c.jump("jump the shelled octopus as it comes down", before=0.27)
    stage3.octopus(c, "Octopus 1", shell=True)
    c.flat(14)
    c.jump("hop the water (2 tiles)")
    stage3.sea(c, 2)
    c.flat(12)
    # The sea cliff: five tiles, above any jump; the springboard at its foot throws him up.
    c.flat(8); c.put("Springboard", "Springboard", 11, col=c.col - 1 - 5 / T)
    c.jump("jump onto the springboard at the foot of the cliff", before=0.59)
    c.jump("again, in case he stopped short against the board", before=0.29)
    c.step(5)
    c.flat(20)
    # Along the cliff top: a boulder rolls at him, then a gap, then a crow.
    c.flat(8)
    c.jump("jump the boulder rolling along the cliff top", before=1.96, x=x_of(c.col + 16))
    c.flat(16); c.put("Boulder", "Boulder 1", 10); c.flat(6)
    c.fruit("Fruit200", col=c.col - 3)
    c.jump("jump the gap in the cliff (4 tiles)", before=0.05)
    c.pit(4)
    c.run(14, first=10)
    stage3.crow(c, "Crow 1", c.col + 26, why="throw at the crow along the cliff top")
    c.run(30, first=10)
    for _ in range(4):
        c.slope_tiles(S27_DOWN, up=False)
    c.step(-1)
    c.run(12, first=6)
    c.checkpoint(2)
    c.run(10, first=6)
    # Two swordfish pools in a row, then a long ferry crossing.
    stage3.swordfish_pool(c, "Swordfish 1")
    c.run(12, first=6)
    stage3.swordfish_pool(c, "Swordfish 2")
    c.run(16, first=8)
    c.flat(4)
    c.wait_for(600, "wait on the bank for the ferry to come round", before=0.2)
    c.wait_for(540, "ride it over the long water", before=-0.3)
    stage3.ferry(c, "Ferry 1", 16, rise=48)
    stage3.sea(c, 16)
    c.run(14, first=6)
    # The first choice: a pier three tiles over the sea (the high road, grapes on its deck),
    # or the sea rocks below it (the low road: hops of three and four, a hidden egg of milk
    # on the second rock for a hero who jumps there).
    c.fruit(col=c.col - 4)
    c.jump("jump up onto the pier", before=0.35)
    start, deck = stage3.pier_road(c, [(4, 5), (3, 6), (4, 6), (3, 4), (4, 0)])
    stage3.hidden_egg(c, "Hidden Egg", start + 14)
    for k in range(4):
        c.put("Fruit200", "", col=start + 6 + 9 * k, y=deck * T + 14)
    c.put("Fruit100", "", col=start + 15, y=c.level * T + 14)
    c.run(12, first=6)
    # A pig on the beach, then a dune.
    c.flat(20)
    stage3.pig(c, "Pig 1", "throw at the pig walking at him")
    c.flat(10)
    c.slope_tiles(S14_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    # A snake on the dune's top.
    c.run(22, first=4)
    stage3.snake(c, "Snake 1")
    c.run(12, first=8)
    for _ in range(2):
        c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S14_DOWN, up=False)
    c.run(10, first=6)
    # The sea wall: two steps up to a quay four tiles above the beach, an egg with a ring on
    # it (with the hammer in hand, the fireball), a crow, two gaps, and down again.
    stage3.sea_wall_up(c)
    c.run(10, first=6)
    c.put("Egg", "Ring Egg", 8, [prop("theRing", True)])
    c.flat(8)
    stage3.crow(c, "Crow 2", c.col + 30, why="throw at the crow over the quay")
    c.run(20, first=8)
    c.jump("jump the gap in the quay (3 tiles)")
    c.pit(3)
    c.run(24, first=8, every=12)
    c.jump("jump the wide gap in the quay (4 tiles)", before=0.05)
    c.pit(4)
    c.run(20, first=6)
    stage3.sea_wall_down(c)
    c.run(12, first=6)
    stage3.shortcut_start(c, 3)
    c.run(12, first=10)
    # The lift: a platform at the water's edge that waits for him, then carries him six
    # tiles up to a high pier over the sea (grapes along it, a pig walking on it).
    c.flat(4); c.step(-1); c.flat(3); c.step(1)
    c.platform("MovingPlatform", "Lift", c.col - 2, c.level * T - 5, [(0, 0), (0, 96)],
               [prop("onTouchMovement", True), prop("speed", 0.6), prop("sprite", "stage3_pieces/ferry")])
    c.step(6)
    c.flat(8)
    start = c.col
    c.flat(6)
    c.throw("throw at the pig walking along the high quay", before=3.48, x=x_of(start + 28))
    c.throw("and again", before=2.68, x=x_of(start + 28))
    c.put("Pig", "Pig 2", 0, col=start + 28)
    c.run(30, first=8, every=8, fruit="Fruit200")
    c.jump("jump the gap in the high quay (3 tiles)")
    c.pit(3)
    c.run(14, first=6)
    for _ in range(6):
        c.slope45(up=False)
    c.run(14, first=6)
    c.checkpoint(4)
    c.run(10, first=6)
    # The second choice: sea rocks with hops of three and four and a sprint over five (the
    # low road, an apple on each rock), or the pier over them with grapes on its deck and a
    # crow flying at its height (the high road, which the bot takes).
    c.jump("jump up onto the pier over the rocks", before=0.35)
    start, deck = stage3.pier_road(c, [(3, 5), (4, 6), (5, 5), (2, 0)])
    for k in range(3):
        c.put("Fruit200", "", col=start + 5 + 9 * k, y=deck * T + 14)
    for col in (start + 5, start + 14, start + 25):
        c.put("Fruit100", "", col=col, y=c.level * T + 14)
    stage3.crow(c, "Crow 3", start + 28, dy=(deck - c.level) * T + 40,
                why="throw along the deck at the crow")
    c.run(14, first=6)
    c.jump("jump the octopus", before=0.27)
    stage3.octopus(c, "Octopus 2")
    c.run(20, first=8, every=8)
    c.jump("hop the water (2 tiles)")
    stage3.sea(c, 2)
    # The headland: a climb of five steps of two tiles, ten tiles above the beach (the view
    # rising with him as he goes right), a gap on its top, then 45-degree slopes all the way
    # down to the sea. The map is as tall as the view over its top needs.
    c.fixed_height = 30
    c.run(10, first=6)
    stage3.climb(c, "headland", 5, top=12)
    c.run(12, first=6)
    c.jump("hop the last water (4 tiles)", before=0.05)
    stage3.sea(c, 4)
    c.run(18, first=6, every=8, fruit="Fruit200")
    # The exit: checkpoint number 0, where 3-4 starts.
    stage3.finish(c, palms=range(30, c.col - 60, 59), castles=range(50, c.col - 60, 89))
    return c


if __name__ == "__main__":
    write_level(build())
