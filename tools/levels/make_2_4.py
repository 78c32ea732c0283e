#!/usr/bin/env python3
"""Draws level 2-4 of the forest at dusk as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 2's tiles: tools/levels/stage2.py) and has Tiled export it to
assets/levels/2-4.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 2-4).
Run after changing the course: python3 tools/levels/make_2_4.py.

2-4 tests the forest's height hard before its boss: up into the trees on stacked branches over
drops, with spiders and crows about; a descent with a choice of two ways down (ledges of
earth, or branches above them with richer fruit and a bat); the stage's enemies on the floor;
then the arena of the stump troll, whose defeat ends the stage: the platform at the foot of
the arena's far wall lifts the hero over it, and the record moves to stage 3."""
from course import T, prop, write_level, x_of
import stage2
from make_1_4 import platform  # a moving platform placed by its top and left edge
from stage2 import S27_DOWN, S27_UP, branch, log, on, spider

def build():
    c = stage2.course("2-4", height=44)
    c.flat(32)
    c.jump("jump the skull", before=0.3)
    c.put("Skull", "Skull 1", 0)
    c.flat(16)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 8))
    c.put("Snail", "Snail 1", 0, col=c.col + 8)
    c.flat(16)
    # Up: a springboard, then branches stacked over a drop with a crow coming.
    stage2.springboard(c, 6, before=0.66)
    c.flat(20)
    top, end = stage2.stairs_over_drop(c, 4, "up onto the first branch over the drop")
    c.put("Crow", "Crow 1", col=end + 30, y=on(top, 50))
    # A hidden egg on the bank, milk in it, for a hero who jumps where nothing asks him to.
    stage2.hidden_egg(c, "Hidden Egg", c.col + 5, "bottle")
    c.flat(10); c.fruit(); c.flat(10)
    c.checkpoint(2)
    c.put("Hammer", "Hammer 2", 14, col=c.col + 4)
    c.flat(12); c.fruit(); c.flat(8)
    # A spider waiting on its thread, then one going up and down over a gap.
    spider(c, "Spider 1", c.col + 6, (c.level + 7) * T, c.level * T + 8, [prop("moveByTrigger", True)])
    c.tile(c.col + 6, c.level + 8, stage2.CANOPY)
    c.flat(18)
    c.wait_for(300, "wait for the spider over the gap to climb its thread", before=0.6,
               x=x_of(c.col + 1), until=x_of(c.col + 6))
    spider(c, "Spider 2", c.col + 1, (c.level + 7) * T, c.level * T - 40)
    c.tile(c.col + 1, c.level + 8, stage2.CANOPY)
    c.jump("jump the gap under the spider", before=0.12)
    c.pit(3)
    c.flat(12); c.fruit(); c.flat(6)
    # The descent, two ways down: ledges of earth stepping down, or branches above them
    # (six tiles higher) with grapes and a bat; both reach the floor.
    ledges = c.col
    c.jump("up onto the high way down", before=0.32, held=12, x=x_of(c.col + 1))
    high = c.level + 3
    for k in range(4):
        first = ledges + 1 + k * 10
        branch(c, first, 10, high - 3 * k - 1 - c.level, trunk=False)
        if k == 1:
            c.put("Fruit200", "", col=first + 5, y=on(high - 3 * k))
        if k == 2:
            c.put("Bat", "Bat 1", col=first + 8, y=on(high - 3 * k, 98))
    c.flat(6)
    for k in range(4):
        c.step(-3)
        c.flat(10)
    c.throw("throw at the bat as it lands", before=3.02, x=x_of(ledges + 29))
    c.throw("and again", before=2.42, x=x_of(ledges + 29))
    c.flat(10); c.fruit(); c.flat(8)
    # The floor: a frog by a pond, a pig on a slope, logs.
    stage2.pond(c, "Frog 1")
    c.flat(16); c.fruit(); c.flat(8)
    c.checkpoint(3)
    c.flat(10); c.fruit(); c.flat(6)
    # Up again over a drop, three branches higher, each shorter; a skull on the bank above
    # and a spider over the next gap; a crow comes along the top.
    top, end = stage2.stairs_over_drop(c, 3, "up onto the first branch over the third drop", length=7)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump the skull on the bank", before=0.3)
    c.put("Skull", "Skull 2", 0)
    c.flat(14)
    c.wait_for(300, "wait for the spider over the gap to climb its thread", before=0.6,
               x=x_of(c.col + 1), until=x_of(c.col + 6))
    spider(c, "Spider 3", c.col + 1, (c.level + 7) * T, c.level * T - 40)
    c.tile(c.col + 1, c.level + 8, stage2.CANOPY)
    c.jump("jump the gap under the spider", before=0.12)
    c.pit(3)
    c.flat(10); c.fruit(); c.flat(8)
    c.put("Crow", "Crow 2", 44, col=c.col + 34)
    c.jump("hop the narrow gap", before=0.1)
    c.pit(2)
    c.flat(24); c.fruit(); c.flat(10)
    # Down by steps to the floor, a bat on the way.
    for _ in range(3):
        c.step(-3)
        c.flat(8)
    c.put("Bat", "Bat 2", 60, col=c.col + 14)
    c.throw("throw at the bat as it lands and hops at him", before=2.9, x=x_of(c.col + 14))
    c.throw("and again", before=2.3, x=x_of(c.col + 14))
    c.flat(24); c.fruit(); c.flat(6)
    while c.level > stage2.FLOOR_LEVEL:
        c.step(-min(3, c.level - stage2.FLOOR_LEVEL))
        c.flat(8)
    c.flat(10); c.fruit(); c.flat(6)
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(10); c.fruit(); c.flat(6)
    c.throw("throw at the pig climbing the slope", before=3.0, x=x_of(c.col + 10))
    slope = c.col
    for _ in range(3):
        c.slope_tiles(S27_DOWN, up=False)
    c.put("Pig", "Pig 1", 0, [prop("moveDiagonallyUp", True)], col=slope + 5)
    c.flat(14)
    c.jump("hop over the log", before=0.3)
    log(c, 3)
    c.flat(12)
    c.mark("F", 2.0, 150, "sprint at the wide gap (hold F)")
    c.jump("and jump it at full speed", before=0.1)
    c.pit(5)
    c.flat(14); c.fruit(); c.flat(10)
    c.throw("throw at the snail", before=3.0, x=x_of(c.col + 12))
    c.put("Snail", "Snail 2", 0, col=c.col + 12)
    c.flat(20)
    c.jump("hop over the log", before=0.3)
    log(c, 2)
    c.flat(20); c.fruit(); c.flat(10)
    c.checkpoint(4)
    c.flat(12)
    c.put("Egg", "Weapon Egg", 8, [prop("projectile", True)])
    c.run(40, first=10, every=10)
    # The arena, laid out as stage 1's: the boss theme starts a screen and a half before the
    # boss, which waits in front of a wall too high to jump; the platform at the wall's foot
    # lifts the hero over it after the defeat.
    c.put("BossThemeManager", "BossThemeManager", 0, [prop("soundManager", "SoundManager")])
    c.run(44, first=10, every=16)
    floor = c.level
    c.view(floor, col=c.col - 30)  # the view stays level with the arena's floor through the fight
    lift = c.col
    c.pit(3)
    wall = c.col
    boss = wall - 0.15 * 100 / T - 0.5  # its place 0.15 left of the wall's face
    c.put("ForestBoss", "BossBody", col=boss, y=floor * T + 17,
          props=[prop("camera", "Main Camera"), ("platform", "Boss Lift", "object")])
    platform(c, "MovingPlatform", "Boss Lift", lift, floor * T, [(0, 0), (0, 1.22)],
             [prop("onTouchMovement", True), prop("speed", 0.6), prop("waitTime", 3.0)])
    at = x_of(wall) - 0.15 - 1.1
    c.mark("-D", 0, 1200, "stop some 1.1 left of the boss, which comes out and walks at him", x=at)
    for k in range(20):
        c.throw(f"throw at its head ({k + 1})", before=0, x=at)
        c.mark("wait", 0, 18, "", x=at)
    c.step(7)
    c.view(col=c.col + 20)
    c.flat(80)
    c.step(c.height - c.level)
    c.flat(2)
    stage2.dress(c, wall)
    return c


if __name__ == "__main__":
    write_level(build())
