#!/usr/bin/env python3
"""Draws level 1-2 from its list of stretches (tools/levels/course.py does the drawing) and
has Tiled save it as assets/levels/1-2.tmj. Run from anywhere after changing the course:
python3 tools/levels/make_1_2.py; then python3 tools/levels/write_bot.py 1-2 writes its bot.

1-2 teaches waiting for the moment: enemies and hazards that keep their own time (a skull
that stands, a spider on its thread, a crow's wave, a frog that jumps at the hero, a rolling
boulder), which the hero meets by reading them and going at the right time. It tests that
over water, where a missed moment is a fall, and combines it with the throwing of 1-1 and with
what eggs hold: the key, the skateboard, the fireball and a ring."""
from course import T, Course, decorate, prop, run_out, write_level, x_of
import stage1
from stage1 import BUSH, FENCE, FLOWER_R, FLOWER_W, ROCK, S14_DOWN, S14_UP, S27_DOWN, S27_UP, SIGN, TUFT


SPIDER_SPEED = 0.4  # the template's, units/s


def spider(c, name, col, low, high):
    """A spider shuttling on its thread between low and high pixels above the ground at col,
    starting at the top. Returns its period in frames (down, then up again)."""
    c.put("", f"{name} Up", high, col=col)
    c.put("", f"{name} Down", low, col=col)
    c.put("Spider", name, high, [("upPos", f"{name} Up", "object"), ("downPos", f"{name} Down", "object")], col=col)
    return round(2 * (high - low) / 100 / SPIDER_SPEED * 60)


SHORE = 14  # the lakes' shore, tiles


