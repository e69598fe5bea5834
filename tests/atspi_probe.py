#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# This file is part of Drawmere.
"""Reads Drawmere's first message the way a screen reader does, over AT-SPI,
and checks that its caption, text and button are all there."""
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402

INTRO = ('The text box is for setting the odds of winning. The default odds are 1 in 30,000. '
         'After the initial drawing, you can change the odds to whatever you like.')


def descendants(node):
    yield node
    for i in range(node.get_child_count()):
        yield from descendants(node.get_child_at_index(i))


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                alerts = [n for n in descendants(app) if n.get_role_name() == 'alert']
                if alerts:
                    return alerts[0]
        time.sleep(0.2)
    return None


box = find_application('Drawmere')
if box is None:
    sys.exit('no Drawmere message box on the accessibility bus')
seen = [(node.get_role_name(), node.get_name()) for node in descendants(box)]
expected = [('alert', 'Drawmere'), ('label', INTRO), ('push button', 'OK')]
missing = [item for item in expected if item not in seen]
if missing:
    sys.exit(f'missing {missing}; the box reads as {seen}')
