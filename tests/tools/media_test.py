"""The language table, sounds and animations of the asset build, and what the program expects of their sources."""

import json
import math
import re
import sys
import tempfile
import unittest
from array import array
from pathlib import Path
from unittest import mock

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild import AssetError, Drawing, catalog, run_tool, sounds, sources
from assetbuild.animations import Part, animation, animation_with_clips, keys
from assetbuild.cache import Cache
from assetbuild.sounds import RATE, Sound, Tone
from assetbuild.texts import language_table

SQUARE = Drawing(4, 4, '<rect width="4" height="4"/>')


def setUpModule():
    sources.load(PROJECT / "assets")


def built_json(name):
    return json.loads(catalog.files[name].make())


class DeclaringTest(unittest.TestCase):
    """What a test declares is forgotten after it."""

    def setUp(self):
        for table in (catalog.files, catalog.pictures, catalog.animations):
            patch = mock.patch.dict(table)
            patch.start()
            self.addCleanup(patch.stop)


class TextTest(DeclaringTest):
    def test_faulty_sources_are_refused_by_name(self):
        cases = [(['{"a": "x"}', '{"a": "y"}'], r'1\.json: the key "a" is already given in .*0\.json'),
                 (['{"a": "x", "a": "y"}'], r'0\.json: the key "a" is already given'),
                 (['{"a": " "}'], '"a" has no text'), (['{"a": 1}'], '"a" has no text'),
                 (['{"a": "x",}'], r"0\.json: is not JSON"), (['["a"]'], "must be one object")]
        for files, message in cases:
            with self.subTest(files), tempfile.TemporaryDirectory() as folder:
                for index, content in enumerate(files):
                    Path(folder, f"{index}.json").write_text(content)
                with self.assertRaisesRegex(AssetError, message):
                    language_table("table.json", Path(folder))

    def test_placeholders_match_their_callers(self):
        texts = built_json("lang/language_vi.json")
        expected = {"text_baotri": "dd", "title_level_up": "ss", "title_level_up2": "s", "title_kick_out": "d",
                    "tournament_timeout_leave": "dd", "changeroom_notenoughtgold": "s", "title_lieng_nut": "d",
                    "title_win_chi": "d", "title_lose_chi": "d", "don_tay": ""}
        self.assertEqual({key: "".join(re.findall("%(.?)", texts[key])) for key in expected}, expected)
        self.assertNotRegex(texts["mess_add_friend"], "[&?]", "it travels in a form body as it is")


class SoundTest(DeclaringTest):
    def test_a_note_has_its_pitch_and_its_time(self):
        from kit.instruments import flute, play
        samples = sounds.mix(play(flute, ". A4 - | .", 0.5))
        self.assertFalse(any(samples[:RATE // 2]))
        second = samples[RATE // 2:RATE // 2 + RATE]
        self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(second, second[1:])), 440, delta=2)

    def test_a_loop_carries_its_last_note_over_the_seam(self):
        late = Sound(((0.9, 1, Tone(440, 0.5)),))
        looped = sounds.mix(late, loop_length=1)
        self.assertEqual(len(looped), RATE)
        self.assertEqual(looped[:RATE // 4], sounds.mix(late)[RATE:RATE + RATE // 4])

    def test_silence_is_refused(self):
        sounds.effect("silence", Sound(((0, 0, Tone(440, 0.1)),)))
        with self.assertRaisesRegex(AssetError, "is silent"):
            catalog.files["soundHQ/mp3/silence.mp3"].make()

    def test_effects_decode_short_and_even(self):
        jobs = [job for name, job in catalog.files.items() if name.startswith("soundHQ/")]
        cache = Cache(PROJECT / "build" / "asset-cache", 2)
        cache.fill(jobs)
        self.assertGreater(len(jobs), 0)
        for job in jobs:
            with self.subTest(job.name):
                decoded = array("f", run_tool(["sox", "-t", "ogg", "-", "-t", "f32", "-"], cache.read(job.key)))
                self.assertLess(len(decoded) / RATE, 5)
                self.assertLess(20 * math.log10(max(map(abs, decoded))), -1.5)
                self.assertTrue(-33 < sounds.loudness(list(decoded)) < -18.5)


class AnimationTest(DeclaringTest):
    def test_keys_become_absolute_with_y_up_and_the_last_pose_is_the_rest(self):
        motion = keys("y", (0, 0), (0.5, 5, "out")).after(0.25) + keys("scale", (0, 0), (1, 3))
        animation("probe", 10, 10, 1, Part(SQUARE, motion, y=20, scale=0.5))
        content = built_json("probe.json")
        bone = content["bones"][-1]
        tracks = content["clips"]["animation"]["tracks"][bone["name"]]
        self.assertEqual(tracks["y"], [[0, -20], [0.25, -20], [0.75, -25, "out"]])
        self.assertEqual(tracks["scaleY"], [[0, 0], [1, 1.5]])
        self.assertEqual((bone["y"], bone["scaleX"]), (-25, 1.5))
        self.assertEqual(catalog.pictures[bone["picture"]].sheet, "probe.atlas")

    def test_a_clip_hides_the_parts_of_the_others(self):
        animation_with_clips("probe", 10, 10, 1, {"first": [Part(SQUARE)], "second": [Part(SQUARE)]})
        self.assertEqual(built_json("probe.json")["clips"]["second"]["tracks"],
                         {"first": {"opacity": [[0, 0]]}, "second": {"opacity": [[0, 1]]}})

    def test_faulty_motions_are_refused(self):
        move = keys("x", (0, 0), (0.6, 1))
        cases = [(move.after(0.5), "outside the 1 s"), (move + move.after(0.3), "overlaps"),
                 (keys("x", (0, 0), (1, 1, "wobble")), "no ease"), (keys("skew", (0, 0)), "no track")]
        for motion, message in cases:
            with self.subTest(message), self.assertRaisesRegex(AssetError, f'"probe.json": .*{message}'):
                animation("probe", 10, 10, 1, Part(None, motion))


if __name__ == "__main__":
    unittest.main()
