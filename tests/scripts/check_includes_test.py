#!/usr/bin/env python3
"""The include check on small trees: what it refuses, and how it says so."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes.py"


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        done = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        return done.returncode, done.stderr.splitlines()


class IncludeCheck(unittest.TestCase):
    def test_includes_down_the_floors_pass(self):
        code, errors = run({
            "engine/core/Log.h": "#pragma once\n",
            "framework/core/Debug.h": '#include "engine/core/Log.h"\n',
            "presentation/util/Time.h": '#include "framework/core/Debug.h"\n#include <vector>\n',
            "game/data/Save.h": '#include "presentation/util/Time.h"\n#include "services/ads/Ads.h"\n',
            "services/ads/Ads.h": '#include "game/data/Record.h"\n',
            "game/data/Record.h": "#pragma once\n",
            "tools/packer/main.cpp": '#include "framework/core/Debug.h"\n',
        })
        self.assertEqual((code, errors), (0, []))

    def test_an_include_up_a_floor_is_named_by_file_and_line(self):
        code, errors = run({
            "presentation/popup/Popup.cpp": '#include <string>\n\n#include "game/data/Save.h"\n',
            "engine/core/Log.cpp": '#include "services/ads/Ads.h"\n',
            "framework/data/Units.h": '#include "presentation/util/Time.h"\n',
            "tools/packer/main.cpp": '#include "game/data/Save.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(sorted(errors), [
            "engine/core/Log.cpp:1: includes services/ads/Ads.h, but engine/ may include only engine/",
            "framework/data/Units.h:1: includes presentation/util/Time.h, "
            "but framework/ may include only engine/, framework/",
            "presentation/popup/Popup.cpp:3: includes game/data/Save.h, "
            "but presentation/ may include only engine/, framework/, presentation/",
            "tools/packer/main.cpp:1: includes game/data/Save.h, "
            "but tools/ may include only engine/, framework/, tools/",
        ])

    def test_an_include_beside_the_file_counts_as_its_full_path(self):
        code, errors = run({
            "presentation/popup/Popup.h": '#include "../../game/data/Save.h"\n',
            "game/data/Save.h": "#pragma once\n",
        })
        self.assertEqual(code, 1)
        self.assertEqual(len(errors), 1)
        self.assertTrue(errors[0].startswith("presentation/popup/Popup.h:1: includes game/data/Save.h"))

    def test_headers_in_a_circle_are_refused_once(self):
        code, errors = run({
            "game/a/A.h": '#pragma once\n#include "game/a/B.h"\n',
            "game/a/B.h": '#pragma once\n#include "game/a/C.h"\n',
            "game/a/C.h": '#pragma once\n\n#include "game/a/A.h"\n',
            "game/a/A.cpp": '#include "game/a/A.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertEqual(errors, [
            "game/a/C.h:3: includes game/a/A.h, which includes it back "
            "(game/a/A.h -> game/a/B.h -> game/a/C.h -> game/a/A.h)"])


if __name__ == "__main__":
    unittest.main()
