#!/usr/bin/env python3
"""The layer check fails on each kind of include it exists to stop, and passes the tree as it is."""
import importlib.util
import pathlib
import shutil
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
spec = importlib.util.spec_from_file_location("check_layers", ROOT / "scripts" / "check-layers.py")
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = pathlib.Path(tempfile.mkdtemp())
        shutil.copytree(ROOT / "src", self.tmp / "src")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def plant(self, rel, line):
        """The errors of a fresh copy of src/ with one line added to one file."""
        copy = pathlib.Path(tempfile.mkdtemp(dir=self.tmp)) / "src"
        shutil.copytree(self.tmp / "src", copy)
        with open(copy / rel, "a") as f:
            f.write(line + "\n")
        return check_layers.check(copy)

    def test_the_tree_as_it_is_passes(self):
        self.assertEqual(check_layers.check(self.tmp / "src"), [])

    def test_each_fault_is_named(self):
        cases = [
            ("storage/settings.h", '#include "screens/save_load.h"', "from screens above it"),
            ("look/appearance.h", '#include "storage/save_slots.h"', "from storage above it"),
            ("common/text.h", "#include <windows.h>", "<windows.h> outside src/host/win/"),
            ("menu/draw.h", '#include "world/world.h"', "not in the core"),
            ("menu/draw.h", '#include "sim/world/world.h"', "not in the core"),
            ("screens/skin_list.h", '#include "tests/sim_fixture.h"', "not in the core"),
            ("plugin/plugin.h", '#include "host/win/file_platform.cpp"', "platform binding"),
        ]
        for rel, line, expected in cases:
            with self.subTest(rel=rel, line=line):
                errors = self.plant(rel, line)
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(expected, errors[0])
                self.assertTrue(errors[0].startswith(f"src/{rel}:"), errors[0])

    def test_a_file_outside_the_layer_folders_is_named(self):
        (self.tmp / "src" / "stray.h").write_text("#pragma once\n")
        self.assertEqual(check_layers.check(self.tmp / "src"), [
            "src/stray.h: not in a layer folder (common, host, catalog, look, storage, menu, screens, plugin)"])

    def test_the_windows_binding_may_include_windows_h(self):
        self.assertEqual(self.plant("host/win/dll_main.cpp", "#include <windows.h>"), [])


if __name__ == "__main__":
    unittest.main()
