#!/usr/bin/env python3
"""Draws level 3-2, the harbour, from its list of stretches (tools/levels/course.py, in stage
3's tiles: tools/levels/stage3.py) and has Tiled save it as assets/levels/3-2.tmj; the marks
along the way are its bot's (tools/levels/write_bot.py 3-2). Run after changing the course:
python3 tools/levels/make_3_2.py.

3-2 puts the sea of 3-1 together with what stage 1 taught: longer crossings where two ferries
follow one loop, so one comes while the other goes, a swordfish beside a ferry's bank, pigs
that walk to meet the hero, crows over the water,
boulders rolling along the dune tops, and a high pier over the rocks with grapes on it beside
a safer low way. No fruit for the first stretch again; an egg with the flower before a row of
fruit."""
from course import T, prop, write_level, x_of
import stage3
from stage3 import S14_DOWN, S14_UP, S27_DOWN, S27_UP


def build():
    c = stage3.course("3-2")
    # The quay: a hammer for a hero who comes without a weapon; no fruit for 18 units.
    c.flat(16)
    c.put("HammerPickUp", "Hammer", 14)
    c.flat(14)
    c.jump("hop the first water (3 tiles)")
    stage3.sea(c, 3)
    c.flat(10)
    # A pig walks to meet him: throw at it.
    c.flat(22)
    stage3.pig(c, "Pig 1", "throw at the pig that wakes and walks to meet him")
    c.flat(12)
    c.jump("hop the water (2 tiles)")
    stage3.sea(c, 2)
    c.flat(8)
    # Up a high dune: a step, then 27-degree slopes to four tiles above the quay; a gap on
    # its top, grapes beyond it.
    c.jump("jump up the step (2 tiles)", before=0.46)
    c.step(2); c.flat(6)
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.flat(10)
    c.jump("jump the gap on the dune (4 tiles)", before=0.05)
    c.pit(4)
    c.flat(20); c.fruit("Fruit200")
    for _ in range(3):
        c.slope_tiles(S27_DOWN, up=False)
    c.step(-1)
    c.run(12, first=6)
    # Two ferries on one loop over a long stretch of sea: one comes while the other goes.
    c.flat(4)
    c.wait_for(600, "wait on the bank for a ferry to come round", before=0.2)
    c.wait_for(480, "stand still on it until it reaches the far bank", before=-0.3)
    n = 14
    across = (n - 3) * T
    path = [(0, 0), (across, 0), (across, 40), (0, 40), (0, 0)]
    c.platform("MovingPlatform", "Ferry 1", c.col + 1, c.level * T - 5, path,
               [prop("cyclic", True), prop("waitTime", 0.8), prop("speed", 0.5),
                prop("sprite", "stage3_pieces/ferry")])
    # The second ferry starts half way round: at the far end, up on the loop's return.
    c.platform("MovingPlatform", "Ferry 2", c.col + 1 + n - 3, c.level * T - 5 + 40,
               [(0, 0), (-across, 0), (-across, -40), (0, -40), (0, 0)],
               [prop("cyclic", True), prop("waitTime", 0.8), prop("speed", 0.5),
                prop("sprite", "stage3_pieces/ferry")])
    stage3.sea(c, n)
    c.run(16, first=8)
    c.checkpoint(2)
    c.run(10, first=6)
    # The crow comes over the water on its wave: throw as it comes, hop the water.
    crow = c.col + 30
    c.jump("hop the water", before=0.11)
    stage3.sea(c, 3)
    # Stage 3's crows, hit, jump straight up as they die.
    stage3.crow(c, "Crow 1", crow, why="throw at the crow as it comes", props=[prop("deathJumpOnlyY", True)])
    c.flat(14)
    c.jump("hop the next water (3 tiles)")
    stage3.sea(c, 3)
    c.run(20, first=8)
    # The flower egg: with a weapon in hand it holds the flower, and a row of fruit follows.
    c.put("Egg", "Flower Egg", 8, [prop("theFlower", True)])
    c.flat(12)
    for k in range(5):
        c.fruit(col=c.col + 3 * k)
    c.flat(18)
    # The high pier over the rocks (grapes on its deck) or the rocks below it.
    start = c.col
    c.jump("jump up onto the pier", before=0.35)
    deck = stage3.pier(c, 44, 3)
    stage3.sea(c, 4); c.flat(5); stage3.sea(c, 4); c.flat(6); stage3.sea(c, 3); c.flat(5)
    stage3.sea(c, 4); c.flat(5); stage3.sea(c, 4); c.flat(4)
    stage3.rocks(c, start + 4, 5)
    stage3.rocks(c, start + 13, 6)
    stage3.hidden_egg(c, "Hidden Egg", start + 15)  # on the low road: milk for a jump there
    stage3.rocks(c, start + 22, 5)
    stage3.rocks(c, start + 31, 5)
    for k in range(4):
        c.put("Fruit200", "", col=start + 6 + 10 * k, y=deck * T + 14)
    # A crow at the pier's far end, at the height of the deck.
    stage3.crow(c, "Crow 2", start + 40, 3 * T + 40, "throw along the deck at the crow",
                [prop("deathJumpOnlyY", True)])
    c.flat(6)
    c.run(12, first=6)
    # The swordfish's pool before the dune.
    stage3.swordfish_pool(c, "Swordfish 1")
    c.run(14, first=8)
    stage3.shortcut_start(c, 3)
    c.run(14, first=10)
    # A dune with a boulder rolling along its top.
    c.slope_tiles(S14_UP, up=True); c.flat(4)
    for _ in range(4):
        c.slope_tiles(S27_UP, up=True)
    c.flat(8)
    c.jump("jump the boulder rolling along the dune's top", before=1.96, x=x_of(c.col + 16))
    c.flat(16); c.put("Boulder", "Boulder 1", 10); c.flat(6)
    c.fruit(col=c.col - 3)
    c.jump("jump the gap on the dune's top (3 tiles)")
    c.pit(3)
    c.run(16, first=8)
    for _ in range(4):
        c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S14_DOWN, up=False)
    c.run(16, first=10)
    # Sea rocks with a swordfish leaping beside them, then a ferry to the beach.
    c.jump("hop to the rock (3 tiles)")
    stage3.sea(c, 3); rock = c.col; c.flat(6); stage3.rocks(c, rock, 6)
    c.jump("hop to the next (4 tiles)", before=0.05)
    stage3.sea(c, 4); rock = c.col; c.flat(6); stage3.rocks(c, rock, 6)
    c.flat(2)
    c.wait_for(600, "wait on the rock for the ferry", before=0.2)
    c.wait_for(480, "ride it to the beach", before=-0.3)
    stage3.ferry(c, "Ferry 3", 12, rise=48)
    stage3.sea(c, 12)
    c.run(14, first=6)
    # The sea wall: two steps up to a long quay four tiles above the beach, a crow over it
    # and a gap in it; a palm at its end, then down again.
    stage3.sea_wall_up(c)
    c.run(12, first=6)
    stage3.crow(c, "Crow 3", c.col + 26, why="throw at the crow over the quay", props=[prop("deathJumpOnlyY", True)])
    c.flat(16)
    c.jump("jump the gap in the quay (3 tiles)")
    c.pit(3)
    c.run(40, first=8, every=12)
    c.jump("jump the wide gap in the quay (4 tiles)", before=0.05)
    c.pit(4)
    c.run(16, first=6)
    stage3.sea_wall_down(c)
    c.run(12, first=6)
    c.checkpoint(4)
    c.run(10, first=6)
    # The octopus with its shell on the shore, a pig behind it.
    c.jump("jump the shelled octopus", before=0.27)
    stage3.octopus(c, "Octopus 1", shell=True)
    c.flat(16)
    c.flat(20)
    stage3.pig(c, "Pig 3")
    c.flat(8)
    c.jump("hop the water (2 tiles)")
    stage3.sea(c, 2)
    # The last dune: four steps of two tiles up, a gap on its top, slopes down to the beach
    # (the map as tall as the view over its top needs).
    c.fixed_height = 28
    c.run(10, first=6)
    stage3.climb(c, "last dune", 4, top=28, down=8)
    c.run(12, first=6)
    c.jump("jump the last water (3 tiles)")
    stage3.sea(c, 3)
    c.run(18, first=6, every=8, fruit="Fruit200")
    # The exit: checkpoint number 0, where 3-3 starts.
    stage3.finish(c, palms=range(40, c.col - 60, 53), castles=range(70, c.col - 60, 97))
    return c


if __name__ == "__main__":
    write_level(build())