def build():
    c = Course("1-2", stage1.LAKES, follow=True)
    c.level = SHORE
    c.deco[10] = SIGN
    c.put("Hero", "Hero", 15, col=8)
    # A hammer for a hero who comes without one (it goes at once if he holds a weapon).
    c.flat(14); c.put("HammerPickUp", "Hammer", 14); c.flat(10); c.fruit(); c.flat(10)
    # The skull stands and waits: jump over it, or throw.
    c.throw("throw at the skull standing on the way", before=2.6, x=x_of(c.col + 10))
    c.flat(10); c.put("Skull", "Skull 1", 0); c.flat(12); c.fruit(); c.flat(8)
    # Water: a pit to jump, the splash below it.
    c.jump("jump the first water, two tiles")
    c.pit(2, water=True); c.flat(20)
    # A platform that waits for him at the foot of a wall too high to jump (six tiles, 0.96):
    # stepping on it starts it, and it lifts him to the top. Down again by 45-degree slopes.
    c.flat(4); c.step(-1); c.flat(3); c.step(1)
    c.platform("MovingPlatform", "Lift", c.col - 2, c.level * T - 5, [(0, 0), (0, 96)],
               [prop("onTouchMovement", True), prop("speed", 0.6)])
    c.step(6); c.flat(16)
    # The high shore (and hunger: little fruit until the valley): streams of one and two tiles to hop.
    c.jump("hop the stream of one tile", before=0.12)
    c.pit(1, water=True); c.flat(12)
    c.jump("hop the stream of two tiles", before=0.12)
    c.pit(2, water=True); c.flat(14); c.fruit(); c.flat(6)
    # The spider shuttles on its thread over the path: go under it while it is up, or
    # throw while it is down.
    c.flat(10); period = spider(c, "Spider 1", c.col, 6, 90)
    c.wait_for(period, "wait for the spider to go up, then run under it", before=0.6)
    c.flat(24)
    # The crow flies in on its wave.
    c.throw("throw at the crow as it comes", before=3.2, x=x_of(c.col + 16))
    c.throw("and again", before=2.6, x=x_of(c.col + 16))
    # A fork: planks three tiles up carry grapes over the crow's way.
    c.planks.append((c.col + 6, 14, c.level + 3))
    for k in range(2):
        c.fruit("Fruit200", dy=14 + 48, col=c.col + 10 + 6 * k)
    c.flat(16); c.put("Crow", "Crow 1", 40); c.flat(18)
    for _ in range(6):
        c.slope45(up=False)
    c.flat(10); c.fruit(); c.flat(6)
    c.jump("jump the second water")
    c.pit(3, water=True); c.flat(10); c.fruit(); c.flat(6)
    # The key lies in an egg: kick it, take the key.
    c.put("Egg", "Key Egg", 8, [prop("theKey", True)]); c.flat(16); c.fruit(); c.flat(6)
    c.checkpoint(2)
    c.flat(12)
    # Down into the streams' valley, four tiles below the shore.
    for _ in range(4):
        c.slope45(up=False)
    c.flat(10)
    # The frog's dip: it jumps at a hero who comes near and keeps jumping while he stays to
    # its left; a hero who waits on the bank sees it turn into the level's pot after its
    # fifth landing. Running in is death; a throw (two: it has a shell) kills it, pot and all.
    c.mark("-D", 0.22, 330, "wait on the bank while the frog jumps itself into a pot")
    dip = c.col
    # The high road over the dip: a plank from the bank's height over the frog, grapes on it,
    # for a hero who jumps on past the frog's reach; the low road waits for the pot.
    c.planks.append((dip + 2, 12, c.level + 3))
    c.fruit("Fruit200", dy=14 + 48 - 0, col=dip + 8)
    c.step(-4); c.flat(8); c.put("PotFrog", "Pot Frog", 0, col=dip + 2)
    c.jump("jump up the first step out of the dip", before=0.3)
    c.step(2); c.flat(6)
    c.jump("and the second", before=0.3)
    c.step(2); c.flat(10); c.fruit(); c.flat(18)
    # Up a hill, fruit on the way; a ring egg: with the hammer in hand it holds the fireball.
    c.slope_tiles(S27_UP, up=True); c.flat(6); c.fruit(); c.flat(6)
    c.put("Egg", "Fireball Egg", 8, [prop("theRing", True)]); c.flat(14); c.fruit(); c.flat(8)
    c.slope_tiles(S27_DOWN, up=False); c.flat(10)
    # The boulder rolls in: jump it at the right moment.
    c.jump("jump the boulder as it rolls up to him", before=1.96, x=x_of(c.col + 16))
    c.flat(16); c.put("Boulder", "Boulder 1", 10); c.flat(16); c.fruit(); c.flat(10)
    # The bonus stage's entrance: with the key taken, a plank shows up three tiles above the
    # way, and the zone above it sends him to the bonus stage; he comes back at checkpoint 3,
    # just past it. Without the key there is nothing there.
    c.flat(8)
    plank = c.col + 2
    c.jump("jump up through the plank into the bonus stage's entrance", before=0.4, x=x_of(plank) - 0.08)
    # (It settles 3 pixels in its first second and then stands: a standing platform casts no rays.)
    c.platform("OneWayMovingPlatform", "Bonus Plank", plank, (c.level + 3) * T - 4, [(0, 0), (0, 3)],
               [prop("speed", 0.05), prop("waitTime", 100000.0)])
    c.put("BonusTrigger", "Bonus Entrance", col=plank, y=(c.level + 3) * T + 24, size=(32, 48),
          props=[prop("keyTrigger", True), prop("checkPointNo", 3), ("platform", "Bonus Plank", "object")])
    # The lid over the entrance: a platform that drifts a little way and stands there until
    # the key is taken, then goes.
    c.platform("MovingPlatform", "Bonus Lid", plank, (c.level + 3) * T + 60, [(0, 0), (16, 0)],
               [prop("bonusPlatform", True), prop("speed", 0.1), prop("waitTime", 100000.0)])
    c.flat(8)
    c.checkpoint(3)
    c.flat(10); c.fruit(); c.flat(8)
    c.jump("jump the water of four tiles", before=0.04)
    c.pit(4, water=True); c.flat(10)
    # The skateboard: an egg holds it for a hero with a weapon. On the board the hero races
    # (D: faster), jumps low, and smashes what he runs into, losing the board to it.
    c.put("Egg", "Skateboard Egg", 8, [prop("skateboard", True)]); c.flat(20)
    for k in range(4):
        c.fruit(col=c.col + 4 + 6 * k)
    c.flat(26)
    c.jump("jump the pit on the board", before=0.2)
    c.pit(3); c.flat(14); c.fruit(); c.flat(8)
    c.jump("and the water on the board", before=0.2)
    c.pit(3, water=True); c.flat(12); c.fruit(); c.flat(10)
    c.put("Boulder", "Boulder 2", 10, col=c.col + 20); c.flat(30); c.fruit(); c.flat(10)
    # A second ring egg: with the fireball in hand it holds a ring.
    c.put("Egg", "Ring Egg", 8, [prop("theRing", True)]); c.flat(16)
    # Back up to the shore by steps of two.
    c.jump("jump up the first step to the shore", before=0.4)
    c.step(2); c.flat(8)
    c.jump("and the second", before=0.4)
    c.step(2); c.flat(10)
    c.checkpoint(4)
    c.flat(10); c.fruit(); c.flat(8)
    # The spider over the water: jump while it is up, over it while it is down in the water.
    c.flat(10); period = spider(c, "Spider 2", c.col + 1.5, 6, 130)
    c.wait_for(period, "wait on the bank for the spider over the water", before=0.6, until=c.x + 0.48 + 0.3)
    c.jump("jump the water under the spider")
    c.pit(3, water=True); c.flat(12); c.fruit(); c.flat(8)
    # A lake: the platform at the near bank starts when he steps on it and carries him over;
    # walking on would take him off its far end into the water, so he stands and rides.
    c.flat(6)
    c.wait_for(400, "stand on the platform and ride it over the lake to the far bank", before=-0.3)
    c.platform("MovingPlatform", "Ferry", c.col + 1, c.level * T - 5, [(0, 0), (128, 0)],
               [prop("onTouchMovement", True)])
    c.pit(11, water=True); c.flat(10); c.fruit(); c.flat(8)
    # A crow and a boulder together.
    c.throw("throw at the crow", before=3.2, x=x_of(c.col + 16))
    c.jump("jump the boulder behind it", before=1.96, x=x_of(c.col + 28))
    c.flat(16); c.put("Crow", "Crow 2", 44); c.flat(12); c.put("Boulder", "Boulder 3", 10); c.flat(20)
    c.fruit(); c.flat(10)
    # The last water, a ring over it at the top of the jump.
    c.mark("F", 1.0, 45, "hold the throw key: sprint at the last water")
    c.jump("sprint-jump the last water, six tiles, taking the ring over it", before=0.1)
    c.put("Ring", "Ring", col=c.col + 3, y=c.level * T + 60)
    c.pit(6, water=True); c.flat(10); c.fruit(); c.flat(6)
    # A frog on a mound beyond it: a shot comes down onto it from 3 to 5 units away.
    c.throw("throw at the frog on its mound", before=4.0, x=x_of(c.col + 15))
    c.throw("and again when the first shot is gone: it has a shell", before=3.2, x=x_of(c.col + 15))
    c.throw("once more, in case one missed", before=2.4, x=x_of(c.col + 15))
    c.flat(14)
    c.jump("jump onto the mound", before=0.3)
    c.step(1); c.flat(3); c.put("Frog", "Frog 1", 0, col=c.col - 2); c.step(-1)
    c.flat(14); c.fruit(); c.flat(10)
    c.slope_tiles(S14_UP, up=True); c.flat(10); c.fruit("HiddenFruit200"); c.flat(10)
    c.slope_tiles(S14_DOWN, up=False); c.flat(14); c.fruit("Fruit200"); c.flat(14)
    c.put("Exit", "Exit", 0, [prop("checkPointNo", 0)])
    run_out(c)
    decorate(c, [(18, FLOWER_R), (31, TUFT), (52, BUSH), (77, FLOWER_W), (99, ROCK), (131, TUFT),
                 (170, FLOWER_R), (208, BUSH), (243, FENCE), (244, FENCE), (280, TUFT), (322, FLOWER_W),
                 (365, ROCK), (401, BUSH), (448, FLOWER_R), (490, TUFT), (530, FLOWER_W), (575, BUSH),
                 (610, ROCK), (655, FLOWER_R), (700, TUFT), (745, BUSH), (790, FLOWER_W)])
    return c


if __name__ == "__main__":
    write_level(build())
