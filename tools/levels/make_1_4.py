#!/usr/bin/env python3
"""Draws level 1-4 as a Tiled map from a list of stretches (tools/levels/course.py) and has
Tiled export it to assets/levels/1-4.tmj; the marks along the way are its bot's
(tools/levels/write_bot.py 1-4). Run after changing the course:
python3 tools/levels/make_1_4.py (Tiled must be installed: scripts/install-deps).

1-4 is the level of riding: a platform that shuttles over a pit (stop on it and let it carry
you), a one-way lift up a cliff, one-way platforms bobbing over a chasm, each met again with the
stage's enemies about; then the boss's arena. Beating the boss ends the stage: the platform at
the foot of the arena's far wall lifts the hero over it, and the record moves to stage 2."""
from course import T, Course, decorate, prop, write_level, x_of
import stage1
from stage1 import BUSH, FENCE, FLOWER_R, FLOWER_W, ROCK, S14_DOWN, S14_UP, S27_DOWN, S27_UP, SIGN, TUFT


def platform(c, kind, name, col, top, path, props=()):
    """A moving platform whose top stands `top` pixels above the map's bottom at column col
    (its left edge there), travelling the points of `path` (units, relative to its start)."""
    size = {"MovingPlatform": (0.48, 0.10), "OneWayMovingPlatform": (0.32, 0.08)}[kind]
    points = [prop(f"localWaypoints[{i}]", f"{x:g}, {y:g}") for i, (x, y) in enumerate(path)]
    c.put(kind, name, col=col + size[0] * 100 / T / 2 - 0.5, y=top - size[1] * 100 / 2,
          props=points + list(props))


