#!/usr/bin/env python3
"""Tests of the course scripts' camera strip (tools/levels/course.py): the camera target finds
its ground only below itself and within reach, so a strip that jumps up past it, or falls
away out of reach, would hold the view where it is. Run: python3 tools/levels/test_course.py
(CTest runs it as levels.course)."""
import re
import unittest

from course import T, Course, objects
import stage1
import stage2


def course_with(build):
    c = Course("test", stage2.STAGE, height=40)
    c.level = 8
    c.put("Hero", "Hero", 15, col=2)
    build(c)
    return c


def steps(strip):
    return [b - a for a, b in zip(strip, strip[1:])]


class CameraStrip(unittest.TestCase):
    def test_without_view_marks_the_strip_lies_along_the_bottom(self):
        c = Course("flat", stage1.STAGE)
        c.put("Hero", "Hero", 15, col=2)
        c.flat(20)
        c.step(6)
        c.flat(20)
        self.assertIsNone(c.marked_strip_levels())

    def test_a_cliff_is_followed_a_tile_a_column_and_reached_before_the_hero_gets_there(self):
        def build(c):
            c.view()
            c.flat(40)
            c.step(12)  # a cliff twelve tiles high at column 40
            c.flat(40)
        strip = course_with(build).marked_strip_levels()
        self.assertTrue(all(abs(d) <= 1 for d in steps(strip)), steps(strip))
        self.assertEqual(strip[0], 8 - 2)
        self.assertEqual(strip[40], 20 - 2)  # risen by the cliff's foot
        self.assertEqual(strip[-1], 20 - 2)

    def test_a_drop_is_followed_down_a_tile_a_column(self):
        def build(c):
            c.level = 20
            c.view()
            c.flat(40)
            c.step(-12)
            c.flat(40)
        strip = course_with(build).marked_strip_levels()
        self.assertTrue(all(abs(d) <= 1 for d in steps(strip)), steps(strip))
        self.assertEqual(strip[-1], 8 - 2)

    def test_a_view_mark_holds_its_height_over_a_pit_and_the_ground_takes_over_after(self):
        def build(c):
            c.view()
            c.flat(20)
            c.view(14, col=c.col)  # a branch standing 14 tiles high over a pit
            c.pit(30)
            c.view(col=c.col + 10)
            c.flat(40)
        strip = course_with(build).marked_strip_levels()
        self.assertTrue(all(abs(d) <= 1 for d in steps(strip)), steps(strip))
        self.assertEqual(strip[35], 14 - 2)  # over the pit: the mark's height
        self.assertEqual(strip[-1], 8 - 2)
        self.assertTrue(all(s >= 1 for s in strip))

    def test_each_start_raises_the_camera_target_as_high_over_the_strip_as_at_the_hero(self):
        def build(c):
            c.view()
            c.flat(30)
            c.checkpoint(2)
            c.flat(10)
            c.step(10)
            c.flat(30)
            c.checkpoint(3)
            c.flat(10)
            c.checkpoint(4)
            c.flat(10)
        c = course_with(build)
        strip = c.marked_strip_levels()
        text, _ = objects(c)
        ys = [float(v) for v in re.findall(r'name="targetYPos\[\d\]" type="float" value="([-\d.]+)"', text)]
        above = 8 * T + c.camera_dy - strip[2] * T  # the hero stands on ground 8 tiles high
        starts = [2] + [next(o["col"] for o in c.objects if o["name"] == f"Start {n}") for n in (2, 3, 4)]
        self.assertEqual(len(ys), 4)
        for y, col in zip(ys, starts):
            self.assertAlmostEqual(y, (strip[int(col)] * T + above) / 100, places=3)


if __name__ == "__main__":
    unittest.main()
