"""Tests of the pipeline itself (CTest "assets.pipeline"): broken sources are refused with the
file and line, the same sources make the same bytes, and the clip checks catch clipping,
near silence and a click at a loop's seam.

    /usr/bin/python3 -B -m unittest tools.assetgen.test_pipeline"""
import os
import tempfile
import unittest

import numpy as np

from . import audio, gens, music, pixelart, sfx
from .build import ART

PALETTES = pixelart.load_palettes(os.path.join(ART, "palettes.txt"))
FONT = gens.load_font(os.path.join(ART, "font.txt"))


class Sources(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)

    def write(self, name, text):
        path = os.path.join(self.tmp.name, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def compile(self, text):
        sheet = pixelart.parse_pix(self.write("t.pix", text))
        return pixelart.compile_sheet(sheet, PALETTES, FONT, self.tmp.name)

    def test_a_sheet_packs_its_sprites_with_their_pivots(self):
        sprites = self.compile("sheet t\npalette common\npivot 0.5 0\npart p\nKK\nsprite a\nuse p 1 0\n"
                               "sprite b\npivot 0.5 0.5\nRRR\nR.R\n")
        self.assertEqual([n for n, _ in sprites], ["a", "b"])
        a = dict(sprites)["a"]
        self.assertEqual(a.shape, (1, 3, 4))
        self.assertEqual(tuple(a[0, 0]), (0, 0, 0, 0))
        self.assertEqual(tuple(a[0, 1]), PALETTES["common"]["K"])
        with open(os.path.join(self.tmp.name, "sprites", "t.json")) as f:
            text = f.read()
        self.assertIn('"a": {"rect": [0, 0, 3, 1]}', text)
        self.assertIn('"b": {"rect": [4, 0, 3, 2], "pivot": [0.5, 0.5]}', text)

    def test_recolouring_and_mirroring_a_part(self):
        sprites = dict(self.compile("sheet t\npalette common\npart p\nRY\nsprite a\nuse p 0 0 flipx map RB\n"))
        self.assertEqual(tuple(sprites["a"][0, 0]), PALETTES["common"]["Y"])
        self.assertEqual(tuple(sprites["a"][0, 1]), PALETTES["common"]["B"])

    def test_broken_sources_are_refused_with_the_file_and_line(self):
        cases = [
            ("an unknown colour", "sheet t\npalette common\nsprite a\nK?K\n", ":4: no colour '?'"),
            ("a row wider than the size", "sheet t\npalette common\nsprite a\nsize 2 1\nKKK\n", ":5: row wider"),
            ("a part that is not there", "sheet t\npalette common\nsprite a\nuse nope\n", ":4: no part or sprite 'nope'"),
            ("a name drawn twice", "sheet t\npalette common\nsprite a\nK\nsprite a\nK\n", ":5: 'a' is drawn twice"),
            ("a bad number", "sheet t\npalette common\nsprite a\nsize two 1\n", ":4: cannot read 'size two 1'"),
            ("no palette", "sheet t\nsprite a\nK\n", "needs 'sheet NAME' and 'palette NAME'"),
            ("a part using itself", "sheet t\npalette common\npart p\nuse p\nsprite a\nuse p\n", "uses itself"),
        ]
        for what, text, want in cases:
            with self.subTest(what):
                with self.assertRaises(pixelart.SourceError) as e:
                    self.compile(text)
                self.assertIn("t.pix", str(e.exception))
                self.assertIn(want, str(e.exception))

    def test_the_same_source_makes_the_same_bytes(self):
        text = "sheet t\npalette common\nsprite a\ngen panel w=12 h=8 fill=Y\nsize 12 8\n"
        self.compile(text)
        with open(os.path.join(self.tmp.name, "sprites", "t.png"), "rb") as f:
            first = f.read()
        self.compile(text)
        with open(os.path.join(self.tmp.name, "sprites", "t.png"), "rb") as f:
            self.assertEqual(first, f.read())

    def test_broken_sound_sources_are_refused_with_the_file_and_line(self):
        cases = [
            ("effect: an unknown layer", "t.sfx", "length 0.1\nbuzz 1 2\n", ":2: unknown 'buzz'"),
            ("effect: a missing number", "t.sfx", "length 0.1\ntone square 100\n", ":2:"),
            ("effect: no length", "t.sfx", "tone square 100 100 0 0.1\n", "no 'length'"),
            ("song: a note that is no note", "t.song", "voice v square\nsection A\nv: h4:2\nsong A\n", ":3:"),
            ("song: a voice not declared", "t.song", "section A\nw: c4:2\nsong A\n", "no voice 'w'"),
            ("song: a section not defined", "t.song", "voice v square\nsection A\nv: c4:2\nsong A B\n",
             "does not define"),
        ]
        for what, name, text, want in cases:
            with self.subTest(what):
                path = self.write(name, text)
                with self.assertRaises(ValueError) as e:
                    (sfx.render if name.endswith(".sfx") else music.render)(path)
                self.assertIn(want, str(e.exception))
                self.assertIn(name, str(e.exception))

    def test_a_looping_song_wraps_its_ringing_notes_to_the_start(self):
        path = self.write("t.song", "tempo 120\nvoice v triangle vol=0.5 release=0.3\nsection A\n"
                                    "v: c4:4 e4:4 g4:4 c5:4\nsong A\n")
        samples, rate, loop = music.render(path)
        self.assertTrue(loop)
        self.assertEqual(len(samples), int(round(16 * 0.125 * rate)))
        self.assertEqual(audio.check_clip(samples, True), [])


class Staleness(unittest.TestCase):
    def test_content_that_differs_only_in_its_bytes_is_not_stale(self):
        from .build import same
        from .pngio import write_png
        import zlib
        with tempfile.TemporaryDirectory() as tmp:
            a, b, c = (os.path.join(tmp, n + ".png") for n in "abc")
            pixels = bytes(range(256)) * 4
            write_png(a, 16, 16, pixels)
            # The same pixels packed at another compression level: other bytes, same picture.
            level = zlib.compress
            try:
                zlib.compress = lambda data, _=9: level(data, 1)
                write_png(b, 16, 16, pixels)
            finally:
                zlib.compress = level
            write_png(c, 16, 16, bytes(255 - v for v in pixels))
            with open(a, "rb") as fa, open(b, "rb") as fb:
                self.assertNotEqual(fa.read(), fb.read())
            self.assertTrue(same(a, b))
            self.assertFalse(same(a, c))
            w1, w2, w3 = (os.path.join(tmp, n + ".wav") for n in "123")
            t = np.arange(4410) / 44100
            audio.write_wav(w1, 0.5 * np.sin(2 * np.pi * 440 * t), 44100)
            audio.write_wav(w2, 0.5 * np.sin(2 * np.pi * 440 * t) + 1.5e-5, 44100)
            audio.write_wav(w3, 0.5 * np.sin(2 * np.pi * 660 * t), 44100)
            self.assertTrue(same(w1, w2))
            self.assertFalse(same(w1, w3))

    def test_a_lossy_clip_tolerates_encoder_noise_but_not_a_changed_note(self):
        rate = 32000
        t = np.arange(rate * 20) / rate
        song = 0.4 * np.sin(2 * np.pi * 220 * t)
        noise = np.random.default_rng(5).normal(0, 0.03, len(t))
        changed = song.copy()
        changed[rate * 10:rate * 10 + rate // 4] += 0.25 * np.sin(2 * np.pi * 880 * t[:rate // 4])
        self.assertTrue(audio.close_enough((song, rate), (song + noise, rate), lossy=True))
        self.assertFalse(audio.close_enough((song, rate), (changed, rate), lossy=True))
        self.assertFalse(audio.close_enough((song, rate), (song[:-1], rate), lossy=True))


class ClipChecks(unittest.TestCase):
    def tone(self, amplitude, seconds=1.0, freq=441.0):
        t = np.arange(int(seconds * 44100)) / 44100
        return amplitude * np.sin(2 * np.pi * freq * t)

    def test_a_clean_loop_passes(self):
        self.assertEqual(audio.check_clip(self.tone(0.7), True), [])

    def test_clipping_near_silence_and_a_click_at_the_seam_are_caught(self):
        clicked = self.tone(0.7, 0.99)  # stops part way through a cycle
        cases = [
            ("full scale", self.tone(1.0), False, "clipping"),
            ("a quarter of full scale", self.tone(0.25), False, "near silence"),
            ("a jump at the seam", clicked, True, "loop seam"),
        ]
        for what, samples, loop, want in cases:
            with self.subTest(what):
                faults = audio.check_clip(samples, loop)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(want, faults[0])
        self.assertEqual(audio.check_clip(clicked, False), [], "a clip that does not loop has no seam")

    def test_a_wav_file_reads_back_as_written(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "t.wav")
            samples = self.tone(0.5, 0.1)
            audio.write_wav(path, samples, 44100)
            back, rate = audio.read_clip(path)
        self.assertEqual(rate, 44100)
        self.assertLess(float(np.max(np.abs(back - samples))), 1e-4)


if __name__ == "__main__":
    unittest.main()