def build():
    c = Course("1-4", stage1.CLIFFS, follow=True)
    c.level = 8
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    # The start: the hammer lies on the way; a pig walks up to meet the hero, a skull stands.
    c.run(20, first=12)
    c.put("Hammer", "Hammer", 14)
    c.run(26, first=8)
    c.throw("throw at the pig walking up (the hammer lands some 3 units ahead)", before=3.32)
    c.put("Pig", "Pig 1", 0)
    c.run(24, first=10)
    c.throw("throw at the skull", before=2.9)
    c.put("Skull", "Skull 1", 0)
    c.run(20, first=10)
    # The cliffs: up a stair of ledges three tiles high, gaps of one and four at the top, a
    # fork of planks with grapes over them, and down again in drops of three.
    for k in range(3):
        c.jump(f"jump up ledge {k + 1} (0.48 high)", before=0.42)
        c.step(3); c.run(14, first=6)
    c.jump("hop the gap of one", before=0.12)
    c.pit(1); c.flat(12)
    c.planks.append((c.col + 2, 12, c.level + 3))
    for k in range(2):
        c.fruit("Fruit200", dy=14 + 48, col=c.col + 5 + 6 * k)
    c.jump("jump the gap of four", before=0.04)
    c.pit(4); c.run(14, first=6)
    c.step(-3); c.flat(10); c.step(-3); c.flat(12)
    # A platform shuttles over a wide pit: step on, stop, let it carry you, step off.
    pit = c.col
    c.wait_for(420, "stop at the pit's edge until the platform comes", until=x_of(pit) + 1.92 + 0.3)
    c.mark("-D", 0, 160, "stand on the platform while it carries him over", x=x_of(pit) + 0.08)
    c.pit(12)
    platform(c, "MovingPlatform", "Shuttle 1", pit, c.level * T, [(0, 0), (1.44, 0)],
             [prop("speed", 0.6), prop("waitTime", 1.0)])
    c.run(24, first=8)
    # An egg: with the hammer in hand it holds milk.
    c.put("Egg", "Milk Egg", 8, [prop("bottle", True)])
    c.run(24, first=14)
    # A one-way lift up a cliff too high to jump: jump up through it or wait for it at the
    # bottom; it carries the hero only from above.
    lift = c.col
    c.wait_for(480, "wait at the edge for the lift to come down", until=x_of(lift) + 0.62)
    c.pit(2)
    platform(c, "OneWayMovingPlatform", "Lift 1", lift, c.level * T, [(0, 0), (0, 1.32)],
             [prop("speed", 0.5), prop("waitTime", 1.0)])
    c.step(8)
    # On the cliff, a hidden egg: it shows when the hero jumps from the ground inside its zone.
    c.put("Egg", "Hidden Egg", 8, [prop("bottle", True)], col=c.col + 8)
    c.put("EggSpawn", "Hidden Egg Zone", 24, [("egg", "Hidden Egg", "object")], col=c.col + 8, size=(96, 48))
    c.run(20, first=10)
    c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S27_DOWN, up=False)
    c.run(10)
    c.step(-3)
    # Checkpoint 2.
    c.run(16, first=8)
    c.checkpoint(2)
    # A hammer for a hero who starts here without a weapon (gone for one who holds one).
    c.put("Hammer", "Hammer 2", 14, col=c.col + 6)
    c.run(24, first=12)
    # Frogs jump at the hero as he comes near; a spider drops over the next pit.
    c.throw("throw at the frog before it jumps at him: the shell takes the first hit", before=2.82)
    c.throw("the second, close in, kills it", before=1.08)
    c.put("Frog", "Frog 1", 0)
    c.run(20, first=12)
    c.jump("jump the pit under the spider")
    spider = c.col + 1
    c.pit(3)
    c.put("", "Spider 1 Top", col=spider, y=c.level * T + 150)
    c.put("", "Spider 1 Bottom", col=spider, y=c.level * T + 20)
    c.put("Spider", "Spider 1", col=spider, y=c.level * T + 150,
          props=[("upPos", "Spider 1 Top", "object"), ("downPos", "Spider 1 Bottom", "object")])
    c.run(20, first=10)
    c.throw("throw at the second frog", before=2.82)
    c.throw("and again, close in", before=1.08)
    c.put("Frog", "Frog 2", 0)
    c.run(24, first=12)
    # One-way platforms bob over a chasm: ride one up, step across to the next.
    chasm = c.col
    edge = x_of(chasm)
    c.wait_for(240, "wait short of the chasm for the bobbing platform's moment", before=0.6,
               until=edge + 1.28 + 0.4)
    c.jump("jump onto the one-way platform bobbing in the chasm", before=0.22)
    c.mark("-D", 0, 40, "stand on it while it rises", x=edge + 0.4)
    c.mark("wait", 0, 40, "", x=edge + 0.4)
    c.jump("run two steps and jump from it to the far side", before=0, x=edge + 0.62)
    c.pit(8)
    platform(c, "OneWayMovingPlatform", "Bobber", chasm + 3, c.level * T - 16, [(0, 0), (0, 0.48)],
             [prop("speed", 0.4), prop("waitTime", 0.6)])
    c.run(20, first=10)
    c.slope_tiles(S14_UP, up=True)
    c.run(16, first=8)
    # Checkpoint 3.
    c.checkpoint(3)
    c.put("Hammer", "Hammer 3", 14, col=c.col + 6)
    c.run(20, first=12)
    # A crow comes flying in waves while the shuttle carries the hero.
    c.put("Crow", "Crow 1", 40, col=c.col + 30)
    c.throw("throw at the crow as it comes", before=3.2, x=x_of(c.col + 30))
    c.throw("and again", before=2.6, x=x_of(c.col + 30))
    c.run(16, first=8)
    pit = c.col
    c.wait_for(420, "stop at the pit's edge until the platform comes", until=x_of(pit) + 1.92 + 0.3)
    c.mark("-D", 0, 160, "stand on the platform while it carries him over", x=x_of(pit) + 0.08)
    c.pit(12)
    platform(c, "MovingPlatform", "Shuttle 2", pit, c.level * T, [(0, 0), (1.44, 0)],
             [prop("speed", 0.6), prop("waitTime", 1.0)])
    c.run(20, first=10)
    c.put("Bat", "Bat 1", 70, col=c.col + 20)
    c.throw("throw at the bat as it swoops down towards him", before=3.6, x=x_of(c.col + 20))
    c.throw("and again as it lands and hops towards him", before=2.98, x=x_of(c.col + 20))
    c.put("Snail", "Snail 1", 0, col=c.col + 26)
    c.throw("throw at the snail", before=3.12, x=x_of(c.col + 26))
    c.throw("and again, in case the first throw missed", before=2.12, x=x_of(c.col + 26))
    c.run(20, first=8)
    c.mark("F", 1.0, 45, "hold the throw key: sprint at the gap of six")
    c.jump("sprint-jump the gap of six", before=0.1)
    c.pit(6); c.run(16, first=8)
    c.slope_tiles(S14_DOWN, up=False)
    c.run(16, first=8)
    # The lift again, a skull standing at the top of the cliff a few steps on.
    c.run(20, first=10)
    lift = c.col
    c.wait_for(480, "wait at the edge for the lift to come down", until=x_of(lift) + 0.62)
    c.pit(2)
    platform(c, "OneWayMovingPlatform", "Lift 2", lift, c.level * T, [(0, 0), (0, 1.32)],
             [prop("speed", 0.5), prop("waitTime", 1.0)])
    c.step(8)
    c.flat(12)
    c.jump("jump the skull on the cliff", before=0.28)
    c.put("Skull", "Skull 2", 0)
    c.run(24, first=12)
    c.slope_tiles(S27_DOWN, up=False)
    c.slope_tiles(S27_DOWN, up=False)
    c.run(8)
    c.step(-3)
    # An egg with the flower (fruit counts double from then on) and a row of fruit to show it;
    # a pig walks up the rest stretch.
    c.run(12, first=6)
    c.put("Egg", "Flower Egg", 8, [prop("theFlower", True)])
    c.flat(12)
    for k in range(6):
        c.fruit(col=c.col + 3 * k)
    c.flat(30)
    c.throw("throw at the pig walking up", before=3.32)
    c.put("Pig", "Pig 2", 0)
    c.run(20, first=10)
    c.jump("jump the pit")
    c.pit(3)
    c.run(30, first=10)
    # Checkpoint 4, before the arena: an egg for a weapon, fruit to rest on.
    c.checkpoint(4)
    c.run(16, first=8)
    c.put("Egg", "Weapon Egg", 8, [prop("projectile", True)])
    c.run(40, first=10, every=10)
    # The arena: the boss theme starts where the hero walks in, a screen and a half before
    # the boss, which waits in front of a wall too high to jump and shows itself once the view
    # has reached it. It walks at the hero and throws flames that hop away to the left: keep
    # close (a flame's first arc passes over a hero 0.8 from it) and throw at its head.
    c.put("BossThemeManager", "BossThemeManager", 0, [prop("soundManager", "SoundManager")])
    c.run(44, first=10, every=16)
    floor = c.level
    # The platform at the wall's foot lies level with the floor; the boss holds it still until
    # 1.5 s after its defeat, then it waits for the hero, who walks on by himself, and lifts
    # him over the wall.
    lift = c.col
    c.pit(3)
    wall = c.col
    boss = wall - 0.15 * 100 / T - 0.5  # its place 0.15 left of the wall's face
    c.put("BossBody", "BossBody", col=boss, y=floor * T + 17,
          props=[prop("camera", "Main Camera"), ("platform", "Boss Lift", "object")])
    platform(c, "MovingPlatform", "Boss Lift", lift, floor * T, [(0, 0), (0, 1.22)],
             [prop("onTouchMovement", True), prop("speed", 0.6), prop("waitTime", 3.0)])
    at = x_of(wall) - 0.15 - 1.1
    c.mark("-D", 0, 900, "stop some 1.1 left of the boss, which comes out and walks at him", x=at)
    for k in range(14):
        c.throw(f"throw at its head ({k + 1})", before=0, x=at)
        c.mark("wait", 0, 18, "", x=at)
    c.step(7)
    # Beyond the wall the hero walks on until the tally comes, 7 s after the level is cleared.
    c.flat(80)
    c.fixed_height = c.height
    c.step(c.height - c.level)
    c.flat(2)
    # Hunger: before the arena's approach only every other banana of the runs is kept.
    last = next(o["col"] for o in c.objects if o["name"] == "Checkpoint 4")
    bananas = [o for o in c.objects if o["kind"] == "Fruit100" and o["col"] < last]
    for k, o in enumerate(bananas):
        if k % 2:
            c.objects.remove(o)
    decorate(c, [(x, [FLOWER_W, TUFT, BUSH, FLOWER_R, ROCK, FENCE][x % 6]) for x in range(20, c.col, 23)])
    return c


if __name__ == "__main__":
    write_level(build())
