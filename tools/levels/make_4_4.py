#!/usr/bin/env python3
"""Draws level 4-4, the glacier and the frost giant, as a Tiled map from a list of stretches
(tools/levels/course.py, in stage 4's tiles: tools/levels/stage4.py) and has Tiled export it to
assets/levels/4-4.tmj; the marks along the way are its bot's (tools/levels/write_bot.py 4-4).
Run after changing the course: python3 tools/levels/make_4_4.py.

4-4 tests the ice hard before the boss: pits whose edge is ice (no snow to stop on), ice slopes
down into pits, icicles over ice, a skull on an ice slope, snowballs rolling over ice, a ferry
from an ice bank, and the coyote (dropping nothing) chasing over ice broken by pits. Then the
arena: the frost giant (stage 4's own body and head, cold blue flames that still burn) on ice,
its head taking 11 hits, throwing every 0.9 + 2.4 s and stepping faster than stage 1's. Its
defeat saves stage 5, level 1, and leads through the tally to "5-1"."""
from course import T, prop, write_level, x_of
import stage4
from stage4 import (S27_UP, bat, coyote, drop_to_floor, dress, ferry, ice, ice_slope, icicles,
                    snail, sprint_pit)
from make_4_1 import snowball
from make_1_4 import platform as lift

BOSS_LIFE, BOSS_THROW_DELAY, BOSS_MOVE_DELAY = 11, 0.9, 0.08


def build():
    c = stage4.start("4-4")
    c.flat(22); c.fruit(); c.flat(12)
    snail(c, "Snail 1")
    c.flat(22); c.fruit(); c.flat(8)
    # Ice to the very edge of a pit: jump from the ice.
    ice(c, 16)
    c.jump("jump the pit from the ice", before=0.12)
    c.pit(3)
    ice(c, 12)
    c.jump("and the narrow one after it, from ice again", before=0.1)
    c.pit(2)
    c.flat(10); c.fruit(); c.flat(6)
    # Up onto the glacier: an ice slope down into a pit, a skull at its foot.
    c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True); c.slope_tiles(S27_UP, up=True)
    c.flat(10); c.fruit(); c.flat(6)
    c.slope_tiles(S27_UP, up=True)
    c.flat(8)
    ice(c, 4)
    ice_slope(c, up=False, tiles=stage4.ICE27_DOWN)
    ice(c, 4)
    c.jump("jump the pit at the foot of the ice slope", before=0.12)
    c.pit(3)
    c.flat(8)
    c.throw("throw at the skull", before=2.6, x=x_of(c.col + 12))
    c.put("Skull", "Skull 1", 0, col=c.col + 12)
    c.flat(20)
    c.checkpoint(2)
    c.flat(10)
    # Icicles over ice, and a snowball rolling over it.
    icicles(c, 40, [8, 19, 30])
    c.jump("jump the snowball rolling over the ice", before=1.96, x=x_of(c.col + 16))
    ice(c, 6)
    snowball(c, "Snowball 1", c.col + 10)
    ice(c, 24)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("hop the narrow gap", before=0.1)
    c.pit(2)
    c.flat(16)
    bat(c, "Bat 1")
    c.flat(40)
    # A second snowball, over a long stretch of ice with a gap in it.
    c.jump("jump the second snowball", before=1.96, x=x_of(c.col + 16))
    ice(c, 6)
    snowball(c, "Snowball 2", c.col + 10)
    ice(c, 30)
    c.fruit(col=c.col - 16)
    c.jump("jump the gap in the ice", before=0.1)
    c.pit(4)
    ice(c, 20)
    c.fruit("Fruit200", col=c.col - 10)
    c.flat(14); c.fruit(); c.flat(20)
    sprint_pit(c)
    c.flat(12)
    drop_to_floor(c)  # down to the floor, a frozen fall down the face
    c.flat(10); c.fruit(); c.flat(8)
    c.checkpoint(3)
    c.flat(10); c.fruit(); c.flat(8)
    # The ferry waits at a bank of ice and leaves once he steps on: he runs on and stands
    # still on it.
    ice(c, 4)
    ferry(c)
    c.flat(12); c.fruit(); c.flat(8)
    c.checkpoint(4)
    c.flat(10)
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.flat(20)
    # The coyote chases over ice broken by pits: jump it, then each pit from the ice.
    coyote(c)
    ice(c, 24)
    c.jump("jump the first pit on the chase", before=0.12)
    c.pit(3)
    ice(c, 16)
    c.jump("jump the second pit on the chase", before=0.1)
    c.pit(4)
    ice(c, 14)
    c.flat(10); c.fruit(); c.flat(20); c.fruit(); c.flat(20)
    # The arena. The boss-theme zone on flat snow; from there on the meter stands still, and
    # the view stays at the arena's floor (not rising early for the wall behind the boss).
    c.view(c.level)
    c.put("BossThemeManager", "BossThemeManager", 0, [prop("soundManager", "SoundManager")])
    c.flat(8)
    for k in range(4):
        c.fruit(col=c.col + 4 + 6 * k)
    c.flat(30)
    ice(c, 26)
    floor = c.level
    # The lift at the wall's foot lies level with the floor; the boss holds it still until
    # 1.5 s after its defeat, then it waits for the hero, who walks on by himself, and lifts
    # him over the wall.
    lift_col = c.col
    c.pit(3)
    wall = c.col
    boss = wall - 0.15 * 100 / T - 0.5  # its place 0.15 left of the wall's face
    c.put("BossBody", "BossBody", col=boss, y=floor * T + 17, props=[
        prop("camera", "Main Camera"), ("platform", "Boss Lift", "object"),
        prop("walk_0", "stage4_boss/walk_0"), prop("walk_1", "stage4_boss/walk_1"),
        prop("throw_0", "stage4_boss/throw_0"), prop("throw_1", "stage4_boss/throw_1"),
        prop("sprite", "stage4_boss/walk_0"), prop("projectile", "BlueFlame"),
        prop("moveDelay", BOSS_MOVE_DELAY), prop("throwDelay", BOSS_THROW_DELAY),
        prop("BossHead/life", BOSS_LIFE), prop("BossHead/idle", "stage4_boss/head_idle"),
        prop("BossHead/damaged", "stage4_boss/head_damaged"),
        prop("BossHead/sprite", "stage4_boss/head_idle")])
    lift(c, "MovingPlatform", "Boss Lift", lift_col, floor * T, [(0, 0), (0, 1.22)],
         [prop("onTouchMovement", True), prop("speed", 0.6), prop("waitTime", 3.0)])
    # On ice a stop slides on some 0.35: he lets go 1.25 short of the boss's place and stands
    # some 0.9 from it, where the first arc of every flame passes over his head.
    at = x_of(wall) - 0.15 - 1.25
    c.mark("-D", 0, 1200, "let go 1.25 left of the boss: the ice slides him on to some 0.9 from it",
           x=at)
    for k in range(22):
        c.throw(f"throw at its head ({k + 1})", before=0, x=at)
        c.mark("wait", 0, 21, "", x=at)
    c.step(7)
    # Beyond the wall the hero walks on until the tally comes, 7 s after the level is cleared.
    c.flat(80)
    c.step(c.height - c.level)
    c.flat(2)
    dress(c, 19, 34, 47, end=120)
    return c


if __name__ == "__main__":
    write_level(build())
