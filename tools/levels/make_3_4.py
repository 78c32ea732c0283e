#!/usr/bin/env python3
"""Draws level 3-4, the crab king's shore, from its list of stretches (tools/levels/course.py,
in stage 3's tiles: tools/levels/stage3.py) and has Tiled save it as assets/levels/3-4.tmj;
the marks along the way are its bot's (tools/levels/write_bot.py 3-4). Run after changing
the course: python3 tools/levels/make_3_4.py.

3-4 tests the sea hard before the boss: the widest waters on ferries and sea rocks, octopuses
in pairs, swordfish pools between the rocks, boulders along the dune tops, crows and pigs.
Then the arena on a headland over the shore: the crab king (the BossBody template in stage 3's look, with its
head life 10, throwDelay 1.0 and moveDelay 0.08, harder than stage 1's 8, 1.2 and 0.1) before a
sea wall seven tiles high, his coral-red flames hopping away to the left. Beating him saves
stage 4, level 1 and leads through the tally to 4-1."""
from course import T, prop, write_level, x_of
import stage3
from stage3 import S14_DOWN, S14_UP, S27_DOWN, S27_UP

BOSS = "stage3_boss"


def build():
    c = stage3.course("3-4")
    c.flat(16)
    c.put("HammerPickUp", "Hammer", 14)
    c.flat(14)
    # Two octopuses on a strip of beach between two waters.
    c.jump("hop the water (3 tiles)")
    stage3.sea(c, 3)
    c.flat(8)
    c.jump("jump the first octopus as it comes down", before=0.27)
    stage3.octopus(c, "Octopus 1")
    c.flat(8)
    c.jump("and the next", before=0.27)
    stage3.octopus(c, "Octopus 2", shell=True)
    c.flat(8)
    c.jump("hop the water (4 tiles)", before=0.05)
    stage3.sea(c, 4)
    c.flat(12)
    # A high dune with a boulder along its top and a gap.
    c.slope_tiles(S14_UP, up=True)
    for _ in range(3):
        c.slope_tiles(S27_UP, up=True)
    c.flat(10); c.fruit("Fruit200"); c.flat(12)
    # A snake before the boulder: its shot jumped, the snake thrown at.
    stage3.snake(c, "Snake 1")
    c.flat(10)
    c.jump("jump the boulder rolling along the dune's top", before=1.96, x=x_of(c.col + 16))
    c.flat(16); c.put("Boulder", "Boulder 1", 10); c.flat(6)
    c.jump("jump the gap on the dune (4 tiles)", before=0.05)
    c.pit(4)
    c.run(16, first=6)
    for _ in range(3):
        c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S14_DOWN, up=False)
    c.run(16, first=6)
    c.jump("hop the water (2 tiles)")
    stage3.sea(c, 2)
    c.run(18, first=8)
    c.checkpoint(2)
    c.run(10, first=6)
    # Sea rocks with swordfish pools between them, then the widest water, sprinted.
    start = c.col
    c.jump("hop to the rock (3 tiles)")
    stage3.sea(c, 3); c.flat(7)
    stage3.swordfish_pool(c, "Swordfish 1")
    c.flat(7)
    c.jump("hop to the next rock (4 tiles)", before=0.05)
    stage3.sea(c, 4); c.flat(6)
    c.mark("F", 0.9, 70, "sprint (the throw key held) to the wide water")
    c.jump("sprint-jump the widest water (5 tiles)", before=0.1)
    stage3.sea(c, 5); c.flat(6)
    stage3.rocks(c, start + 3, 17)
    stage3.rocks(c, start + 24, 6)
    stage3.rocks(c, start + 35, 6)
    c.jump("hop back to the beach (3 tiles)")
    stage3.sea(c, 3)
    c.run(14, first=6)
    # A crow over the beach, a pig behind it.
    stage3.crow(c, "Crow 1", c.col + 26)
    c.flat(34)
    stage3.pig(c, "Pig 1", props=[prop("reverseLocalScale", True)])  # it dies turned over, away from him
    c.flat(10)
    stage3.shortcut_start(c, 3)
    c.run(12, first=10)
    # Two ferries over two long waters, a rock between them.
    c.flat(4)
    c.wait_for(600, "wait on the bank for the first ferry", before=0.2)
    c.wait_for(540, "ride it to the rock", before=-0.3)
    stage3.ferry(c, "Ferry 1", 15, rise=48)
    stage3.sea(c, 15)
    rock = c.col
    c.flat(5)
    stage3.rocks(c, rock, 5)
    c.wait_for(600, "wait on the rock for the second ferry", before=0.2)
    c.wait_for(540, "ride it to the beach", before=-0.3)
    stage3.ferry(c, "Ferry 2", 15, rise=32)
    stage3.sea(c, 15)
    beach = c.col
    c.run(26, first=6, every=12)
    # The second choice: a hidden egg with a ring on the beach, for a hero who jumps there
    # instead of running straight on to the pool.
    stage3.hidden_egg(c, "Hidden Egg 2", beach + 12, content="theRing")
    stage3.swordfish_pool(c, "Swordfish 2")
    c.run(14, first=6)
    # The sea wall, and above it the cliff: up two steps onto the quay, three more to the
    # cliff's top ten tiles above the beach (the view rising with him as he goes right), a gap
    # on top, then 45-degree slopes all the way down. The map is as tall as the view over the
    # top needs.
    c.fixed_height = 30
    stage3.sea_wall_up(c)
    c.run(8, first=4)
    stage3.climb(c, "cliff", 3, top=14)
    c.run(10, first=6)
    # The long pier over the sea rocks, grapes and a crow on its deck; or the rocks below.
    start = c.col
    c.jump("jump up onto the pier", before=0.35)
    deck = stage3.pier(c, 52, 3)
    stage3.sea(c, 4); c.flat(5); stage3.sea(c, 4); c.flat(6); stage3.sea(c, 5); c.flat(5)
    stage3.sea(c, 4); c.flat(6); stage3.sea(c, 4); c.flat(5); stage3.sea(c, 4)
    for first, n in ((4, 5), (13, 6), (24, 5), (33, 6), (43, 5)):
        stage3.rocks(c, start + first, n)
    stage3.hidden_egg(c, "Hidden Egg", start + 35)  # on the low road: milk for a jump there
    for k in range(4):
        c.put("Fruit200", "", col=start + 6 + 11 * k, y=deck * T + 14)
    stage3.crow(c, "Crow 2", start + 46, 3 * T + 40, "throw along the deck at the crow")
    c.flat(8)
    c.run(12, first=6)
    c.checkpoint(4)
    # Up onto the headland where the crab king waits: two steps of two tiles. An egg for a
    # weapon (the hammer, or the fireball for a hero with the hammer), and fruit to come into
    # the arena with a good meter.
    c.run(12, first=8)
    c.jump("jump up onto the headland (2 tiles)", before=0.46)
    c.step(2); c.flat(8)
    c.jump("and up again (2 tiles)", before=0.46)
    c.step(2); c.flat(6)
    c.put("Egg", "Weapon Egg", 8, [prop("projectile", True)])
    c.run(66, first=10, every=10)
    # The arena on the shore: the boss theme where the hero walks in, then the crab king
    # before a sea wall seven tiles high. Keep close and throw at his head.
    c.put("BossThemeManager", "BossThemeManager", 0, [prop("soundManager", "SoundManager")])
    c.run(44, first=10, every=16)
    floor = c.level
    lift = c.col
    stage3.sea(c, 3, surface=floor - 1, breakers=False)
    wall = c.col
    boss = wall - 0.15 * 100 / T - 0.5  # its place 0.15 left of the wall's face
    c.put("BossBody", "BossBody", col=boss, y=floor * T + 17,
          props=[prop("camera", "Main Camera"), ("platform", "Boss Lift", "object"),
                 prop("sprite", f"{BOSS}/walk_0"), prop("walk_0", f"{BOSS}/walk_0"),
                 prop("walk_1", f"{BOSS}/walk_1"), prop("throw_0", f"{BOSS}/throw_0"),
                 prop("throw_1", f"{BOSS}/throw_1"), prop("projectile", "ShoreFlame"),
                 prop("moveDelay", 0.08), prop("throwDelay", 1.0),
                 prop("BossHead/sprite", f"{BOSS}/head_idle"), prop("BossHead/idle", f"{BOSS}/head_idle"),
                 prop("BossHead/damaged", f"{BOSS}/head_damaged"), prop("BossHead/life", 10)])
    c.platform("MovingPlatform", "Boss Lift", lift + 1, floor * T - 5, [(0, 0), (0, 122)],
               [prop("onTouchMovement", True), prop("speed", 0.6), prop("waitTime", 3.0),
                prop("sprite", "stage3_pieces/ferry")])
    at = x_of(wall) - 0.15 - 1.1
    c.mark("-D", 0, 1200, "stop some 1.1 left of the boss, which comes out and walks at him", x=at)
    for k in range(20):
        c.throw(f"throw at its head ({k + 1})", before=0, x=at)
        c.mark("wait", 0, 18, "", x=at)
    c.step(7)
    # Beyond the wall the hero walks on until the tally comes, 7 s after the level is cleared.
    c.flat(80)
    stage3.rocks(c, wall, 5)  # the sea wall's face
    c.step(c.height - c.level)
    c.flat(2)
    stage3.dress(c, palms=range(30, c.col - 90, 61), castles=range(60, c.col - 90, 101), end=90)
    return c


if __name__ == "__main__":
    write_level(build())
